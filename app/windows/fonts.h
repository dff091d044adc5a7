#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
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

// Qt's raster engine draws glyphs of 64 pixels and more as outlines, and there it leaves a face
// without a bold of its own at regular weight; such a caption has to be emboldened by hand.
bool NeedsDrawnBold(const QFont& font);
// Draws one line of text in the box as the font engine draws a synthetic bold: the outline grows
// by a 24th of the font's size.
void DrawBoldText(QPainter& painter, const QRect& box, Qt::Alignment alignment, const QFont& font,
                  const QString& text);

// A label font at a point size, Tahoma unless another family is named; DejaVu Sans when the
// clone is not installed.
QFont LabelFont(double points, bool bold, const QString& family = "Tahoma");

}  // namespace mazeling
