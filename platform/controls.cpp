/*
 * Each setter stores the new property and then calls the OnChange hook so that a bound widget can
 * follow, while Refresh calls only OnRefresh. With no hook bound, each setter is a plain store.
 */
#include "platform/controls.h"

#include <utility>

namespace mazeling {

void Control::Changed() const {
    if (OnChange) {
        OnChange();
    }
}

void Control::SetVisible(bool visible) {
    Visible = visible;
    Changed();
}

void Control::Move(int left, int top) {
    Left = left;
    Top = top;
    Changed();
}

void Control::Resize(int width, int height) {
    Width = width;
    Height = height;
    Changed();
}

void Label::SetCaption(std::string caption) {
    Caption = std::move(caption);
    Changed();
}

void Label::SetForeColor(Pixel color) {
    ForeColor = color;
    Changed();
}

void Label::Refresh() const {
    if (OnRefresh) {
        OnRefresh();
    }
}

void PictureBox::SetPicture(Surface picture) {
    // The old image's tracking setting is carried over to the new picture, and the whole image is
    // then marked as changed.
    const bool tracked = Image.TracksChanges();
    Image = std::move(picture);
    Image.TrackChanges(tracked);
    Image.RecordWholeChange();
    Changed();
}

void PictureBox::SetBackColor(Pixel color) {
    BackColor = color;
    Image.RecordWholeChange();  // the colour shows around a picture smaller than the box
    Changed();
}

void PictureBox::Cls() {
    Image.Fill(BackColor);
    Changed();
}

void PictureBox::Refresh() const {
    if (OnRefresh) {
        OnRefresh();
    }
}

void ScrollBar::SetValue(int value) {
    // An equal value fires neither hook, so the Change event runs only on a real change.
    if (value == Value) {
        return;
    }
    Value = value;
    Changed();
    if (Change) {
        Change();
    }
}

void Timer::SetEnabled(bool enabled) {
    Enabled = enabled;
    if (OnChange) {
        OnChange();
    }
}

}  // namespace mazeling
