// A game process over fake devices and the built assets, which a fuzzer makes once and then feeds
// every input to. Faults that a fuzzer finds beyond crashes are reported through Fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/process.h"
#include "support/fake_devices.h"
#include "support/temp_folder.h"

namespace deepworks::fuzz {

// The input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Writes the message and the input's text, and aborts, so that the fuzzer keeps the input.
[[noreturn]] void Fail(std::string_view what, std::string_view input);

// The folder of the built assets.
std::string AssetDir();

// Asks the economy for what play reads of the loaded game at once: the offer of a video level-up,
// and for each actor of the current site its first and last levels' price, ability and speed, and
// how many levels its gold buys.
void AskFigures();

class FuzzGame {
 public:
  FuzzGame();
  FuzzGame(const FuzzGame&) = delete;
  FuzzGame& operator=(const FuzzGame&) = delete;
  ~FuzzGame();

  Engine& TheEngine() { return process_->GetEngine(); }

  // Ends the process and starts a new one on the same devices, or with another bridge.
  void Restart();
  void Restart(Bridge& bridge);

  // Puts a file in front of the real assets.
  void WriteAsset(std::string_view file, std::string_view content) {
    overlay_.Write(file, content);
  }
  // Takes it away again, so that the real one is read.
  void RemoveAsset(std::string_view file);

  void Step(int frames = 1);

  // Puts in front of each table its first rows alone, so that every registration of the data
  // modules reads less. Most of the time of an input otherwise goes to reading the long tables of
  // levels and texts again.
  void ShortenTables(int rows);
  // The shortened file of the table.
  const std::string& ShortTable(std::string_view table) const;

  test::FakeDevices devices;

 private:
  test::TempFolder overlay_;
  std::map<std::string, std::string, std::less<>> short_tables_;
  std::optional<Process> process_;
};

}  // namespace deepworks::fuzz
