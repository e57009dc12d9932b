/*
 * Moves copies between two lists by name: dicOpen_ holds those in use, dicPool_ the free ones.
 * Take reuses a free copy or makes one, and TakeBack passes it to Shelve, which puts it under
 * root_. OnCreate makes root_, so it must run before any copy is stocked or returned. Handles to
 * copies that have been destroyed are weeded out when a list is next used by Take.
 */
#include "framework/pools/game_object_pool.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node_properties.h"

namespace deepworks {
namespace {

// Copies that stay active are stacked this far apart, upwards from the floor, until the stack is
// as tall as it may be.
constexpr float kParkingStep = 100;
constexpr float kParkingFloor = 10'000;
constexpr float kTallestStack = 1'000'000;

}  // namespace

void NodePool::AddDisPools(std::string_view name, std::string_view path, int num) {
  for (int i = 0; i < num; ++i) Stock(name, path, true, nullptr);
}

// Each map is emptied before its copies are destroyed, so a call back into the pool cannot disturb
// the loop.
void NodePool::Clear() {
  for (StringMap<Copies>* lists : {&dicOpen_, &dicPool_}) {
    for (const auto& [name, copies] : std::exchange(*lists, {})) {
      for (const Handle<Node>& copy : copies) {
        if (copy) copy->Destroy();
      }
    }
  }
}

Node* NodePool::Take(std::string_view name, Node& parent, Vec2 position, float rotation,
                     std::string_view path) {
  const Template* source = FindTemplate(name, path);
  if (!source) return nullptr;
  Node* const free = TakeFree(name);
  Node& copy = free ? *free : MakeCopy(*source, parent);
  // The name is set before the copy is filed, because TakeBack looks it up under that name.
  copy.SetName(std::string(name));

  Copies& in_use = dicOpen_[copy.Name()];
  std::erase(in_use, nullptr);
  in_use.emplace_back(&copy);

  copy.SetParent(parent);
  copy.SetLocalPosition(position);
  copy.SetRotation(rotation);
  copy.SetScale(Vec2(1));
  copy.SetActive(true);
  return &copy;
}

Node* NodePool::Stock(std::string_view name, std::string_view path, bool hide, Node* copy) {
  const Template* source = FindTemplate(name, path);
  if (!source) return nullptr;
  if (!copy) copy = &MakeCopy(*source, *root_);
  copy->SetName(std::string(name));
  Shelve(*copy, hide);
  return copy;
}

void NodePool::TakeBack(Node* copy, bool hide) {
  if (!copy) return;
  const auto in_use = dicOpen_.find(copy->Name());
  // A second return of the same copy erases nothing, so it cannot be shelved twice by this path.
  if (in_use != dicOpen_.end() && std::erase(in_use->second, copy) > 0) Shelve(*copy, hide);
}

void NodePool::Load(NodeProperties& properties) {
  properties.Read("keep-copies", dontDestroyOnLoad);
}

void NodePool::OnCreate() {
  root_ = &AddChildNew(Owner());
  root_->SetName(fmt::format("PoolRoot({})", TypeName(typeid(*this))));
  // Comes last, so that an override can already use root_.
  initInfo();
}

// Templates are cached by name alone, so the path matters only until a load succeeds. It is joined
// to the name without a separator. A failed load leaves an empty entry, and the next call tries
// again.
const Template* NodePool::FindTemplate(std::string_view name, std::string_view path) {
  AssetRef<Template>& source = listPrefabName_[std::string(name)];
  if (!source) source = Engine::Current().Assets().Load<Template>(std::string(path).append(name));
  if (!source) LogError("内存池中不存在名称为：{0}的预制体，请先添加后再获取。", name);
  return source.get();
}

Node* NodePool::TakeFree(std::string_view name) {
  Copies& free = dicPool_[std::string(name)];
  std::erase(free, nullptr);
  if (free.empty()) return nullptr;
  Node* const oldest = free.front().Get();
  free.erase(free.begin());
  return oldest;
}

Node& NodePool::MakeCopy(const Template& source, Node& parent) const {
  Node& copy = source.Instantiate(parent);
  if (dontDestroyOnLoad) copy.KeepAcrossScenes();
  return copy;
}

void NodePool::Shelve(Node& copy, bool hide) {
  dicPool_[copy.Name()].emplace_back(&copy);
  if (hide) copy.SetActive(false);
  copy.SetParent(*root_);
  if (hide) return;
  // The first parked copy lies at 10,100 and the 10,000th at 1,010,000. The next step passes the
  // limit, so the offset returns to 0 and that copy lies at 10,000.
  DesPointY_ += kParkingStep;
  if (DesPointY_ > kTallestStack) DesPointY_ = 0;
  copy.SetWorldPosition({0, kParkingFloor + DesPointY_});
}

}  // namespace deepworks
