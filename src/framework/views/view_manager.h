// Opens screens by their type, keeps one of each for the life of the scene, and stacks them.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_name.h"
#include "framework/singletons.h"
#include "framework/views/switchable_gesture.h"
#include "framework/views/view_base.h"

namespace deepworks {

class ViewManager : public Singletons<ViewManager> {
 public:
  // Opens the screen above all others: `OpenView<LevelUpView>(ActorType::MiningArea, layer)`.
  // Throws MissingError when it has no template, or one without a layer and a T on its root.
  template <std::derived_from<ViewBase> T, typename... Args>
  T& OpenView(Args&&... args) {
    const ViewArgs values(std::vector<std::any>{std::any(std::forward<Args>(args))...});
    return dynamic_cast<T&>(Open(TypeName<T>(), values));
  }

  // Open or closed; null when it has not been made in this scene.
  template <std::derived_from<ViewBase> T>
  T* GetView() const {
    return dynamic_cast<T*>(Find(TypeName<T>()));
  }

  // Unlike the screen's own OnClose, this also gives up its sorting order.
  template <std::derived_from<ViewBase> T>
  void CloseView() {
    Close(TypeName<T>());
  }

  // The highest sorting order of any screen but the money animation, closed ones included.
  int GetMaxOrder() const;
  // The screens of this scene, open or closed, in the order they were made.
  std::vector<ViewBase*> Views() const;

  // Destroys every screen; the open ones close at the end of the frame. A picture of them stays
  // until the scene goes, so that a fade has something to cover.
  void ClearView();

  // Shows or hides the overlay that blocks the screens while the game waits.
  void ShowLoading(bool isShow);

  // Null outside the game scene.
  Node* UIRoot() const { return uiRoot_.Get(); }
  void SetRoot(Node& root) { uiRoot_ = &root; }
  // Makes a copy of a screen template in the middle of the UI root, or at the top level while there
  // is none. The copy is not registered.
  Node& CreateOverlay(std::string_view name) const;

  // The gestures of the world map and of the research tree, which their screens store here.
  Handle<SwitchableGesture> map;
  Handle<SwitchableGesture> ScienceCoin;

 private:
  ViewBase& Open(const std::string& key, const ViewArgs& values);
  ViewBase& Create(const std::string& key);
  ViewBase* Find(std::string_view key) const;
  void Close(std::string_view key) const;

  Handle<Node> uiRoot_;
  std::vector<Handle<ViewBase>> listView_;
  StringMap<Handle<ViewBase>> dicView_;
  Handle<Node> loadingView_;
};

// On the game scene's UI root: hands it to the manager and opens the main screen.
class ViewRoot : public Component {
 private:
  void OnFirstFrame() override;
};

}  // namespace deepworks
