#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "app/windows/picture_view.h"
#include "platform/controls.h"

namespace mazeling {

// Each binding makes the widget follow its model control from now on, starting at once.

// Place, size and visibility.
void BindControl(Control& model, QWidget* widget);

// A label that sizes itself to its text keeps its left edge, or its right edge when it is
// right-aligned.
enum class LabelSizing { kFixed, kToText };

// Caption, colour, place and visibility; a refresh repaints at once.
void BindLabel(Label& model, QLabel* widget, LabelSizing sizing = LabelSizing::kFixed);

// Place and visibility, and the persistent image; a refresh repaints at once what has changed in
// the image since the last one, since the play loop gives the event loop no time to paint
// between frames.
void BindPicture(PictureBox& model, PictureView* widget);

// Starts and stops the timer with the model; each tick runs the handler.
void BindTimer(Timer& model, QTimer* timer, std::function<void()> onTimer);

}  // namespace mazeling
