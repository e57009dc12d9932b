// Loads assets by path, through the manifest, and keeps them until they are released.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/asset_folder.h"
#include "engine/assets/manifest.h"
#include "engine/assets/sheets.h"
#include "engine/markup/styles.h"

namespace engine {

class AssetStore {
 public:
  // Throws when the folder has no sound manifest.xml or its styles are broken.
  explicit AssetStore(std::vector<std::string> roots);

  // Null when there is no such asset, which is recorded, or when it is broken, which is logged.
  template <typename T>
  AssetRef<T> Load(std::string_view path) {
    constexpr Loader kLoader = [](AssetStore& store, const AssetSource& source) {
      return std::shared_ptr<Asset>(T::Load(store, source));
    };
    return std::static_pointer_cast<const T>(Load(path, T::kKind, kLoader));
  }

  // Where the path's asset would come from; nothing when there is none.
  std::optional<AssetSource> Resolve(std::string_view path);

  // Lets go of every asset that nobody else holds.
  void ReleaseUnused();

  // The font of a label that names none: the one set, or while that is null, the manifest's.
  AssetRef<Font> DefaultFont() {
    return default_font_ ? default_font_ : Load<Font>(manifest_.Setting("font"));
  }
  void SetDefaultFont(AssetRef<Font> font) { default_font_ = std::move(font); }
  // A bare name becomes a path in the manifest's default sprite folder.
  std::string SpritePath(std::string_view name) const;
  const Styles& SharedStyles() const { return styles_; }

  // What the kinds of asset load themselves from.
  const AssetFolder& Folder() const { return folder_; }
  Sheets& SpriteSheets() { return sheets_; }
  const Element& Markup(const std::string& file);

 private:
  using Loader = std::shared_ptr<Asset> (*)(AssetStore&, const AssetSource&);

  AssetRef<Asset> Load(std::string_view path, std::string_view kind, Loader loader);

  AssetFolder folder_;
  StringMap<Element> markup_;
  Manifest manifest_;
  Sheets sheets_;
  Styles styles_;
  AssetRef<Font> default_font_;
  // By kind, then by path.
  StringMap<StringMap<AssetRef<Asset>>> loaded_;
};

}  // namespace engine
