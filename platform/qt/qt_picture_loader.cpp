/*
 * Decodes a picture with QImage, throws PictureFileError when that fails, and converts the decoded
 * image into a Surface.
 */
#include "platform/qt/qt_picture_loader.h"

#include <QImage>
#include <QString>

#include "platform/qt/qt_surface.h"

namespace mazeling {

Surface QtPictureLoader::LoadPicture(const std::string& path) {
    QImage image;
    if (!image.load(QString::fromStdString(path))) {
        throw PictureFileError(path);
    }
    return SurfaceFromImage(image);
}

}  // namespace mazeling
