#pragma once

#include <QWidget>

#include "platform/controls.h"

namespace mazeling {

// Shows a picture box's persistent image over its background colour.
class PictureView : public QWidget {
public:
    PictureView(PictureBox& model, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureBox& model_;
};

}  // namespace mazeling
