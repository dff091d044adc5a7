#pragma once

#include <functional>
#include <string>

#include "platform/surface.h"

namespace mazeling {

// Plain models of the window controls the game writes to. A window binds itself through the
// hooks; with nothing bound (tests, the headless driver) the model alone holds the state.

class Control {
public:
    bool Visible = true;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    // Called after any property changes, so a bound widget can follow.
    std::function<void()> OnChange;

    void SetVisible(bool visible);
    void Move(int left, int top);
    void Resize(int width, int height);

protected:
    void Changed() const;
};

class Label : public Control {
public:
    std::string Caption;
    Pixel ForeColor = kWhite;
    // Repaints the label at once (bound windows only).
    std::function<void()> OnRefresh;

    void SetCaption(std::string caption);
    void SetForeColor(Pixel color);
    void Refresh() const;
};

// A picture box with its persistent off-screen image.
class PictureBox : public Control {
public:
    Surface Image;
    Pixel BackColor = kBlack;
    // Shows the persistent image on the screen (bound windows only). A bound window tracks the
    // image's changes and shows those: all of the box after a new picture, a new background colour
    // or a clear, else only the blocks drawn since the last refresh.
    std::function<void()> OnRefresh;

    // Makes a picture the box's image, tracked as the old one was; the box takes the picture's
    // size when it sizes itself.
    void SetPicture(Surface picture);
    void SetBackColor(Pixel color);
    // Clears the persistent drawing to the background colour.
    void Cls();
    void Refresh() const;
};

// An image control: only its visibility and place matter to the game.
class Image : public Control {};

class Shape : public Control {};

class ScrollBar : public Control {
public:
    int Value = 1;
    int Min = 1;
    int Max = 15;
    int LargeChange = 5;
    // The control's Change event: runs when Value takes a different value.
    std::function<void()> Change;

    void SetValue(int value);
};

class Timer {
public:
    bool Enabled = false;
    int Interval = 0;
    std::function<void()> OnChange;

    void SetEnabled(bool enabled);
};

}  // namespace mazeling
