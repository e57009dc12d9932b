// Turns a drawing command into pieces: decides at which size it is rasterised and where that goes.
#pragma once

#include <vector>

#include "engine/device/graphics.h"
#include "platform/graphics/raster.h"

namespace platform {

class RasterCache;

// The scale at which something is rasterised that is shown at `scale` times the canvas's own. A
// round figure is taken to be there to stay, and is kept. Any other is taken to be passing by, and
// shares one of a few levels, so that nothing is rasterised anew in each frame of a tween.
float RasterScale(float scale);

// Appends what is seen of the command on a screen with `base_scale` pixels to a scene unit.
void Place(const engine::DrawCommand& command, PixelSize screen, float base_scale,
           RasterCache& cache, std::vector<Piece>& pieces);

}  // namespace platform
