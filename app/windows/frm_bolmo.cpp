/*
 * Builds the borderless game window from widgets bound to the game's frmBolmo control model,
 * adding them so that later widgets lie on top. Each builder creates widgets, binds them to follow
 * their models, and wires mouse, slider and timer events to the game's handlers. Keys reach the
 * game through a KeyPreview filter installed on the whole application for the window's lifetime.
 * The window itself paints only a black fill and its background picture; every other picture is a
 * child widget.
 */
#include "app/windows/frm_bolmo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QPainter>
#include <QScrollBar>
#include <QWindow>
#include <functional>

#include "app/game_flow.h"
#include "app/game_window_logic.h"
#include "app/speed.h"
#include "app/windows/bindings.h"
#include "app/windows/event_label.h"
#include "app/windows/fonts.h"
#include "app/windows/picture_view.h"
#include "app/windows/window_pictures.h"

namespace mazeling {

namespace {

constexpr int kWidth = 460;
constexpr int kHeight = 604;

// The speed slider never keeps the focus: it hands it on, so the arrow keys stay the game's.
class SpeedScrollBar : public QScrollBar {
public:
    SpeedScrollBar(QWidget* parent, std::function<void()> onFocus)
        : QScrollBar(Qt::Horizontal, parent), onFocus_(std::move(onFocus)) {}

protected:
    void focusInEvent(QFocusEvent*) override { onFocus_(); }

private:
    std::function<void()> onFocus_;
};

}  // namespace

frmBolmo::frmBolmo(Game& g, Keyboard& keyboard) : g_(g), background_(WindowPicture("window.png")) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle("Mazeling");
    setWindowIcon(QIcon(QPixmap::fromImage(WindowPicture("icon.png"))));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(false);

    // Only the form's position follows the model; the size stays fixed at kWidth by kHeight.
    g_.frmBolmo.Form.OnChange = [this] { move(g_.frmBolmo.Form.Left, g_.frmBolmo.Form.Top); };
    g_.frmBolmo.pctStats.SetPicture(WindowPictureSurface("stats.png"));

    // Created from back to front: the later widget lies in front.
    AddPicture(g_.frmBolmo.Image1, "backdrop.png");
    AddMenu();
    AddScoreStrip();
    AddTitleStrip();
    AddSlider();
    AddPlayArea();

    // Ticks run tmrReady_Timer, and the model's Enabled and Interval start and stop the timer.
    BindTimer(g_.frmBolmo.tmrReady, &readyTimer_, [this] { tmrReady_Timer(g_); });
    keyPreview_ =
        std::make_unique<KeyPreview>(keyboard, [this](int code) { Form_KeyDown(g_, code); });
    // An application-wide filter lets the game see keys whichever child has focus. The destructor
    // removes it before keyPreview_ is freed.
    qApp->installEventFilter(keyPreview_.get());
}

frmBolmo::~frmBolmo() {
    qApp->removeEventFilter(keyPreview_.get());
}

QLabel* frmBolmo::AddPicture(Control& model, const QString& picture) {
    // The window owns the widget through Qt's parenting. The model must outlive it, since
    // BindControl keeps a reference.
    auto* image = new EventLabel(this);
    image->setPixmap(QPixmap::fromImage(WindowPicture(picture)));
    BindControl(model, image);
    return image;
}

EventLabel* frmBolmo::AddLabel(Label& model, double points, bool bold, Qt::Alignment alignment,
                               QWidget* parent) {
    auto* label = new EventLabel(parent);
    label->setFont(LabelFont(points, bold));
    label->setAlignment(alignment);
    BindLabel(model, label);
    return label;
}

void frmBolmo::AddMenu() {
    auto& w = g_.frmBolmo;
    // Only indices 1 and 2 of Sh are bound; index 0 is not touched.
    for (int i = 1; i <= 2; ++i) {
        auto* highlight = new QFrame(this);
        highlight->setStyleSheet("background: rgb(192, 64, 0); border: 1px solid black;");
        BindControl(w.Sh[i], highlight);
    }
    const QCursor hand = PointingHandCursor();
    // Added as item 2 and then item 1, so item 1 lies in front of item 2, and both lie in front of
    // the highlight frames.
    for (int i = 2; i >= 1; --i) {
        EventLabel* item = AddLabel(w.LbInit[i], 20.25, true, kTextCentre, this);
        item->setCursor(hand);
        item->setMouseTracking(true);
        item->onMove = [this, i](QMouseEvent&) { LbInit_MouseMove(g_, i); };
        item->onClick = [this, i] { LbInit_Click(g_, i); };
    }
    auto* handHolder = AddPicture(w.Image5, "hand.png");
    // lower() moves the hand picture to the bottom of its siblings' stacking order, although it
    // was added last.
    handHolder->lower();
}

void frmBolmo::AddScoreStrip() {
    auto& w = g_.frmBolmo;
    auto* level = new EventLabel(this);
    level->setFont(LabelFont(14.25, false));
    level->setAlignment(kTextRight);
    // Sized to its text and aligned right, so the level caption grows leftward from a fixed right
    // edge.
    BindLabel(w.LbFase, level, LabelSizing::kToText);
    for (int i = 1; i <= 7; ++i) {
        AddPicture(w.ImgVida[i], "life.png");
    }
    AddLabel(w.Label5, 12, true, kTextCentre, this);
    AddLabel(w.Label7, 21.75, true, kTextCentre, this);
    AddLabel(w.Label6, 20.25, true, kTextCentre, this);
    AddLabel(w.Label3, 15.75, false, kTextRight, this);
    AddLabel(w.lblHiscore, 15.75, false, kTextRight, this);
    AddLabel(w.lblScore, 15.75, false, kTextLeft, this);
    AddLabel(w.Label1, 15.75, false, kTextLeft, this)->onClick = [this] { Label1_Click(g_); };
}

void frmBolmo::AddTitleStrip() {
    auto& w = g_.frmBolmo;
    auto* strip = new EventLabel(this);
    BindControl(w.Image2, strip);
    // The press stores the global position that the fallback drag in Drag measures from.
    strip->onPress = [this](QMouseEvent& event) { dragFrom_ = event.globalPosition(); };
    strip->onMove = [this](QMouseEvent& event) { Drag(event); };

    QLabel* buttons = AddPicture(w.Image3, "minclose.png");
    static_cast<EventLabel*>(buttons)->onPress = [this](QMouseEvent& event) {
        // The left half (x 0 to 16 of 33) minimises, the right half quits.
        if (event.position().x() < 33 / 2.0) {
            showMinimized();
        } else {
            QuitGame(g_);
        }
    };
}

// Only the left button alone drags; the system moves the window when it can, and where it
// cannot (no window manager) the window follows the pointer.
void frmBolmo::Drag(const QMouseEvent& event) {
    if (event.buttons() != Qt::LeftButton) {
        return;
    }
    if (windowHandle() != nullptr && windowHandle()->startSystemMove()) {
        return;
    }
    const QPointF now = event.globalPosition();
    // Example: pressed at (100, 50) with the pointer now at (110, 45), the window moves 10 right
    // and 5 up, and (110, 45) becomes the new reference.
    move(pos() + (now - dragFrom_).toPoint());
    dragFrom_ = now;
}

void frmBolmo::AddSlider() {
    auto& w = g_.frmBolmo;
    auto* focus = new PictureView(w.PicFoco, this);
    focus->setFocusPolicy(Qt::StrongFocus);
    BindPicture(w.PicFoco, focus);
    picFoco_ = focus;

    // picFoco_ is set just above, before the slider can gain focus and call this.
    auto* slider = new SpeedScrollBar(this, [this] { picFoco_->setFocus(); });
    slider->setRange(w.HScroll1.Min, w.HScroll1.Max);
    slider->setSingleStep(1);
    slider->setPageStep(w.HScroll1.LargeChange);
    slider->setValue(w.HScroll1.Value);
    // Change is the model's event that HScroll1_Change handles; OnChange, set below, only moves
    // the widget.
    w.HScroll1.Change = [this] { HScroll1_Change(g_); };
    // User changes go into the model through SetValue. If that leads back to OnChange, setValue
    // with an unchanged value emits no second valueChanged, so the round trip ends.
    QObject::connect(slider, &QScrollBar::valueChanged, slider,
                     [this](int value) { g_.frmBolmo.HScroll1.SetValue(value); });
    w.HScroll1.OnChange = [&model = w.HScroll1, slider] {
        slider->setGeometry(model.Left, model.Top, model.Width, model.Height);
        slider->setVisible(model.Visible);
        slider->setValue(model.Value);
    };
    w.HScroll1.OnChange();
}

void frmBolmo::AddPlayArea() {
    auto& w = g_.frmBolmo;
    auto* frightFrame = new PictureView(w.Picture1, this);
    BindPicture(w.Picture1, frightFrame);
    // Picture2's view is a child of Picture1's, so its place is relative to Picture1 and it hides
    // along with it.
    BindPicture(w.Picture2, new PictureView(w.Picture2, frightFrame));
    BindPicture(w.pctStats, new PictureView(w.pctStats, this));

    auto* screen = new PictureView(w.pctScreen, this);
    // Disabled, so the play screen and its child labels take no mouse or keyboard input.
    screen->setEnabled(false);
    BindPicture(w.pctScreen, screen);
    auto* points = new EventLabel(screen);
    points->setFont(LabelFont(9, true));
    points->setAlignment(kTextLeft);
    BindLabel(w.LbPT, points, LabelSizing::kToText);
    AddLabel(w.LbPause, 48, true, kTextCentre, screen);
    AddLabel(w.lblPlayer, 18, false, kTextCentre, screen);
    AddLabel(w.lblReady, 18, false, kTextCentre, screen);
}

void frmBolmo::Load() {
    Form_Load(g_);
}

void frmBolmo::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The black fill shows wherever the background picture does not cover the window.
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(0, 0, background_);
}

// A close from outside (the window manager) ends the program as the close picture does.
void frmBolmo::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open, and QuitGame decides how the program ends.
    event->ignore();
    QuitGame(g_);
}

}  // namespace mazeling
