/*
 * Finds the heading for a failed start without the engine: it reads the language table straight
 * from disk, looks up the row for the failed start and picks the text for the device's language.
 */
#include "app/failed_start.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "data/local_model.h"
#include "data/rows.h"
#include "engine/device/host.h"
#include "framework/language/language_manager.h"
#include "generated/text_ids.h"

namespace deepworks {

std::string FailedStartHeading(const engine::Host& host,
                               const std::filesystem::path& asset_folder) {
  const LocalModel<Language_Item> texts(
      [&](const std::string& path) -> engine::AssetRef<engine::Bytes> {
        std::ifstream file(asset_folder / path, std::ios::binary);
        // A file that cannot be opened is reported to the table as a null asset, not as an
        // exception.
        if (!file) return nullptr;
        auto bytes = std::make_shared<engine::Bytes>();
        bytes->path = path;
        bytes->data.assign(std::istreambuf_iterator<char>(file), {});
        return bytes;
      });
  const Language_Item* const row = texts.GetElementById(text::kStartFailed);
  return row ? LanguageManager::TextIn(*row,
                                       LanguageManager::LanguageOfDevice(host.SystemLanguage()))
             : std::string();
}

}  // namespace deepworks
