#pragma once

#include <QImage>
#include <string>

namespace mazeling::assetgen {

// Saves an image, raising an error that names the file when it cannot.
void SaveImage(const QImage& image, const std::string& path, const char* format, int quality = -1);

}  // namespace mazeling::assetgen
