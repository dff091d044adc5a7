#pragma once

#include <QCursor>
#include <QImage>
#include <QString>

#include "platform/surface.h"

namespace mazeling {

// The pictures compiled into the program, by file name ("window.png", ...).
QImage WindowPicture(const QString& name);
Surface WindowPictureSurface(const QString& name);

// The menu items' pointing hand, its hot spot at the finger tip.
QCursor PointingHandCursor();

}  // namespace mazeling
