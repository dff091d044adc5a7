#pragma once

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "app/windows/key_preview.h"
#include "engine/game.h"
#include "platform/keys.h"

namespace mazeling {

class EventLabel;

// The game window: a borderless frame whose widgets follow the control model the game draws
// into, and whose events run the game window's handlers.
class frmBolmo : public QWidget {
public:
    frmBolmo(Game& g, Keyboard& keyboard);
    ~frmBolmo() override;

    // The window's Load event.
    void Load();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* AddPicture(Control& model, const QString& picture);
    EventLabel* AddLabel(Label& model, double points, bool bold, Qt::Alignment alignment,
                         QWidget* parent);
    void AddMenu();
    void AddScoreStrip();
    void AddTitleStrip();
    void AddSlider();
    void AddPlayArea();
    void Drag(const QMouseEvent& event);

    Game& g_;
    QImage background_;
    QTimer readyTimer_;
    QWidget* picFoco_ = nullptr;
    QPointF dragFrom_;
    std::unique_ptr<KeyPreview> keyPreview_;
};

}  // namespace mazeling
