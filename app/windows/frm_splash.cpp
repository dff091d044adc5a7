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

namespace {

// A single fixed border: one line around the 400 x 200 client area, which holds the picture.
constexpr int kBorder = 1;
constexpr QSize kClientSize(400, 200);

}  // namespace

FrmSplash::FrmSplash(Game& g, std::function<void()> handOver)
    : g_(g), handOver_(std::move(handOver)) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle("Mazeling");
    setFixedSize(kClientSize.grownBy(QMargins(kBorder, kBorder, kBorder, kBorder)));
    // The border is part of the window that is centred.
    form_.Width = width();
    form_.Height = height();
    form_.OnChange = [this] { move(form_.Left, form_.Top); };
    auto* client = new QLabel(this);
    client->setGeometry(QRect(QPoint(kBorder, kBorder), kClientSize));
    client->setStyleSheet("background: black;");
    client->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    client->setPixmap(QPixmap::fromImage(WindowPicture("splash.png")));
    version_ = new QLabel(client);
    version_->setObjectName("Label2");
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
    painter.fillRect(rect(), palette().color(QPalette::Dark));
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
