#pragma once

#include <QFont>
#include <QString>

namespace mazeling {

// Registers the font clones the labels use; safe to call more than once.
void RegisterLabelFonts();

// The windows are laid out in fixed pixels, so point sizes become pixels at 96 per inch and the
// text does not grow with the screen's resolution.
int PixelsForPoints(double points);

// Labels draw their text from the top of their box.
constexpr Qt::Alignment kTextLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kTextRight = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment kTextCentre = Qt::AlignHCenter | Qt::AlignTop;

// A label font at a point size, Tahoma unless another family is named; DejaVu Sans when the
// clone is not installed.
QFont LabelFont(double points, bool bold, const QString& family = "Tahoma");

}  // namespace mazeling
