#include "app/game_app.h"

#include "app/loading_view.h"
#include "economy/game_manager.h"
#include "engine/device/host.h"
#include "engine/engine.h"
#include "framework/pools/pool_prefab.h"
#include "services/sdk_manager.h"

namespace deepworks {

void GameApp::OnCreate() {
  if (SDKManager::Instance) return;
  GameManager::Instance();
  Engine& engine = Engine::Current();
  engine.Root().AddChild("SdkManager").Add<SDKManager>();
  // It outlasts the scenes, so a scene that held it would add another at every load.
  Node& pool = engine.Root().AddChild("PoolManager");
  pool.Add<PoolPrefab>();
  pool.Add<PoolManager>();
  engine.Device().host.SetKeepAwake(true);
}

void GameApp::OnFirstFrame() {
  LoadingView::Instance->GDPR->SetActive(false);
  LoadingView::Instance->StartGame();
}

}  // namespace deepworks
