// Loads templates, sprites, clips and fonts: it knows the path of each kind, by continent and site,
// and keeps one cache from path to asset. A loader gives null when there is no such asset.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/template.h"
#include "engine/scene/waits.h"
#include "framework/coroutine_manager.h"

namespace deepworks {

class ResourceManager {
 public:
  using ResourcesFinished = std::function<void(const std::string& path, AssetRef<Asset> asset)>;

  // In place of a continent or a site: the one being played.
  static constexpr int kCurrent = -1;
  // In place of a clip's continent: the folder that all continents share.
  static constexpr int kShared = -1;

  static constexpr std::string_view kItemFolder = "Prefab/Game/UI/Item/";
  static constexpr std::string_view kEffectFolder = "Prefab/Game/Effect/";

  // Also null when the path is cached as another kind of asset.
  template <typename T>
  static AssetRef<T> Load(std::string_view path) {
    if (const AssetRef<Asset> cached = Cached(path)) return As<T>(cached);
    AssetRef<T> asset = Engine::Current().Assets().Load<T>(path);
    Remember(path, asset);
    return asset;
  }

  // A cached asset reaches `finished` before this returns, any other in a later frame.
  template <typename T>
  static void LoadAsync(std::string path, ResourcesFinished finished) {
    if (const AssetRef<Asset> cached = Cached(path)) {
      if (finished) finished(path, As<T>(cached));
    } else {
      CoroutineManager::CreateCoroutine(CoroutineManagerType::ResourcesLoad,
                                        OnLoadAsync<T>(std::move(path), std::move(finished)));
    }
  }

  // Ends every load under way, without its call-back.
  static void UnLoadAsync(int /*unused*/ = 0);
  static void Unload(std::span<const std::string> paths);
  // Releases every asset that nothing holds. It is loaded again when it is next asked for.
  static void UnloadUnusedAssets();

  static AssetRef<Template> LoadView(std::string_view name);
  static AssetRef<Template> LoadItem(std::string_view name);
  // The scenery of the current site's layers.
  static AssetRef<Template> LoadItemByMine(std::string_view name);
  static AssetRef<Template> LoadScenePrefabByMainland(std::string_view name,
                                                      int mainland = kCurrent);
  static AssetRef<Template> LoadScenePrefabByMine(std::string_view name, int mine = kCurrent);

  static AssetRef<Sprite> LoadTexture(std::string_view name);
  static AssetRef<Sprite> LoadWindowIcon(std::string_view name);
  static AssetRef<Sprite> LoadNationalFlag(std::string_view name);
  static AssetRef<Sprite> LoadTextureByMainland(std::string_view name, int mainland = kCurrent);
  static AssetRef<Sprite> LoadTextureByMine(std::string_view name, int mine = kCurrent);
  static AssetRef<Sprite> LoadEffectTextureByMine(std::string_view name, int mine);
  // Makes a new picture from a PNG file each time.
  static AssetRef<Sprite> LoadTextureByBytes(std::string_view path);

  static AssetRef<AudioClip> LoadMusic(std::string_view name, int mainland = kShared);

 private:
  template <typename T>
  static AssetRef<T> As(const AssetRef<Asset>& asset) {
    return std::dynamic_pointer_cast<const T>(asset);
  }

  template <typename T>
  static Routine OnLoadAsync(std::string path, ResourcesFinished finished) {
    const AssetRef<T> asset = co_await LoadAsset<T>(path);
    if (!Cached(path)) Remember(path, asset);
    if (finished) finished(path, asset);
  }

  static AssetRef<Asset> Cached(std::string_view path);
  static void Remember(std::string_view path, const AssetRef<Asset>& asset);
};

// Makes a copy of what a loader gave, as the parent's last child. Throws MissingError for null.
Node& Instantiate(const AssetRef<Template>& source, Node& parent);

// The same, giving the component that the copy's root must have.
template <typename T>
T& Instantiate(const AssetRef<Template>& source, Node& parent) {
  return Instantiate(source, parent).At<T>();
}

}  // namespace deepworks
