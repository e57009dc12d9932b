// Tuning documents of extreme values, and the web server that serves one to the game as its remote
// settings. docs/endurance.md explains them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/http.h"

namespace endurance {

// The JSON text of the tuning document that the seed draws, or nothing: one seed in three, those
// that 3 divides, draws one. Each key is absent or holds an extreme value: 0, 1, -1, a negative, a
// number at the top or the bottom of 32 bits, or any; a list is empty, of one entry, of the length
// that the game reads or one either side of it, or of thousands; bands overlap, are reversed or
// open above; the chests' steps have rewards of any kind, item and count, and some are malformed.
std::optional<std::string> DrawTuning(std::uint64_t seed);

// Whether a problem is the game's report that it refused a value of its remote settings, which is
// what it should do with a value that it cannot use.
bool IsRefusal(std::string_view problem);

// Serves the tuning document under kBase as the game's remote settings server would, without a
// connection: each reply comes at the request's first poll, as from a fast network. Every other
// address is answered with status 404, as is the switch document, so the videos stay on.
class TuningServer final : public engine::Http {
 public:
  // For the `remote_settings_base` setting. The name is reserved, and no host has it.
  static constexpr std::string_view kBase = "https://remote-settings.invalid/";

  explicit TuningServer(std::string document) : document_(std::move(document)) {}

  std::unique_ptr<engine::HttpRequest> Get(const std::string& url) override;

  // How often the document has reached the game.
  int Served() const { return served_; }

 private:
  class Request;

  std::string document_;
  int served_ = 0;
};

}  // namespace endurance
