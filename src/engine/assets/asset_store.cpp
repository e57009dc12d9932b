/*
 * Leads a path through the manifest to a source file, hands that to the loader of the asset's
 * kind, and caches the result by kind and path. Parsed markup has its own cache, which
 * ReleaseUnused leaves alone.
 */
#include "engine/assets/asset_store.h"

#include "engine/core/log.h"

namespace engine {

// Markup runs while the members are still being built, so `folder_` and `markup_` must stay
// declared before `manifest_`.
AssetStore::AssetStore(std::vector<std::string> roots)
    : folder_(std::move(roots)), manifest_(Markup("manifest.xml")), sheets_(folder_, manifest_) {
  const std::string styles(manifest_.Setting("styles"));
  if (!styles.empty()) styles_ = Styles(Markup(styles));
}

std::optional<AssetSource> AssetStore::Resolve(std::string_view path) {
  for (AssetSource& source : manifest_.Candidates(path)) {
    // When no sheet has the symbol, the file becomes empty, does not exist, and the next candidate
    // gets its turn.
    if (!source.symbol.empty()) source.file = sheets_.FindSymbol(source.file, source.symbol);
    if (folder_.Exists(source.file)) return std::move(source);
  }
  return std::nullopt;
}

void AssetStore::ReleaseUnused() {
  // An asset that goes may be the last holder of another.
  for (size_t released = 1; released > 0;) {
    released = 0;
    for (auto& [kind, assets] : loaded_) {
      released +=
          std::erase_if(assets, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
  }
}

std::string AssetStore::SpritePath(std::string_view name) const {
  const bool bare = name.find('/') == std::string_view::npos;
  // No slash is added, so the setting must end with its own.
  return std::string(bare ? manifest_.Setting("sprites") : "").append(name);
}

const Element& AssetStore::Markup(const std::string& file) {
  auto found = markup_.find(file);
  if (found == markup_.end()) {
    found = markup_.emplace(file, Element::Parse(folder_.Read(file), file)).first;
  }
  return found->second;
}

AssetRef<Asset> AssetStore::Load(std::string_view path, std::string_view kind, Loader loader) {
  StringMap<AssetRef<Asset>>& assets = loaded_[std::string(kind)];
  if (const auto found = assets.find(path); found != assets.end()) return found->second;

  try {
    const std::optional<AssetSource> source = Resolve(path);
    if (!source) {
      RecordMissing(kind, path);
      return nullptr;
    }
    const std::shared_ptr<Asset> asset = loader(*this, *source);
    asset->path = path;
    // Only a success is cached; after a failure, the next call tries again.
    return assets[asset->path] = asset;
  } catch (const std::runtime_error& fault) {
    LogError("{} (loading {} {})", fault.what(), kind, path);
    return nullptr;
  }
}

}  // namespace engine
