/*
 * Paints a tree once into a list of draw commands, then replays that list unchanged at every
 * paint.
 */
#include "engine/ui/still.h"

#include "engine/engine.h"

namespace engine {

std::vector<DrawCommand> Still::Capture(const Node& node) {
  return Painter::Paint(node, Engine::Current().View().CanvasRect());
}

void Still::Paint(Painter& painter) const {
  for (const DrawCommand& command : picture_) painter.AddAsItIs(command);
}

}  // namespace engine
