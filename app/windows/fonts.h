#pragma once

#include <QFont>

namespace mazeling {

// Registers the Tahoma clone the labels use; safe to call more than once.
void RegisterLabelFonts();

// The windows are laid out in fixed pixels, so point sizes become pixels at 96 per inch and the
// text does not grow with the screen's resolution.
int PixelsForPoints(double points);

// Labels draw their text from the top of their box.
constexpr Qt::Alignment kTextLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kTextRight = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment kTextCentre = Qt::AlignHCenter | Qt::AlignTop;

// Tahoma at a point size, DejaVu Sans when the clone is not installed.
QFont LabelFont(double points, bool bold);

}  // namespace mazeling
