#include "app/windows/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace mazeling {

namespace {

// fontconfig does not search the folder the clones are installed in.
const char* const kFontFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
    "/usr/share/wine/fonts/ms_sans_serif.ttf",
};

}  // namespace

void RegisterLabelFonts() {
    static const bool registered = [] {
        for (const char* file : kFontFiles) {
            QFontDatabase::addApplicationFont(file);
        }
        return true;
    }();
    (void)registered;
}

int PixelsForPoints(double points) {
    return int(std::lround(points * 96.0 / 72.0));
}

QFont LabelFont(double points, bool bold, const QString& family) {
    RegisterLabelFonts();
    QFont font;
    font.setFamilies(QStringList{family, "DejaVu Sans"});
    font.setPixelSize(PixelsForPoints(points));
    font.setBold(bold);
    return font;
}

}  // namespace mazeling
