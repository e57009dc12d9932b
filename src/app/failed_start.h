// What a start that failed tells the player before the line that says why.
#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Host;
}

namespace deepworks {

// The sentence that opens the message box of a failed start, in the language that a first start
// would choose on this device. Nothing of the game is open then, so the texts are read from the
// packed table in the asset folder alone; empty when they cannot be.
std::string FailedStartHeading(const engine::Host& host, const std::filesystem::path& asset_folder);

}  // namespace deepworks
