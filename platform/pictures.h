#pragma once

#include <stdexcept>
#include <string>

#include "platform/surface.h"

namespace mazeling {

// A picture file that is missing or cannot be read.
class PictureFileError : public std::runtime_error {
public:
    explicit PictureFileError(const std::string& path);
};

// Reads BMP and JPEG files into surfaces.
class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    // Throws PictureFileError naming the file.
    virtual Surface LoadPicture(const std::string& path) = 0;
};

}  // namespace mazeling
