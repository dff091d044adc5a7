/*
 * Connects model controls to Qt widgets. Each Bind function installs an OnChange callback that
 * copies the model's state onto the widget, then calls it once so the widget matches straight
 * away. The callbacks capture the model by reference and the widget by pointer, so both must
 * outlive every later OnChange call. Labels and pictures also get an OnRefresh that paints
 * synchronously.
 */
#include "app/windows/bindings.h"

#include <QFontMetrics>
#include <QPalette>
#include <algorithm>
#include <utility>

namespace mazeling {

namespace {

void FollowPlace(const Control& model, QWidget* widget) {
    widget->setGeometry(model.Left, model.Top, model.Width, model.Height);
    widget->setVisible(model.Visible);
}

void FollowLabel(const Label& model, QLabel* widget, LabelSizing sizing) {
    widget->setText(QString::fromStdString(model.Caption));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(model.ForeColor));
    widget->setPalette(palette);
    if (sizing == LabelSizing::kFixed) {
        FollowPlace(model, widget);
        return;
    }
    const QFontMetrics metrics(widget->font());
    const int width = metrics.horizontalAdvance(widget->text());
    // The height never drops below the model's, but grows when the font is taller.
    const int height = std::max(model.Height, metrics.height());
    // A right-aligned label keeps its right edge: Left 100, Width 50 and text 30 wide give left
    // 120.
    const int left =
        widget->alignment() & Qt::AlignRight ? model.Left + model.Width - width : model.Left;
    widget->setGeometry(left, model.Top, width, height);
    widget->setVisible(model.Visible);
}

}  // namespace

void BindControl(Control& model, QWidget* widget) {
    model.OnChange = [&model, widget] { FollowPlace(model, widget); };
    FollowPlace(model, widget);
}

void BindLabel(Label& model, QLabel* widget, LabelSizing sizing) {
    widget->setTextFormat(Qt::PlainText);
    model.OnChange = [&model, widget, sizing] { FollowLabel(model, widget, sizing); };
    model.OnRefresh = [widget] { widget->repaint(); };
    FollowLabel(model, widget, sizing);
}

void BindPicture(PictureBox& model, PictureView* widget) {
    model.Image.TrackChanges(true);
    model.OnChange = [&model, widget] {
        FollowPlace(model, widget);
        widget->update();
    };
    model.OnRefresh = [widget] { widget->RefreshChanges(); };
    FollowPlace(model, widget);
}

void BindTimer(Timer& model, QTimer* timer, std::function<void()> onTimer) {
    QObject::connect(timer, &QTimer::timeout, timer, std::move(onTimer));
    model.OnChange = [&model, timer] {
        if (model.Enabled) {
            timer->start(model.Interval);
        } else {
            timer->stop();
        }
    };
    // Runs once now, so a timer already enabled in the model starts at binding.
    model.OnChange();
}

}  // namespace mazeling
