#pragma once

#include <QWidget>

#include "platform/controls.h"

namespace mazeling {

// Shows a picture box's persistent image over its background colour. It paints every pixel it
// is asked for, so nothing under it is painted first.
class PictureView : public QWidget {
public:
    PictureView(PictureBox& model, QWidget* parent);

    // Repaints at once what has changed in the image since the last refresh, and forgets it.
    void RefreshChanges();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureBox& model_;
};

}  // namespace mazeling
