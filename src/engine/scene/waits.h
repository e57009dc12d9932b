// What a routine can wait for besides time: a web request and an asset.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/device/http.h"
#include "engine/engine.h"
#include "engine/scene/routine.h"

namespace engine {

// `const HttpReply reply = co_await Fetch(url);` A routine that ends meanwhile abandons it.
class Fetch {
 public:
  explicit Fetch(const std::string& url) : request_(Engine::Current().Device().http.Get(url)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) {
    frame.promise().condition = [this] { return (reply_ = request_->Poll()).has_value(); };
  }
  HttpReply await_resume() { return std::move(*reply_); }

 private:
  std::unique_ptr<HttpRequest> request_;
  std::optional<HttpReply> reply_;
};

// `const auto sprite = co_await LoadAsset<Sprite>(path);` The asset comes on the next frame.
template <typename T>
class LoadAsset : public Frames {
 public:
  explicit LoadAsset(std::string path) : Frames(1), path_(std::move(path)) {}

  AssetRef<T> await_resume() const { return Engine::Current().Assets().Load<T>(path_); }

 private:
  std::string path_;
};

}  // namespace engine
