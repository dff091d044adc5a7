#include "app/windows/frm_splash.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <utility>

#include "app/splash_logic.h"
#include "app/windows/fonts.h"
#include "app/windows/window_pictures.h"

namespace mazeling {

FrmSplash::FrmSplash(Game& g, std::function<void()> handOver)
    : g_(g), handOver_(std::move(handOver)), picture_(WindowPicture("splash.png")) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle("Mazeling");
    setFixedSize(400, 200);
    form_.Width = width();
    form_.Height = height();
    form_.OnChange = [this] { move(form_.Left, form_.Top); };
    version_ = new QLabel(this);
    version_->setGeometry(314, 125, 41, 17);
    version_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    version_->setFont(LabelFont(9.75, false, "MS Sans Serif"));
    version_->setStyleSheet("color: white; background: transparent;");
}

void FrmSplash::Load() {
    FrmSplash_Load(g_, form_, QCoreApplication::applicationDirPath().toStdString());
    version_->setText(QString::fromStdString(VersionCaption()));
}

// The first painting stands for the first activation, which a window manager may never send;
// waiting for it makes sure the splash is on the screen before the program blocks.
void FrmSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(0, 0, picture_);
    if (!activated_) {
        activated_ = true;
        QTimer::singleShot(0, this, [this] { Activate(); });
    }
}

void FrmSplash::Activate() {
    repaint();
    g_.sys.clock.Sleep(700);
    handOver_();
    close();
}

}  // namespace mazeling
