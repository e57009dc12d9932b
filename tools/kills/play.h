// One process of the trial: it starts the game on the data folder, checks what it loaded, and then
// plays busily until it is killed, telling the trial through a pipe how far it has come.
//
// Its lines, each a word and its values:
//   loaded HASH STAMP     the saved game that this start found, before its first frame
//   fault TEXT            something in it is not one moment of one game, or did not load
//   playing TIME          the loading is over and the game is being played
//   checked               what was loaded has been checked, and busy play begins
//   at TIME PLAYED OWED   the game time that a frame reached
//   commit TIME HASH STAMP PLAYED  a commit begins, which is to make the file hold that
//   stored                and it is done; or
//   unstored              it failed, and the file holds what it held
// TIME is Unix seconds of game time; PLAYED the seconds of it so far in frames that ended in play,
// as a change of site's fade and loading are not; OWED 1 while a reward is owed, which holds the
// checkpoints back; HASH the digest of everything in the file; STAMP the saved quit time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/device/preference_file.h"

namespace kills {

using Saved = engine::StringMap<engine::PreferenceValue>;

struct Round {
  std::filesystem::path folder;
  // Unix seconds at the start.
  std::int64_t clock = 0;
  std::uint64_t seed = 1;
};

// The digest of a whole saved game.
std::uint64_t Digest(const Saved& saved);

// Never returns: the process ends by the kill, or with status 1 when the game cannot start.
[[noreturn]] void Play(const Round& round, int report);

}  // namespace kills
