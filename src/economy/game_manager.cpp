// The start, the saving and the teardown.
#include "economy/game_manager.h"

#include <utility>

#include "data/data_module_manager.h"
#include "data/progress_modules.h"
#include "data/table_health.h"
#include "economy/game_screens.h"
#include "economy/idle_gold.h"
#include "economy/numerical_formula.h"
#include "economy/owed_action.h"
#include "economy/player_info.h"
#include "economy/quit_times.h"
#include "engine/core/guard.h"
#include "engine/device/host.h"
#include "engine/preferences.h"
#include "framework/game.h"
#include "framework/game_timer.h"
#include "framework/guide_game_state.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/player_prefs_tools.h"
#include "framework/resource_manager.h"
#include "framework/scenes.h"
#include "framework/views/load_mask.h"
#include "framework/views/tips_view.h"
#include "framework/views/view_manager.h"
#include "generated/text_ids.h"
#include "services/analytics/idle_loggers.h"
#include "services/analytics/milestones.h"
#include "services/remote_settings/fetchers.h"
#include "services/store/payment_manager.h"
#include "services/store/purchase_store.h"
#include "services/videos/ad_adapter_sdk.h"

namespace deepworks {
namespace {

namespace prefs = PlayerPrefsTools;

constexpr char kMineOfflineGold[] = "MineOfflineGold";

// Whole days since the first start.
constexpr int kThirdDay = 2;
constexpr int kSeventhDay = 6;

// Held apart from GameManager, so the static font functions work without constructing it.
struct DefaultFont : Singletons<DefaultFont> {
  AssetRef<Font> font;
};

// The component on the top-level node of that name, which is made when there is none.
template <typename T>
T& Kept(const char* name) {
  // The node outlives a change of scene, so a later start finds the same component with its state
  // intact instead of adding a second one.
  Node& root = Engine::Current().Root();
  if (Node* node = root.Find(name)) return node->At<T>();
  Node& node = root.AddChild(name);
  node.KeepAcrossScenes();
  return node.Add<T>();
}

void CreateServices() {
  Kept<AdAdapterEvents>("AdAdapterEventsPrefab");
  Kept<AdAdapterSDK>("AdAdapterSDK");
  Kept<PurchaseStore>("PurchaseStore");
  Kept<PaymentManager>("PaymentManager");
  Kept<FBMessage>("FBMessage");
  Kept<PlaySoundManager>("SoundManager");
  Kept<WWWJsonData>("WWWJsonData");
  Kept<WWWDovoVazData>("dovoVazData");
}

// The day must match exactly, and the seventh-day milestone needs the third-day one first: starts
// on days 0, 2 and 6 reach both, while starts on days 0, 3 and 6 reach neither.
void RecordStart() {
  if (!prefs::HasKey(prefs::FirstLoaginTime)) {
    prefs::SetData(prefs::FirstLoaginTime, GameTools::GetTicks());
  }
  const int day = GameTools::GetFirstLoginTime(/*in_days=*/true);
  if (milestone::kThirdDayStart.IsReached()) {
    if (day == kSeventhDay) milestone::kSeventhDayStart.Reach();
  } else if (day == kThirdDay) {
    milestone::kThirdDayStart.ReachThen(milestone::kSeventhDayStart);
  }
}

void ClearGuideFlags(int mine_id) {
  using namespace GuideGameState;
  for (const auto key : {GetIsElevatorFirstWork, GetIsHaveThreeNowAdmin, GetIsMinerFirstWork,
                         GetIsMinerLevelFive, GetIsMinerLevelTen}) {
    prefs::SetData(key(mine_id), false);
  }
}

}  // namespace

GameManager::GameManager() {
  if (!LanguageManager::HasNowLanguage()) LanguageManager::SetNormalLanguage();
  // The first call fixes the day of this process.
  prefs::ToDay();
}

// The phase stays kLoading until TakeTimeAway, so Checkpoint and SaveInPassing return early and
// cannot save a half-built state. Damaged tables end the start before InitData, and CancelEvent
// drops the modules and listeners just registered.
bool GameManager::GameStart() {
  // The last chance before loading changes the preferences.
  RetryCommit();
  phase_ = Phase::kLoading;
  dicPool = {};
  NumericalFormula::GetPool();
  RecordStart();
  CreateGameTimer();
  RegisterEvent();
  if (!AreTablesPlayable()) {
    LogError("{}", kTablesDamaged);
    CancelEvent();
    return false;
  }
  InitData();
  CreateServices();
  PlaySoundManager::Instance->PlayMusic(sound::kMusic, GameTools::NowMainlandId());
  return true;
}

void GameManager::CreateGameTimer() {
  gameTimer_ = &Kept<GameTimer>("GameTimer");
  // The timer outlives a reload, so its old routines stop before a new one starts; otherwise two
  // could tick at once.
  gameTimer_->StopRoutines();
  gameTimer_->StartGameTimer();
  Kept<Game>("Game");
}

void GameManager::RegisterEvent() {
  DataModuleManger::Instance().RegisterDataModule();
  QuitTimes::MarkSitesCaughtUp();

  // This also drops the quit handler that Reload left for the time between two games.
  subscriptions_.clear();
  const auto listen = [this](auto event, auto method) {
    subscriptions_.push_back(Subscribe(event, this, method));
  };
  listen(EventNameList::GameTimer, &GameManager::OnGameTimer);
  listen(EventNameList::OnApplicationPause, &GameManager::OnApplicationPause);
  listen(EventNameList::OnApplicationQuit, &GameManager::OnApplicationQuit);
  listen(EventNameList::OnApplicationFocus, &GameManager::OnApplicationFocus);
  listen(EventNameList::OnViewVideoCallBack, &GameManager::OnViewVideoCallBack);
}

void GameManager::SaveData(int mine_id) {
  NumericalFormula::SavePool();
  DataModuleManger::Instance().SaveData(mine_id);
  Playerinfo::Instance().SaveCollections();
}

bool GameManager::Checkpoint() {
  if (!IsPlaying()) return false;
  // Settling can itself tear the game down. The modules are then already cleared, so SaveMoment is
  // skipped, but the commit still runs for what was written before.
  if (SettleOwed()) SaveMoment(kNoReset);
  return Commit();
}

bool GameManager::SettleOwed() {
  if (IsPlaying()) OwedAction::SettleAll();
  return IsPlaying();
}

void GameManager::SaveMoment(int mine_id) {
  SaveData(mine_id);
  // A pause saves before it sets paused_at_, and later saves leave that stamp alone so that the
  // whole absence counts: paused at 1000 and quit at 1600, the stamp stays at 1000.
  if (!paused_at_) QuitTimes::Stamp();
}

void GameManager::SaveInPassing() {
  if (!IsPlaying()) return;
  SaveMoment(kNoReset);
  // While something is owed, the values are written but not committed, so half of an exchange is
  // not stored alone. OnGameTimer settles after ten such ticks, which lets the commit through.
  if (!OwedAction::IsAnyOwed()) Commit();
}

bool GameManager::Commit() {
  const bool stored = Engine::Current().Prefs().Commit();
  if (!stored) {
    // Each failed checkpoint shows it anew, so it stays until one succeeds.
    TipsView::ShowTips(text::kSavingFailed);
    // An empty title means that the texts are not loaded; the pair taken at an earlier failure is
    // then kept.
    if (std::string title = LanguageManager::ToString(text::kUnsavedTitle); !title.empty()) {
      unsaved_ = {std::move(title), LanguageManager::ToString(text::kUnsavedText)};
    }
  } else if (commit_failed_) {
    TipsView::CloseTips(text::kSavingFailed);
  }
  commit_failed_ = !stored;
  return stored;
}

void GameManager::RetryCommit() {
  if (commit_failed_) Commit();
}

void GameManager::TellIfUnsaved() const {
  if (!commit_failed_) return;
  Engine::Current().Device().host.ShowMessageBox(unsaved_.first, unsaved_.second);
}

void GameManager::ChangeMine(int mine_id, bool isResetGame) {
  MineDataItem* const site = GameTools::GetMineByID(mine_id);
  // SettleOwed comes last because it has effects, which a refused call should not cause. A reset
  // skips the checks for the current site and a locked one.
  if (!site || (!isResetGame && (site->IsNow() || !site->IsUnlock())) || !SettleOwed()) return;
  if (isResetGame) site->SetNowLayerCount(0);
  const int reset_id = isResetGame ? mine_id : kNoReset;
  // The first save runs while the old site is still current. OnChangeMine then alters the module's
  // data, so a second save must follow before Reload clears the modules.
  SaveMoment(reset_id);
  GetDataModule<MineDataModule>()->OnChangeMine(site);
  SaveData(reset_id);
  Reload();
}

void GameManager::ResetGame(int mine_id) {
  const MineDataItem* const site = GameTools::GetMineByID(mine_id);
  if (!site || !SettleOwed()) return;
  PlaySoundManager::Play(sound::kResetSuccess);
  ClearGuideFlags(mine_id);
  // The stored pool and the one in memory are emptied together; otherwise the SavePool in the
  // coming save could write the old abilities back.
  prefs::SetData(prefs::DicWorkerAbilityPool, "");
  dicPool.DicWorkerAbilityPool.clear();
  // The idle gold is taken before ChangeMine sets the layer count to 0 and switches to this site.
  if (!site->IsNow()) SetMineOfflineGold(IdleGold(*site));
  ChangeMine(mine_id, /*isResetGame=*/true);
}

void GameManager::LoadGame() {
  if (!SettleOwed()) return;
  SaveMoment(kNoReset);
  Reload();
}

void GameManager::Reload() {
  // Committing comes before the teardown, while the texts are loaded, so that a failure can still
  // take those of the message box.
  Commit();
  ClearGame();
  // Subscribed after ClearGame, whose CancelEvent empties the list. A quit behind the fade then
  // only retries the commit, since the modules have nothing left to save.
  subscriptions_.push_back(
      Subscribe(EventNameList::OnApplicationQuit, this, &GameManager::OnQuitDuringReload));
  LoadMask::LoadScene(scene::kStart);
}

void GameManager::OnQuitDuringReload() {
  RetryCommit();
  TellIfUnsaved();
}

void GameManager::ClearGame() {
  // The workers stop while the sites they belong to can still be looked up.
  Guarded([] { Port<GameScreens>::Get().StopWork(); });
  // The phase becomes kStopped before the views and data go, so a checkpoint asked for meanwhile
  // does nothing.
  CancelEvent();
  gameTimer_->StopRoutines();
  ViewManager::Instance().ClearView();
  GameTools::ClearData();
  ResourceManager::UnloadUnusedAssets();
}

void GameManager::CancelEvent() {
  phase_ = Phase::kStopped;
  DataModuleManger::Instance().ClearAll();
  subscriptions_.clear();
}

double GameManager::MineOfflineGold() { return prefs::GetDouble(kMineOfflineGold); }

void GameManager::SetMineOfflineGold(double gold) { prefs::SetData(kMineOfflineGold, gold); }

const AssetRef<Font>& GameManager::NormalFont() { return DefaultFont::Instance().font; }

void GameManager::SetNormalFont(AssetRef<Font> font) {
  DefaultFont::Instance().font = std::move(font);
}

}  // namespace deepworks
