// Notifications from one object to whoever has subscribed, such as a button's click.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A registration that ends when this object does. Its assignment takes the other by value, and so
// serves for moves.
class [[nodiscard]] Subscription {  // NOLINT(cppcoreguidelines-special-member-functions)
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
  Subscription& operator=(Subscription other) noexcept {
    std::swap(cancel_, other.cancel_);
    return *this;
  }
  Subscription(const Subscription&) = delete;
  ~Subscription() {
    if (cancel_) cancel_();
  }

 private:
  std::function<void()> cancel_;
};

template <typename... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  // The subscription may outlive the signal.
  Subscription Connect(Listener listener) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->connected; });
    auto slot = slots_.emplace_back(std::make_shared<Slot>(std::move(listener)));
    return Subscription([slot] { slot->connected = false; });
  }

  // Calls the listeners in the order they were connected. One connected meanwhile is left out,
  // and so is one disconnected meanwhile.
  void Emit(Args... args) const {
    for (const auto slots = slots_; const auto& slot : slots) {
      if (slot->connected) slot->listener(args...);
    }
  }

 private:
  struct Slot {
    explicit Slot(Listener callback) : listener(std::move(callback)) {}

    Listener listener;
    bool connected = true;
  };

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
