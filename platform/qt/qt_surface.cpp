#include "platform/qt/qt_surface.h"

#include <cstring>

namespace mazeling {

Surface SurfaceFromImage(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Surface surface(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            surface.At(x, y) = line[x] & 0x00FFFFFFu;
        }
    }
    return surface;
}

QImage ImageView(const Surface& surface) {
    return QImage(reinterpret_cast<const uchar*>(surface.pixels.data()), surface.width,
                  surface.height, surface.width * int(sizeof(Pixel)), QImage::Format_RGB32);
}

}  // namespace mazeling
