#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>

#include "app/windows/event_label.h"
#include "app/windows/fonts.h"
#include "tests/windows/qt_application.h"

namespace mazeling::testing {
namespace {

using BoldCaptionTest = WindowTest;

// How much ink a caption shows, white on black, as a label of the game window draws it: the
// share of full white summed over its pixels.
double InkOf(double points, bool bold, const QString& text) {
    EventLabel label(nullptr);
    label.setFont(LabelFont(points, bold));
    label.setAlignment(kTextCentre);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    label.setText(text);
    label.resize(800, 100);
    const QImage shown = label.grab().toImage();
    double ink = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            ink += qGray(shown.pixel(x, y)) / 255.0;
        }
    }
    return ink;
}

TEST_F(BoldCaptionTest, CarriesClearlyMoreInkThanRegularAtEverySizeTheWindowsUse) {
    // The points pop-up, the exit hint, the menu items, the slider's value, the record window's
    // title and PAUSE.
    for (const double points : {9.0, 12.0, 20.25, 21.75, 26.25, 48.0}) {
        const double regular = InkOf(points, false, "2 JOGADORES");
        EXPECT_GT(InkOf(points, true, "2 JOGADORES"), regular * 1.25) << points << " points";
    }
}

}  // namespace
}  // namespace mazeling::testing
