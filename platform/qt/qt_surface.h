#pragma once

#include <QImage>

#include "platform/surface.h"

namespace mazeling {

Surface SurfaceFromImage(const QImage& image);
// A view of the surface's pixels; valid while the surface is neither resized nor destroyed.
QImage ImageView(const Surface& surface);

}  // namespace mazeling
