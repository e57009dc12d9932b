/*
 * Drives the game one frame at a time from calls made outside. Step fits the canvas to the window,
 * enters a requested scene, passes on bridge messages, then runs input and the world; Draw paints
 * the result in pixels. The two share scene_shown_ and holding_: entering a scene clears the
 * first, Draw sets both by whether the frame was shown, and the next Step cancels touches while
 * holding_ is set.
 */
#include "engine/engine.h"

#include "engine/assets/asset_store.h"
#include "engine/built_in_components.h"
#include "engine/core/guard.h"
#include "engine/device/audio.h"
#include "engine/device/bridge.h"
#include "engine/preferences.h"
#include "engine/scene/template.h"
#include "engine/scene/visual.h"

namespace engine {

Engine::Engine(const Devices& devices, EngineOptions options)
    : devices_(devices),
      options_(std::move(options)),
      assets_(std::make_unique<AssetStore>(options_.asset_roots)),
      preferences_(std::make_unique<Preferences>(devices.preference_file)),
      registry_(std::make_unique<ComponentRegistry>()),
      viewport_(devices.graphics.Size()) {
  if (current_) throw std::logic_error("an engine is already running");
  current_ = this;
  RegisterBuiltInComponents(*registry_);
  Root().SetSizeDelta(viewport_.CanvasSize());
}

Engine::~Engine() {
  // Clears the nodes while Current() and the members still stand, so a component that uses the
  // engine as it goes still finds it.
  world_.Clear();
  current_ = nullptr;
}

void Engine::Step() {
  if (paused_ || quit_) return;
  world_.BeginFrame();
  FitWindow();
  // The request is emptied before the scene is entered, so a failed entry is not tried again each
  // frame, and a LoadScene made meanwhile counts for the next one.
  if (next_scene_) Guarded([this] { EnterScene(*std::exchange(next_scene_, std::nullopt)); });
  for (const BridgeMessage& message : devices_.bridge.TakeMessages()) {
    world_.SendMessage(message.receiver, message.method, message.text);
  }
  // What is not on view yet takes no taps.
  if (holding_) input_.CancelAll();
  input_.RunFrame(Root(), viewport_);
  world_.RunFrame();
}

void Engine::Draw() {
  // The window may have been resized since the last step; the canvas follows it on the next.
  const Viewport window(devices_.graphics.Size());
  const Matrix to_pixels = window.ToPixels();
  std::vector<DrawCommand> commands = Painter::Paint(Root(), window.CanvasRect());
  for (DrawCommand& command : commands) {
    command.transform = to_pixels * command.transform;
    command.clip = Bounds(to_pixels, command.clip);
  }
  if (scene_shown_) {
    devices_.graphics.Draw(options_.background, window.PixelsPerUnit(), commands);
  } else {
    scene_shown_ =
        devices_.graphics.DrawWhenReady(options_.background, window.PixelsPerUnit(), commands);
    holding_ = !scene_shown_;
  }
}

HitMap Engine::Hits() const { return HitMap(world_.Root(), viewport_.CanvasRect()); }

void Engine::SetPaused(bool paused) {
  // The exchange stores the new state and yields the old, so a repeated call ends here.
  if (quit_ || std::exchange(paused_, paused) == paused) return;
  if (paused) input_.CancelAll();
  devices_.audio.SetSuspended(paused);
  world_.AnnouncePause(paused);
}

void Engine::SetFocused(bool focused) {
  if (quit_ || std::exchange(focused_, focused) == focused) return;
  world_.AnnounceFocus(focused);
}

void Engine::Quit() {
  if (!std::exchange(quit_, true)) world_.AnnounceQuit();
}

void Engine::FitWindow() {
  const PixelSize size = devices_.graphics.Size();
  if (size == viewport_.WindowSize()) return;
  viewport_ = Viewport(size);
  Root().SetSizeDelta(viewport_.CanvasSize());
}

void Engine::EnterScene(int number) {
  // A number out of range throws and a missing template returns, both before anything is unloaded,
  // so the old scene stays.
  const auto scene = assets_->Load<Template>(options_.scenes.at(number));
  if (!scene) return;
  world_.UnloadScene();
  scene_ = number;
  scene_shown_ = false;
  scene->InstantiateChildren(Root());
}

}  // namespace engine
