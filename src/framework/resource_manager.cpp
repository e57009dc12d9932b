/*
 * Turns an asset's name into its full path and keeps the process-wide cache behind the loading
 * templates. A named loader builds the path with In, InMainland or InMine and passes it to Load,
 * which asks Cached first and calls Remember after a miss. The cache is shared by synchronous and
 * asynchronous loads and is keyed by the path's text alone. It holds weak references, so it keeps
 * no asset alive.
 */
#include "framework/resource_manager.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "framework/game_tools.h"
#include "framework/singletons.h"

namespace deepworks {
namespace {

// The asset store owns the assets, so an entry is empty once the store has released its asset.
struct Cache : Singletons<Cache> {
  // A failed load leaves an empty entry as well. It reads like a miss, so the path is tried again
  // at the next Load.
  StringMap<std::weak_ptr<const Asset>> m_resourcesDatas;
};

// These folders end in a slash because the path builders join the pieces without adding one.
constexpr std::string_view kSceneFolder = "Prefab/Game/UI/MinePrefab/";
constexpr std::string_view kTextureFolder = "Texture/";
constexpr std::string_view kMusicFolder = "Music/";

std::string In(std::string_view folder, std::string_view name) {
  return std::string(folder).append(name);
}

// For example, "Texture/", 2 and "a" give "Texture/Mainland2/a". kCurrent is resolved at each
// call, so the same arguments can give another path after the player has moved.
std::string InMainland(std::string_view folder, int mainland, std::string_view name) {
  if (mainland == ResourceManager::kCurrent) mainland = GameTools::NowMainlandId();
  return fmt::format("{}Mainland{}/{}", folder, mainland, name);
}

// A site's folder lies in that of its own continent, wherever the player is.
std::string InMine(std::string_view folder, int mine, std::string_view name) {
  // kCurrent must be replaced before the next step, which looks up the continent by the site's
  // real number. If site 7 lies in continent 2, the result is "Texture/Mainland2/Mine7/a".
  if (mine == ResourceManager::kCurrent) mine = GameTools::NowMineId();
  return InMainland(folder, GameTools::MainlandIdOfMine(mine),
                    fmt::format("Mine{}/{}", mine, name));
}

}  // namespace

// A load that is ended here does not get past its co_await, so it does not reach Remember either.
void ResourceManager::UnLoadAsync(int) {
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::ResourcesLoad);
}

// Only forgets the entries: whoever holds such an asset keeps it. A path that is not cached is
// skipped.
void ResourceManager::Unload(std::span<const std::string> paths) {
  for (const std::string& path : paths) Cache::Instance().m_resourcesDatas.erase(path);
}

// The cache needs no cleaning here, since the entries of released assets expire by themselves.
void ResourceManager::UnloadUnusedAssets() { Engine::Current().Assets().ReleaseUnused(); }

AssetRef<Template> ResourceManager::LoadView(std::string_view name) {
  return Load<Template>(In("Prefab/Game/UI/View/", name));
}

AssetRef<Template> ResourceManager::LoadItem(std::string_view name) {
  return Load<Template>(In(kItemFolder, name));
}

AssetRef<Template> ResourceManager::LoadItemByMine(std::string_view name) {
  return Load<Template>(InMine("Prefab/Game/FarmPrefab/", kCurrent, name));
}

AssetRef<Template> ResourceManager::LoadScenePrefabByMainland(std::string_view name, int mainland) {
  return Load<Template>(InMainland(kSceneFolder, mainland, name));
}

AssetRef<Template> ResourceManager::LoadScenePrefabByMine(std::string_view name, int mine) {
  return Load<Template>(InMine(kSceneFolder, mine, name));
}

AssetRef<Sprite> ResourceManager::LoadTexture(std::string_view name) {
  return Load<Sprite>(In("Texture/Public/", name));
}

AssetRef<Sprite> ResourceManager::LoadWindowIcon(std::string_view name) {
  return Load<Sprite>(In("Texture/prompt/", name));
}

AssetRef<Sprite> ResourceManager::LoadNationalFlag(std::string_view name) {
  return Load<Sprite>(In("Texture/NationalFlag/", name));
}

AssetRef<Sprite> ResourceManager::LoadTextureByMainland(std::string_view name, int mainland) {
  return Load<Sprite>(InMainland(kTextureFolder, mainland, name));
}

AssetRef<Sprite> ResourceManager::LoadTextureByMine(std::string_view name, int mine) {
  return Load<Sprite>(InMine(kTextureFolder, mine, name));
}

// The engine has one kind of picture, for images and particles alike.
AssetRef<Sprite> ResourceManager::LoadEffectTextureByMine(std::string_view name, int mine) {
  return LoadTextureByMine(name, mine);
}

// Takes a full path, with no folder put in front. The raw bytes are what is cached under it, so
// Load<Sprite> on the same path gives null while they live.
AssetRef<Sprite> ResourceManager::LoadTextureByBytes(std::string_view path) {
  const AssetRef<Bytes> file = Load<Bytes>(path);
  if (!file) return nullptr;
  try {
    return Sprite::FromPng(file->data);
  } catch (const std::runtime_error& fault) {
    LogError("{} (decoding {})", fault.what(), path);
    return nullptr;
  }
}

// kShared and kCurrent are both -1, and here -1 means the shared folder. A continent's own clip
// needs its actual number: 3 and "BGM" give "Music/Mainland3/BGM".
AssetRef<AudioClip> ResourceManager::LoadMusic(std::string_view name, int mainland) {
  return Load<AudioClip>(mainland == kShared ? In(kMusicFolder, name)
                                             : InMainland(kMusicFolder, mainland, name));
}

// Null means either no entry or an expired one, and Load treats both as a miss. The lock gives the
// caller a share in the asset, which cannot vanish while it is in use.
AssetRef<Asset> ResourceManager::Cached(std::string_view path) {
  const auto& assets = Cache::Instance().m_resourcesDatas;
  const auto found = assets.find(path);
  return found == assets.end() ? nullptr : found->second.lock();
}

// Replaces an older entry. OnLoadAsync therefore checks Cached first, to keep an asset that was
// cached while it waited.
void ResourceManager::Remember(std::string_view path, const AssetRef<Asset>& asset) {
  Cache::Instance().m_resourcesDatas[std::string(path)] = asset;
}

Node& Instantiate(const AssetRef<Template>& source, Node& parent) {
  if (!source) throw MissingError(fmt::format("no template to put under \"{}\"", parent.Path()));
  return source->Instantiate(parent);
}

}  // namespace deepworks
