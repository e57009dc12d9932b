/*
 * Runs a game process on fake devices for the fuzzers and shapes the assets it reads. Restart
 * replaces the process but keeps the devices and the overlay folder, so files written there
 * outlast it. ShortenTables fills that overlay with cut copies of the tables and remembers each
 * one, which lets a fuzzer put the copy back after overwriting it. Step drives the frames,
 * AskFigures exercises the economy's formulas on the current site, and Fail ends the run.
 */
#include "support/fuzz_game.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/local_model.h"
#include "data/production_modules.h"
#include "data/progress_modules.h"
#include "economy/numerical_formula.h"
#include "economy/video_level_up.h"
#include "engine/core/log.h"
#include "framework/game_tools.h"
#include "production/actors/mining_area.h"

namespace deepworks::fuzz {

void Fail(std::string_view what, std::string_view input) {
  std::fprintf(stderr, "%s\n", fmt::format("{}: \"{}\"", what, input).c_str());
  std::abort();
}

std::string AssetDir() { return ASSET_DIR; }

void AskFigures() {
  const MineDataItem* const site = GameTools::GetNowMine();
  if (!site) return;
  DrawVideoLevelUp(*site);
  for (const ActorType type : kActorTypes) {
    const Actor& actor = *site->GetActor(type);
    const int last = actor.DataTemp()->MaxLevel;
    // Actors other than a mining area are asked about layer 1 alone.
    std::vector<int> layers = {1};
    if (const auto* diggers = dynamic_cast<const MiningArea*>(&actor)) {
      layers.clear();
      for (const Miner& miner : diggers->ListMiner()) layers.push_back(miner.Layer());
    }
    for (const int layer : layers) {
      for (const int level : {1, last}) {
        NumericalFormula::GetLevelUpSpend(type, layer, level);
        NumericalFormula::GetAllWorkerAbility(type, layer, level, site->Data.ID);
        NumericalFormula::GetWorkSpeed(type, layer, level, false);
      }
      NumericalFormula::GetMaxLevelUp(layer, type);
    }
  }
}

FuzzGame::FuzzGame() {
  // Only errors, which a damaged input is meant to cause, are worth their time.
  engine::SetLogLevel(engine::LogLevel::kError);
  Restart();
}

FuzzGame::~FuzzGame() { process_.reset(); }

void FuzzGame::Restart() { Restart(devices.bridge); }

void FuzzGame::Restart(Bridge& bridge) {
  // The old process ends before the new one is built, so the two never share the devices.
  process_.reset();
  test::FakeDevices& d = devices;
  process_.emplace(Devices{d.graphics, d.audio, d.http, bridge, d.host, d.clock, d.random,
                           d.preference_file, d.store},
                   EngineOptions{.asset_roots = {overlay_.Path().string(), AssetDir()},
                                 .scenes = {"Scene/Start", "Scene/Game"}});
}

void FuzzGame::RemoveAsset(std::string_view file) {
  std::filesystem::remove(overlay_.Path() / file);
}

namespace {

// The file's first rows. Each row starts with the length of its cells.
std::string FirstRows(const std::string& file, int rows) {
  // Reads big-endian: the bytes 1 and 144 give 1 * 256 + 144 = 400. Reading past the file's end
  // throws, through at.
  const auto number = [&](std::size_t at, std::size_t bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i) value = value << 8 | std::uint8_t(file.at(at + i));
    return value;
  };
  const int count = std::min(static_cast<int>(number(0, 4)), rows);
  std::size_t end = 4;
  // A row's length leaves out its own two bytes: rows of 10 and 7 bytes move end from 4 to 16,
  // then to 25.
  for (int row = 0; row < count; ++row) end += 2 + number(end, 2);
  std::string shortened = file.substr(0, end);
  // The header must match the rows kept: a count of 400 becomes the bytes 0, 0, 1, 144.
  for (int byte = 0; byte < 4; ++byte) shortened[byte] = static_cast<char>(count >> 8 * (3 - byte));
  return shortened;
}

}  // namespace

void FuzzGame::ShortenTables(int rows) {
  const std::filesystem::path folder =
      std::filesystem::path(AssetDir()) / LocalModelBase::GetDbFileName("");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), {}};
    const std::string table = entry.path().filename().string();
    short_tables_[table] = FirstRows(file, rows);
    WriteAsset(LocalModelBase::GetDbFileName(table), short_tables_[table]);
  }
}

const std::string& FuzzGame::ShortTable(std::string_view table) const {
  // Valid only for a table that ShortenTables has stored, so that must run first.
  return short_tables_.find(table)->second;
}

void FuzzGame::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves first, so the frame runs at the new time.
    devices.clock.AdvanceStep();
    TheEngine().Step();
  }
}

}  // namespace deepworks::fuzz
