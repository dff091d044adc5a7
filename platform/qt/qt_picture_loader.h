#pragma once

#include "platform/pictures.h"

namespace mazeling {

// Decodes pictures with Qt's image codecs.
class QtPictureLoader : public PictureLoader {
public:
    Surface LoadPicture(const std::string& path) override;
};

}  // namespace mazeling
