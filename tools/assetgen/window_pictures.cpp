/*
 * Builds the window frame, menu backdrop, status strip, icons, pointer and splash, and saves each
 * as a PNG in the pictures folder. WriteWindowPictures first reads the tile sheet back from the
 * program folder. The sprites are cut out of it by MaskedSprite, which turns each sheet mask into
 * transparency, so the hero and ghosts match the game's own sprites. The menu backdrop also reads
 * 1.JPG from the program folder and draws the first layout's dots over it. Read failures throw
 * through LoadOrThrow and write failures through SaveImage.
 */
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <stdexcept>
#include <string>

#include "engine/layouts.h"
#include "engine/tile_sheet.h"
#include "tools/assetgen/assets.h"
#include "tools/assetgen/save.h"

namespace mazeling::assetgen {

namespace {

const QColor kFrameBlue(28, 52, 190);
const QColor kFrameLight(110, 150, 255);
const QColor kTitleYellow(255, 224, 32);

// ARGB32 keeps real alpha, so a Qt::transparent fill stays transparent.
QImage Blank(int width, int height, const QColor& fill) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

QImage LoadOrThrow(const std::string& path) {
    QImage image(QString::fromStdString(path));
    if (image.isNull()) {
        throw std::runtime_error("cannot read " + path);
    }
    // The conversion puts pixel() in one layout whatever format the file had, so the BMP sheet
    // reads as opaque ARGB.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A sprite of the tile sheet with its mask turned into transparency (black mask pixels are the
// sprite, white ones the background).
QImage MaskedSprite(const QImage& sheet, int x, int y, int maskX, int maskY) {
    // The canvas is not cleared first, but the loop below sets every pixel.
    QImage sprite(tiles::kSpriteSize, tiles::kSpriteSize, QImage::Format_ARGB32);
    for (int sy = 0; sy < tiles::kSpriteSize; ++sy) {
        for (int sx = 0; sx < tiles::kSpriteSize; ++sx) {
            // The threshold of 128 splits the black and white mask pixels that PutMask wrote.
            const bool inside = qGray(sheet.pixel(maskX + sx, maskY + sy)) < 128;
            sprite.setPixel(sx, sy, inside ? sheet.pixel(x + sx, y + sy) : qRgba(0, 0, 0, 0));
        }
    }
    return sprite;
}

QImage Hero(const QImage& sheet) {
    constexpr int kRight = 3;  // direction codes: up, down, left, right
    // Frame 1 is a mouth opened 16 degrees on each side.
    constexpr int kOpenMouth = 1;
    return MaskedSprite(sheet, tiles::HeroX(kRight), tiles::HeroY(kOpenMouth),
                        tiles::HeroX(kRight) + tiles::kMaskOffsetX, tiles::HeroY(kOpenMouth));
}

QImage GhostSprite(const QImage& sheet, int n, int direction) {
    // Every ghost body of one direction shares the single mask cell at kGhostMaskX.
    return MaskedSprite(sheet, tiles::GhostX(n), tiles::GhostY(direction), tiles::kGhostMaskX,
                        tiles::GhostY(direction));
}

QFont TitleFont(int pixelSize) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// Text with a dark outline, so it reads on any background.
void DrawOutlinedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                      const QColor& fill) {
    QPainterPath path;
    // The text is laid out at the origin and then centred by its bounding box, so the visible
    // glyphs, not the baseline, sit in the middle of the box.
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    path.translate(box.center() - bounds.center());
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke goes first and the fill covers its inner half, so only about 2 pixels of the
    // 4-pixel outline show around each letter.
    painter.strokePath(path, QPen(QColor(0, 0, 40), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, fill);
}

void DrawBand(QPainter& painter, const QRect& band) {
    // The gradient runs top to bottom: light, then frame blue, then dark. A pale line then marks
    // the band's top edge.
    QLinearGradient shade(band.topLeft(), band.bottomLeft());
    shade.setColorAt(0.0, kFrameLight);
    shade.setColorAt(0.5, kFrameBlue);
    shade.setColorAt(1.0, QColor(12, 24, 100));
    painter.fillRect(band, shade);
    painter.setPen(QColor(200, 215, 255));
    painter.drawLine(band.topLeft(), band.topRight());
}

// The game window's frame: title strip, score strip, black play field and bottom strip.
QImage WindowBackground() {
    QImage image = Blank(460, 605, Qt::black);
    QPainter painter(&image);
    DrawBand(painter, QRect(0, 0, 460, 39));
    DrawOutlinedText(painter, QRectF(0, 0, 460, 39), "Mazeling", TitleFont(28), kTitleYellow);
    // Antialiasing is turned off after the title, so the strips and frame lines below land on
    // whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 40, 460, 29), QColor(8, 16, 72));
    painter.setPen(kFrameLight);
    painter.drawLine(0, 40, 459, 40);
    painter.drawLine(0, 68, 459, 68);
    DrawBand(painter, QRect(0, 570, 460, 31));
    painter.setPen(QPen(kFrameLight, 2));
    // The 2-pixel pen straddles the rectangle's edges, so it outlines the whole 460 x 605 picture.
    painter.drawRect(QRect(1, 1, 457, 602));
    painter.setPen(QPen(kFrameBlue, 2));
    // This inner frame encloses the black play field between the score strip and the bottom band.
    painter.drawRect(QRect(3, 69, 453, 501));
    return image;
}

// Dots and pills of a layout, as the board shows them before play.
void DrawDots(QPainter& painter, const Layout& layout) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            // Each cell's centre sits 8 pixels in from its corner.
            const QPointF centre(c * kCellSize + 8, r * kCellSize + 8);
            if (layout[r][c] == '.') {
                painter.setBrush(QColor(255, 200, 160));
                painter.drawEllipse(centre, 2, 2);
            } else if (layout[r][c] == 'o') {
                painter.setBrush(QColor(255, 240, 200));
                painter.drawEllipse(centre, 6, 6);
            }
        }
    }
}

QPoint CellCorner(int c, int r) {
    // The cell centre used by DrawDots, moved back by 16, is the corner that centres a 32 x 32
    // sprite on that cell.
    return QPoint(c * kCellSize + 8 - 16, r * kCellSize + 8 - 16);
}

// A dim scene of the first level with the hero fleeing four ghosts.
QImage MenuBackdrop(const std::string& programFolder, const QImage& sheet) {
    const QImage level = LoadOrThrow(programFolder + "/1.JPG");
    QImage scene = Blank(level.width(), level.height(), Qt::black);
    QPainter painter(&scene);
    painter.drawImage(0, 0, level);
    DrawDots(painter, LayoutNumber(1));
    painter.drawImage(CellCorner(13, 23), Hero(sheet));
    // The entries are (column, row) cells for ghosts 1 to 4.
    const int ghostCells[4][2] = {{9, 11}, {18, 11}, {6, 20}, {21, 20}};
    for (int n = 1; n <= 4; ++n) {
        painter.drawImage(CellCorner(ghostCells[n - 1][0], ghostCells[n - 1][1]),
                          GhostSprite(sheet, n, n % 4));
    }
    // A black overlay at alpha 170 leaves about 85 / 255, roughly a third, of the scene's
    // brightness.
    painter.fillRect(scene.rect(), QColor(0, 0, 0, 170));
    // The painter is ended before the scene is used as a source below.
    painter.end();
    QImage backdrop = Blank(445, 498, Qt::black);
    QPainter out(&backdrop);
    // The scene is scaled into 445 x 498 whatever size the level picture had.
    out.drawImage(QRect(0, 0, 445, 498), scene);
    return backdrop;
}

QImage StatusStrip() {
    QImage image = Blank(460, 34, QColor(16, 24, 80));
    QPainter painter(&image);
    painter.setPen(kFrameLight);
    painter.drawLine(0, 0, 459, 0);
    painter.drawLine(0, 33, 459, 33);
    return image;
}

QImage LifeIcon(const QImage& sheet) {
    QImage icon = Blank(28, 28, Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The 32-pixel hero is scaled down to 28 with smooth filtering.
    painter.drawImage(QRect(0, 0, 28, 28), Hero(sheet));
    return icon;
}

// Left half: a window glyph on blue (minimise); right half: a cross on red (close).
QImage MinimiseClose() {
    QImage image = Blank(33, 15, Qt::black);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 16, 15), QColor(40, 80, 220));
    painter.fillRect(QRect(17, 0, 16, 15), QColor(220, 40, 40));
    painter.setPen(Qt::white);
    painter.drawRect(QRect(4, 3, 8, 8));
    // The fill is 9 pixels wide to match the 1-pixel outline drawn by drawRect(4, 3, 8, 8), which
    // covers x from 4 to 12.
    painter.fillRect(QRect(4, 3, 9, 2), Qt::white);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(21, 4, 28, 11);
    painter.drawLine(28, 4, 21, 11);
    return image;
}

// A pointing hand with its finger tip at the top-left corner, white with a black outline.
QImage PointingHand() {
    QImage image = Blank(32, 32, Qt::transparent);
    QPainter painter(&image);
    const QPolygonF hand({{0, 0},   {4, 1},   {6, 6},   {9, 11},  {13, 10}, {16, 12}, {19, 12},
                          {22, 14}, {25, 15}, {27, 18}, {27, 24}, {23, 30}, {13, 30}, {10, 26},
                          {5, 20},  {3, 17},  {6, 15},  {9, 17},  {4, 8},   {1, 3}});
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(hand);
    // Three short lines mark the gaps between the curled fingers.
    painter.drawLine(QPointF(13, 10), QPointF(14, 18));
    painter.drawLine(QPointF(19, 12), QPointF(19, 19));
    painter.drawLine(QPointF(25, 15), QPointF(24, 20));
    return image;
}

// The splash's version label lies at (314, 125) to (355, 142): the actors run below it.
QImage Splash(const QImage& sheet) {
    QImage image = Blank(400, 200, Qt::black);
    QPainter painter(&image);
    QRadialGradient glow(QPointF(200, 80), 220);
    glow.setColorAt(0.0, QColor(30, 50, 170));
    glow.setColorAt(1.0, Qt::black);
    painter.fillRect(image.rect(), glow);
    painter.setPen(QPen(kFrameLight, 3));
    painter.drawRoundedRect(QRectF(4, 4, 392, 192), 12, 12);
    DrawOutlinedText(painter, QRectF(0, 20, 400, 80), "Mazeling", TitleFont(56), kTitleYellow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 200, 160));
    // This draws 11 dots, at x = 70, 94, and so on up to 310.
    for (int x = 70; x < 330; x += 24) {
        painter.drawEllipse(QPointF(x, 166), 3, 3);
    }
    painter.drawImage(QPoint(40, 150), Hero(sheet));
    for (int n = 1; n <= 4; ++n) {
        // The ghosts stand at x = 226, 262, 298 and 334, all facing left toward the hero.
        painter.drawImage(QPoint(190 + 36 * n, 150), GhostSprite(sheet, n, 2));
    }
    return image;
}

QImage WindowIcon(const QImage& sheet) {
    QImage icon = Blank(64, 64, Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The ghost is drawn first, so the hero drawn after it overlaps it in front; both are scaled
    // from 32 to 44 pixels.
    painter.drawImage(QRect(20, 20, 44, 44), GhostSprite(sheet, 1, 2));
    painter.drawImage(QRect(0, 0, 44, 44), Hero(sheet));
    return icon;
}

}  // namespace

void WriteWindowPictures(const std::string& programFolder, const std::string& folder) {
    // This needs the bolmopics.bmp that WriteTileSheet writes, so WriteTileSheet must run first.
    const QImage sheet = LoadOrThrow(programFolder + "/bolmopics.bmp");
    const auto save = [&folder](const QImage& image, const char* name) {
        SaveImage(image, folder + "/" + name, "PNG");
    };
    save(WindowBackground(), "window.png");
    save(MenuBackdrop(programFolder, sheet), "backdrop.png");
    save(StatusStrip(), "stats.png");
    save(LifeIcon(sheet), "life.png");
    save(MinimiseClose(), "minclose.png");
    save(PointingHand(), "hand.png");
    save(Splash(sheet), "splash.png");
    save(WindowIcon(sheet), "icon.png");
}

}  // namespace mazeling::assetgen
