/*
 * Wraps QImage::save so that a failed write throws a std::runtime_error naming the path and stops
 * the run.
 */
#include "tools/assetgen/save.h"

#include <QString>
#include <stdexcept>

namespace mazeling::assetgen {

void SaveImage(const QImage& image, const std::string& path, const char* format, int quality) {
    if (!image.save(QString::fromStdString(path), format, quality)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace mazeling::assetgen
