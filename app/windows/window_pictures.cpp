/*
 * Loads pictures from the program's Qt resources under :/pictures/ and builds surfaces and the
 * hand cursor from them.
 */
#include "app/windows/window_pictures.h"

#include <QPixmap>

#include "platform/qt/qt_surface.h"

namespace mazeling {

QImage WindowPicture(const QString& name) {
    return QImage(":/pictures/" + name);
}

Surface WindowPictureSurface(const QString& name) {
    return SurfaceFromImage(WindowPicture(name));
}

QCursor PointingHandCursor() {
    return QCursor(QPixmap::fromImage(WindowPicture("hand.png")), 0, 0);
}

}  // namespace mazeling
