// Replays a scripted game on layout 1 and compares a digest of the whole game state every 250
// steps with tests/engine/data/replay_layout1.txt. Any change of behaviour shows as the first
// differing checkpoint.
//
// When a change of behaviour is intended, regenerate the file on purpose and commit it on its
// own, saying why:
//   MAZELING_REGENERATE_REPLAY=1 build-<name>/tests/engine_tests --gtest_filter='Replay.*'

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/actors.h"
#include "engine/board.h"
#include "engine/ghosts.h"
#include "engine/hero.h"
#include "engine/sprites.h"
#include "tests/support/test_game.h"

namespace mazeling {
namespace {

// Twenty-four checkpoints result, one at every 250th of the 6000 steps, and the stored file must
// hold exactly that many lines.
constexpr int kSteps = 6000;
constexpr int kCheckpointEvery = 250;
// Steps are grouped into blocks of this many, each with one arrow: steps 1 to 23 fall in block 0,
// steps 24 to 47 in block 1, and so on.
constexpr int kStepsPerKey = 24;
constexpr int kArrows[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT};

// The walk below eats a power pill, three ghosts that come back to life, crosses the side
// tunnel and loses nine lives.
constexpr uint32_t kWalk = 117;

// The arrow held during a block of steps: a fixed pseudo-random walk.
int ScriptedKey(int step) {
    // The key depends only on the block index and kWalk, so every run presses the same arrows.
    // Changing either constant or these multipliers alters the whole walk and every stored digest.
    uint32_t x = uint32_t(step / kStepsPerKey) * 747796405u + kWalk * 2891336453u;
    x = ((x >> ((x >> 28) + 4)) ^ x) * 277803737u;
    return kArrows[((x >> 22) ^ x) % 4];
}

std::filesystem::path DigestFile() {
    // Built from this source file's compile-time path, so the data file is looked for beside the
    // source.
    return std::filesystem::path(__FILE__).parent_path() / "data" / "replay_layout1.txt";
}

// A fixed pattern in place of every picture, so the replay follows the game's drawing without
// depending on how the artwork looks.
Surface Pattern(int width, int height, uint32_t salt) {
    // Each pixel mixes its x, its y and the salt, so neighbouring pixels differ and the salt tells
    // pictures apart.
    Surface surface(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            surface.Set(x, y, (uint32_t(x) * 2654435761u) ^ (uint32_t(y) * 40503u) ^ salt);
        }
    }
    return surface;
}

class PatternPictures : public PictureLoader {
public:
    // Every requested name gets the same 448 x 496 pattern, so any picture the game loads is fixed
    // whatever its name.
    Surface LoadPicture(const std::string&) override { return Pattern(448, 496, 0x5a5a5a5au); }
};

// FNV-1a over every value fed to it.
class Digest {
public:
    void Add(int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            // Bytes go in lowest first, each XORed into the hash and then multiplied by the 64-bit
            // FNV prime, so the result does not depend on the host's byte order.
            hash_ = (hash_ ^ uint64_t((value >> (8 * byte)) & 0xff)) * 0x100000001b3ull;
        }
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

void AddState(Digest& d, const PlayerState& s) {
    // The order of these fields is part of the digest: reordering, adding or removing one changes
    // every checkpoint and means regenerating the data file.
    for (int64_t v : {int64_t(s.BonusShown.Raw()),
                      int64_t(s.BonusGone.Raw()),
                      int64_t(s.HeroDied.Raw()),
                      int64_t(s.AteDot.Raw()),
                      int64_t(s.FirstReady.Raw()),
                      int64_t(s.Score),
                      int64_t(s.FrameCount),
                      int64_t(s.HeroX),
                      int64_t(s.HeroY),
                      int64_t(s.Lives),
                      int64_t(s.HeroDir),
                      int64_t(s.HeroSubStep),
                      int64_t(s.HeroSpeed),
                      int64_t(s.Level),
                      int64_t(s.GhostsEaten),
                      int64_t(s.DotsLeft),
                      int64_t(s.AnimFrame),
                      int64_t(s.AnimStep),
                      int64_t(s.AnimDelay),
                      int64_t(s.FrightTime)}) {
        d.Add(v);
    }
}

void AddGhost(Digest& d, const Ghost& ghost) {
    for (int64_t v : {ghost.Outside.Raw(), ghost.Eaten.Raw(), ghost.EyesTurns, ghost.X, ghost.Y,
                      ghost.Dir, ghost.SubStep, ghost.HouseCount, ghost.Speed, ghost.SlowToggle,
                      ghost.Waiting.Raw(), ghost.EatOrder, ghost.Immune.Raw()}) {
        d.Add(v);
    }
}

uint64_t DigestOf(const Game& g) {
    Digest d;
    AddState(d, g.State);
    // Ghost entries 1 to 4 are hashed; entry 0 of Ghosts is skipped, while the Sprites loop below
    // includes slot 0.
    for (int i = 1; i <= 4; ++i) {
        AddGhost(d, g.Ghosts[i]);
    }
    for (int i = 0; i <= 4; ++i) {
        const Sprite& s = g.Sprites[i];
        for (int64_t v : {s.OldX, s.OldY, s.NewX, s.NewY, s.SrcX, s.SrcY}) {
            d.Add(v);
        }
    }
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            const MazeCell& cell = g.Maze(c, r);
            for (int64_t v : {cell.Junction.Raw(), cell.CanUp.Raw(), cell.CanDown.Raw(),
                              cell.CanLeft.Raw(), cell.CanRight.Raw(), cell.Content}) {
                d.Add(v);
            }
        }
    }
    for (int64_t v : {int64_t(g.EatCounter), int64_t(g.FrightStep), int64_t(g.PointsTimer),
                      int64_t(g.HiScore), int64_t(g.FrightFull),
                      int64_t(g.frmBolmo.Picture1.Visible), int64_t(g.frmBolmo.Picture2.Width)}) {
        d.Add(v);
    }
    // Every pixel of the play screen is hashed, so a change in what is drawn or erased shows even
    // when positions and scores match.
    for (Pixel p : g.frmBolmo.pctScreen.Image.Pixels()) {
        d.Add(p);
    }
    return d.Value();
}

std::string Checkpoint(int step, int deaths, const Game& g) {
    const PlayerState& s = g.State;
    std::ostringstream line;
    // The readable fields come first, so a mismatch shows at a glance whether the hero, score,
    // dots, fright time or deaths diverged; the hex digest catches the rest.
    line << "step " << step << " hero " << s.HeroX << "," << s.HeroY << " score " << s.Score
         << " dots " << s.DotsLeft << " fright " << s.FrightTime << " deaths " << deaths
         << " digest " << std::hex << DigestOf(g);
    return line.str();
}

// The engine's part of a play step, with a new life after every catch.
std::vector<std::string> PlayScriptedGame(testing::TestGame& t, Game& g) {
    std::vector<std::string> checkpoints;
    int deaths = 0;
    int held = 0;
    for (int step = 1; step <= kSteps; ++step) {
        // The clock advances a fixed 0.0625 seconds per step, so anything the engine times from it
        // repeats exactly between runs.
        t.clock.seconds = 43200.0f + float(step) * 0.0625f;
        const int key = ScriptedKey(step);
        // Keys change only when the scripted arrow changes, and releasing all of them first leaves
        // exactly one arrow held.
        if (key != held) {
            t.keys.ReleaseAll();
            t.keys.Press(key);
            held = key;
        }
        // The same order runs every step: move, resolve collisions, then erase and redraw.
        // Reordering these calls changes the digests.
        MoveHero(g);
        MoveGhosts(g);
        CheckCollisions(g);
        EraseActors(g);
        DrawActors(g);
        // The flag is cleared here so the same catch is not counted again on the next step, and
        // ResetActors puts the actors back for the next life.
        if (g.State.HeroDied) {
            ++deaths;
            g.State.HeroDied = false;
            ResetActors(g);
        }
        if (step % kCheckpointEvery == 0) {
            checkpoints.push_back(Checkpoint(step, deaths, g));
        }
    }
    return checkpoints;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(Replay, AScriptedGameOnLayoutOneReproducesItsStoredDigests) {
    testing::TestGame t;
    PatternPictures pictures;
    Services services{t.clock,   t.random,   t.keys,   t.sound, pictures,
                      t.profile, t.registry, t.system, t.screen};
    Game g(services);
    g.AppPath = t.game.AppPath;
    g.MazeCount = 20;
    FillTables(g);
    g.frmBolmo.pctTiles.SetPicture(Pattern(256, 352, 0x00ff00ffu));
    // An empty back buffer 32 wide and 192 tall, with room for six 32 x 32 blocks stacked one per
    // slot.
    g.frmBolmo.pctBack.SetPicture(Surface(32, 192));
    g.State.Level = 1;
    g.State.Lives = 3;
    g.HiScore = 10000;
    g.BaseSpeed = 1;
    g.SpeedCalibrated = true;
    BuildMaze(g);
    ResetActors(g);

    const std::vector<std::string> checkpoints = PlayScriptedGame(t, g);
    // Only the exact value 1 rewrites the file. The test then skips instead of passing, so a
    // regenerating run is not reported as a check.
    const char* regenerate = std::getenv("MAZELING_REGENERATE_REPLAY");
    if (regenerate != nullptr && std::string(regenerate) == "1") {
        std::ofstream out(DigestFile());
        for (const std::string& line : checkpoints) {
            out << line << "\n";
        }
        GTEST_SKIP() << "rewrote " << DigestFile();
    }
    const std::vector<std::string> stored = ReadLines(DigestFile());
    // Sizes are asserted first so the loop below stays inside both vectors; a missing file reads
    // as no lines and fails here.
    ASSERT_EQ(stored.size(), checkpoints.size()) << "missing or short " << DigestFile();
    for (std::size_t n = 0; n < stored.size(); ++n) {
        // ASSERT stops at the first mismatch, which is the first checkpoint where behaviour
        // changed.
        ASSERT_EQ(checkpoints[n], stored[n]) << "first differing checkpoint";
    }
}

}  // namespace
}  // namespace mazeling
