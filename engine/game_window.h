#pragma once

#include "engine/bounded_array.h"
#include "platform/controls.h"

namespace mazeling {

// The controls of the game window frmBolmo that the game reads and writes, with their design
// values. The Qt window binds its widgets to them; tests use them with nothing bound.
struct GameWindowControls {
    GameWindowControls();

    Control Form;                       // the window itself: its place on the screen and its size
    PictureBox pctScreen;               // the play area
    Label LbPT;                         // points pop-up, inside pctScreen
    Label LbPause;                      // inside pctScreen
    Label lblPlayer;                    // inside pctScreen
    Label lblReady;                     // inside pctScreen
    PictureBox PicFoco;                 // takes the focus from the slider
    PictureBox Picture1;                // frame of the fright bar
    PictureBox Picture2;                // the fright bar, inside Picture1
    PictureBox pctStats;                // status icons, below the visible window
    Timer tmrReady;                     // the READY sequence
    PictureBox pctBack;                 // six save-under slots
    PictureBox pctTiles;                // the tile sheet
    PictureBox pctpicture;              // the clean level picture
    ScrollBar HScroll1;                 // the speed slider
    Image Image3;                       // minimise/close picture
    Image Image2;                       // drag strip
    BoundedArray<Label, 1, 2> LbInit;   // menu items
    BoundedArray<Shape, 1, 2> Sh;       // menu highlights
    Label LbFase;                       // level caption
    BoundedArray<Image, 1, 7> ImgVida;  // spare-life icons
    Label Label5;                       // exit hint
    Label Label7;                       // slider value
    Label Label6;                       // slider title
    Image Image5;                       // holds the menu pointer
    Label Label3;                       // score title
    Label lblHiscore;
    Label lblScore;
    Label Label1;  // the record holder's name
    Image Image1;  // the menu backdrop
};

}  // namespace mazeling
