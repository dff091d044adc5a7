/*
 * A modal, borderless dialog over the game window in which the record holder types a name of up to
 * five characters. It copies the game window's score strip and level caption as static labels at
 * fixed places. It centres a black panel that holds the prompts and the name box. Enter, Esc or a
 * click on the dialog's own surface closes it, and done hands the typed name to
 * FrmEntraRecord_Unload only once, however many closes arrive. ShowRecordEntry runs it to the end;
 * CloseRecordEntry closes any open one from outside.
 */
#include "app/windows/frm_entra_record.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "app/record_entry_logic.h"
#include "app/windows/fonts.h"
#include "app/windows/window_pictures.h"

namespace mazeling {

namespace {

// A black box that keeps its clicks, so only the window's own surface closes the window.
QFrame* Panel(QWidget* parent, QRect place, bool bordered) {
    auto* panel = new QFrame(parent);
    panel->setGeometry(place);
    // Clicks on the panel stop here and never reach the dialog's mouseReleaseEvent, which would
    // close it.
    panel->setAttribute(Qt::WA_NoMousePropagation);
    panel->setStyleSheet(bordered ? "QFrame { background: black; border: 2px inset gray; }"
                                  : "QFrame { background: black; }");
    return panel;
}

}  // namespace

FrmEntraRecord::FrmEntraRecord(Game& g, QWidget* gameWindow)
    : QDialog(gameWindow), g_(g), background_(WindowPicture("window.png")) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool);
    setModal(true);
    // Takes the game window's place and size, so the copied captions line up over it.
    setGeometry(gameWindow->geometry());
    const GameWindowControls& w = g_.frmBolmo;
    const RecordEntryCaptions captions = RecordEntryCaptionsFor(g_);

    // The score strip and level caption repeat the game window's, one pixel right and up.
    AddLabel("RECORD", this, {365, 40, 105, 25}, 15.75, false, kTextLeft);
    AddLabel(w.lblScore.Caption, this, {103, 41, 97, 25}, 15.75, false, kTextLeft);
    AddLabel(w.lblHiscore.Caption, this, {269, 40, 89, 25}, 15.75, false, kTextRight);
    AddLabel("PONTOS", this, {4, 41, 89, 25}, 15.75, false, kTextRight);
    QLabel* level = AddLabel(w.LbFase.Caption, this, {405, 571, 43, 23}, 14.25, false, kTextRight);
    const int levelWidth = level->fontMetrics().horizontalAdvance(level->text());
    // The right edge stays at 448: a caption 20 pixels wide starts at x 428.
    level->setGeometry(405 + 43 - levelWidth, 571, levelWidth, 23);

    const QSize panelSize(416, 322);
    QFrame* picture1 =
        Panel(this,
              QRect(QPoint((width() - panelSize.width()) / 2, (height() - panelSize.height()) / 2),
                    panelSize),
              false);
    QFrame* picture2 = Panel(picture1, {20, 64, 377, 105}, true);
    AddLabel(captions.lblFizzet, picture1, {19, 0, 377, 45}, 26.25, true, kTextCentre);
    AddLabel(captions.Label5, picture2, {0, 0, 377, 45}, 21.75, true, kTextCentre);

    text1_ = new QLineEdit(picture2);
    text1_->setGeometry(41, 48, 292, 38);
    text1_->setMaxLength(5);
    text1_->setAlignment(Qt::AlignCenter);
    text1_->setFont(LabelFont(18, true));
    // The dialog filters the box's keys, so Enter and Esc reach eventFilter before the line edit
    // handles them.
    text1_->installEventFilter(this);
    text1_->setFocus();
}

QLabel* FrmEntraRecord::AddLabel(const std::string& caption, QWidget* parent, QRect place,
                                 double points, bool bold, Qt::Alignment alignment) {
    auto* label = new QLabel(QString::fromStdString(caption), parent);
    label->setGeometry(place);
    label->setFont(LabelFont(points, bold));
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_NoMousePropagation);
    label->setStyleSheet("color: white; background: transparent; border: none;");
    return label;
}

// Key preview: Enter and Esc close the window before the name box sees them; Esc keeps the
// name like Enter does.
bool FrmEntraRecord::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            done(Accepted);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmEntraRecord::done(int result) {
    // Every way of closing ends here, possibly more than once. The flag runs the unload handler
    // only the first time, with the box's text as it is then.
    if (!unloaded_) {
        unloaded_ = true;
        FrmEntraRecord_Unload(g_, text1_->text().toStdString());
    }
    QDialog::done(result);
}

void FrmEntraRecord::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(0, 0, background_);
}

void FrmEntraRecord::mouseReleaseEvent(QMouseEvent*) {
    done(Accepted);
}

void ShowRecordEntry(Game& g, QWidget* gameWindow) {
    // exec blocks in a nested event loop until done, and the dialog is destroyed on return.
    FrmEntraRecord window(g, gameWindow);
    window.exec();
}

void CloseRecordEntry(QWidget& gameWindow) {
    for (FrmEntraRecord* window :
         gameWindow.findChildren<FrmEntraRecord*>(Qt::FindDirectChildrenOnly)) {
        // QDialog turns close() into done, so a name typed so far still reaches
        // FrmEntraRecord_Unload.
        window->close();
    }
}

}  // namespace mazeling
