/*
 * Fills a registry with the engine's component types, then with tags that stand for lists of
 * component names, and last with two shorthands. Tags and shorthands name their components as
 * text, so the compiler does not notice when a class is renamed and its string is not. Nothing is
 * kept here: all of it goes into the registry that the caller passes.
 */
#include "engine/built_in_components.h"

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layer.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace engine {

void RegisterBuiltInComponents(ComponentRegistry& registry) {
  registry.Register<AudioListener, AudioSource, Camera>();
  registry.Register<Button, Clip, Image, Label, Layer, ScrollView, Slider, SliderGrip>();
  registry.Register<ColumnLayout, Floating, GridLayout, RowLayout>();
  registry.Register<Animator, Particles, Skeleton, Tween>();

  registry.RegisterTag("node", {});
  registry.RegisterTag("layer", {"Layer"});
  registry.RegisterTag("image", {"Image"});
  registry.RegisterTag("label", {"Label"});
  // The controls that list Image put it ahead of the component that gives the tag its name.
  registry.RegisterTag("button", {"Image", "Button"});
  registry.RegisterTag("slider", {"Image", "Slider"});
  registry.RegisterTag("scroll", {"Image", "ScrollView"});
  registry.RegisterTag("row", {"RowLayout"});
  registry.RegisterTag("column", {"ColumnLayout"});
  registry.RegisterTag("grid", {"GridLayout"});
  registry.RegisterTag("skeleton", {"Skeleton"});
  registry.RegisterTag("particles", {"Particles"});

  registry.RegisterShorthand("clip", "Clip");
  registry.RegisterShorthand("floating", "Floating");
}

}  // namespace engine
