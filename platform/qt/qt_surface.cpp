/*
 * Converts between QImage and Surface: SurfaceFromImage copies the pixels out as 32-bit RGB, and
 * ImageView wraps a surface's own pixel buffer without copying it.
 */
#include "platform/qt/qt_surface.h"

#include <utility>
#include <vector>

namespace mazeling {

Surface SurfaceFromImage(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<Pixel> pixels;
    pixels.reserve(std::size_t(rgb.width()) * std::size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Format_RGB32 stores each pixel as 0xffRRGGBB; the mask drops that alpha byte so only
            // the colour bits reach the surface.
            pixels.push_back(line[x] & 0x00FFFFFFu);
        }
    }
    return Surface(rgb.width(), rgb.height(), std::move(pixels));
}

QImage ImageView(const Surface& surface) {
    return QImage(reinterpret_cast<const uchar*>(surface.Pixels().data()), surface.Width(),
                  surface.Height(), surface.Width() * int(sizeof(Pixel)), QImage::Format_RGB32);
}

}  // namespace mazeling
