/*
 * Builds the message for a picture that cannot be loaded, naming its path.
 */
#include "platform/pictures.h"

namespace mazeling {

PictureFileError::PictureFileError(const std::string& path)
    : std::runtime_error("File not found or not a readable picture: " + path) {}

}  // namespace mazeling
