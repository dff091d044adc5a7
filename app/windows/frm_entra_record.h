#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include "engine/game.h"

namespace mazeling {

// The record-name entry window: lies exactly over the game window and looks like it, with a
// panel holding the name box. Closing it by Enter, Esc or a click on its own surface stores
// the record and the name.
class FrmEntraRecord : public QDialog {
public:
    FrmEntraRecord(Game& g, QWidget* gameWindow);

    QLineEdit* nameBox() const { return text1_; }

    // Closes and unloads the window however it closes.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* AddLabel(const std::string& caption, QWidget* parent, QRect place, double points,
                     bool bold, Qt::Alignment alignment);

    Game& g_;
    QImage background_;
    QLineEdit* text1_;
    bool unloaded_ = false;
};

// Shows the record window modally over the game window; returns when it has closed.
void ShowRecordEntry(Game& g, QWidget* gameWindow);
// Closes a record window open over the game window as a close by the player does, storing the
// record and the name typed so far.
void CloseRecordEntry(QWidget& gameWindow);

}  // namespace mazeling
