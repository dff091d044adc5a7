/*
 * Builds the game window's controls with their design places, sizes, captions, colours and
 * visibility. Every value is given as left, top, width and height; picture boxes also get a
 * surface of their own size, filled with their back colour.
 */
#include "engine/game_window.h"

#include <string>
#include <utility>

namespace mazeling {

namespace {

void Place(Control& control, int left, int top, int width, int height, bool visible) {
    control.Left = left;
    control.Top = top;
    control.Width = width;
    control.Height = height;
    control.Visible = visible;
}

void PlaceLabel(Label& label, int left, int top, int width, int height, std::string caption,
                Pixel color = kWhite, bool visible = true) {
    Place(label, left, top, width, height, visible);
    label.Caption = std::move(caption);
    label.ForeColor = color;
}

void PlacePicture(PictureBox& box, int left, int top, int width, int height, Pixel back,
                  bool visible) {
    Place(box, left, top, width, height, visible);
    box.BackColor = back;
    // The box has a surface to draw on before any picture is loaded into it.
    box.Image = Surface(width, height, back);
}

}  // namespace

GameWindowControls::GameWindowControls() {
    Place(Form, 0, 0, 460, 604, true);
    // The play area's size matches pctpicture's, so the clean level copy lines up with it pixel
    // for pixel.
    PlacePicture(pctScreen, 80, 49, 448, 495, kBlack, false);
    PlaceLabel(LbPT, 0, 0, 32, 14, "1000", kWhite, false);
    PlaceLabel(LbPause, 7, 193, 441, 102, "PAUSE", kWhite, false);
    PlaceLabel(lblPlayer, 136, 272, 169, 33, "", kYellow);
    PlaceLabel(lblReady, 140, 264, 169, 33, "", kYellow);
    // PicFoco and pctStats lie below the window's 604-pixel height, out of sight.
    PlacePicture(PicFoco, 265, 617, 14, 9, kBlack, true);
    PlacePicture(Picture1, 4, 568, 449, 3, Rgb(64, 64, 64), false);
    // Starts small; StartFright resizes it to fill its frame.
    PlacePicture(Picture2, 0, 0, 34, 19, Rgb(255, 0, 0), true);
    PlacePicture(pctStats, -4, 630, 460, 34, kWhite, true);  // the system window colour
    tmrReady.Interval = 500;
    // Six 32-by-32 slots stacked in a 192-pixel column.
    PlacePicture(pctBack, 688, 300, 32, 192, Rgb(128, 64, 64), false);
    PlacePicture(pctTiles, 466, 24, 256, 352, kBlack, false);
    PlacePicture(pctpicture, 591, 141, 448, 495, Rgb(0, 0, 128), false);
    Place(HScroll1, 134, 405, 183, 19, true);
    Place(Image3, 417, 12, 33, 15, true);
    Place(Image2, 3, 0, 459, 40, true);
    PlaceLabel(LbInit[2], 60, 229, 362, 35, "2 JOGADORES");
    // Only the first menu item starts highlighted.
    Place(Sh[2], 59, 227, 365, 39, false);
    PlaceLabel(LbInit[1], 64, 176, 348, 31, "1 JOGADOR");
    Place(Sh[1], 59, 172, 365, 39, true);
    PlaceLabel(LbFase, 404, 572, 43, 23, "FASE");
    const int lifeLeft[] = {13, 43, 72, 102, 130, 159, 189};
    for (int i = 1; i <= 7; ++i) {
        // The seven spare-life icons sit in a row at the bottom, hidden until shown.
        Place(ImgVida[i], lifeLeft[i - 1], 571, 28, 28, false);
    }
    PlaceLabel(Label5, 165, 573, 124, 25, "Esc para sair");
    PlaceLabel(Label7, 185, 366, 76, 29, "5");
    PlaceLabel(Label6, 6, 333, 440, 29, "Velocidade");
    Place(Image5, -4, 81, 32, 32, false);
    PlaceLabel(Label3, 3, 42, 89, 25, "PONTOS");
    PlaceLabel(lblHiscore, 268, 41, 89, 25, "0");
    PlaceLabel(lblScore, 102, 42, 97, 25, "0");
    PlaceLabel(Label1, 364, 41, 105, 25, "RECORD");
    Place(Image1, 6, 70, 445, 498, true);
}

}  // namespace mazeling
