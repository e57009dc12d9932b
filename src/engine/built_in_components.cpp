#include "engine/built_in_components.h"

#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layer.h"

namespace engine {

void RegisterBuiltInComponents(ComponentRegistry& registry) {
  registry.Register<AudioListener, AudioSource, Button, Camera, Clip, Image, Label, Layer>();

  registry.RegisterTag("node", {});
  registry.RegisterTag("layer", {"Layer"});
  registry.RegisterTag("image", {"Image"});
  registry.RegisterTag("label", {"Label"});
  registry.RegisterTag("button", {"Image", "Button"});

  registry.RegisterShorthand("clip", "Clip");
}

}  // namespace engine
