// All the devices of a game that has no window. Only the web and the preference file are real.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "engine/device/clock.h"
#include "engine/device/devices.h"
#include "engine/device/random.h"
#include "platform/audio/silent_audio.h"
#include "platform/call_log.h"
#include "platform/graphics/offscreen_graphics.h"
#include "platform/host/headless_host.h"
#include "platform/network/curl_http.h"
#include "platform/stand_ins/sandbox_store.h"
#include "platform/stand_ins/stand_in_bridge.h"
#include "platform/storage/sqlite_preference_file.h"

namespace platform {

struct HeadlessOptions {
  std::filesystem::path data_folder;
  std::uint64_t seed = 1;
  // The Unix time at the start.
  std::chrono::seconds clock{1'800'000'000};
  engine::PixelSize size{540, 960};
  bool network = true;
  HttpOptions http;
};

struct Headless {
  // Throws std::runtime_error when the data folder cannot be used.
  explicit Headless(const HeadlessOptions& options);

  engine::Devices Devices();

  // Lets one step of time pass. While a web request is under way that takes as long as it would in
  // a window, so that a reply does not come hours of game time late.
  void PassStep();

  CallLog calls;
  SqlitePreferenceFile preference_file;
  OffscreenGraphics graphics;
  SilentAudio audio{&calls};
  CurlHttp http;
  StandInBridge bridge{&calls};
  HeadlessHost host{&calls};
  engine::ManualClock clock;
  engine::SeededRandom random;
  SandboxStore store{preference_file.Folder(), clock, &calls};
};

}  // namespace platform
