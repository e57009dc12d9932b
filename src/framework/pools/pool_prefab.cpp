#include "framework/pools/pool_prefab.h"

namespace deepworks {

void PoolPrefab::ScheduleReturn(Node& copy, float seconds) {
  // A copy that came back early must not be taken from its next user when its old time is up.
  returns_[&copy].Stop();
  std::erase_if(returns_, [](const auto& entry) { return !entry.second.IsRunning(); });
  if (seconds != 0) returns_[&copy] = StartRoutine(YieldDestory(&copy, seconds));
}

Routine PoolPrefab::YieldDestory(Handle<Node> copy, float seconds) {
  co_await Seconds(seconds);
  DoDeSpawn(copy.Get());
}

void PoolManager::OnCreate() {
  instance = this;
  poolPrefab = &Owner().At<PoolPrefab>();
  Owner().KeepAcrossScenes();
}

}  // namespace deepworks
