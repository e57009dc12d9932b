// Two services that a scene may place beside the second ad network. Nothing stands behind either,
// so they are empty.
#pragma once

#include <string_view>

#include "framework/persistent.h"

namespace deepworks {

class FeedService : public Persistent<FeedService> {
 public:
  void Init() {}
  void OnEvent(std::string_view /*eventName*/, std::string_view /*value1*/) {}

 private:
  void OnBecomeInstance() override { Owner().SetName("FeedService"); }
};

class SocialTestService : public Persistent<SocialTestService> {};

}  // namespace deepworks
