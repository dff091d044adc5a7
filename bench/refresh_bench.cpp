#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "app/windows/picture_view.h"
#include "engine/board.h"
#include "tests/support/headless_driver.h"

namespace mazeling {
namespace {

// The refresh at the end of every frame: the play area's 448 x 496 image converted and painted
// into its widget at once, as the game window binds it, on the offscreen platform.
void BM_RefreshPlayArea(benchmark::State& state) {
    testing::HeadlessDriver d;
    d.Key(VK_RETURN);  // the first level drawn, with its actors
    QWidget window;
    window.resize(460, 604);
    PictureBox& area = d.g.frmBolmo.pctScreen;
    PictureView view(area, &window);
    view.setGeometry(4, 72, 448, 495);
    area.OnRefresh = [&view] { view.repaint(); };
    window.show();
    QApplication::processEvents();  // the window is exposed, so every repaint really paints
    for (auto _ : state) {
        area.Refresh();
    }
}
BENCHMARK(BM_RefreshPlayArea);

}  // namespace
}  // namespace mazeling
