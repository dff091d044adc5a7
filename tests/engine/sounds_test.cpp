/*
 * Checks how sound names become files. PlaySound hands the sound service the program folder, the
 * name and ".wav", with the sync flag unchanged. FindSoundFile resolves each name the game plays
 * to a generated file: Fruiteat maps to the lowercase fruiteat file, and the other names keep
 * their spelling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sounds.h"
#include "platform/sound_file.h"
#include "tests/support/test_game.h"

namespace mazeling {
namespace {

using testing::PlayedSound;
using testing::TestGame;

TEST(Sounds, PlaySoundNamesTheFileInTheProgramFolder) {
    TestGame t;
    t.game.AppPath = "/opt/mazeling";
    PlaySound(t.game, "killed", SND_SYNC);
    PlaySound(t.game, "Fruiteat", SND_ASYNC);
    const std::vector<PlayedSound> expected = {{"/opt/mazeling/killed.wav", SND_SYNC},
                                               {"/opt/mazeling/Fruiteat.wav", SND_ASYNC}};
    EXPECT_EQ(t.sound.played, expected);
}

TEST(Sounds, EverySoundOfTheGameHasAGeneratedFile) {
    TestGame t;
    struct Case {
        std::string name;
        std::string file;
    };
    const Case cases[] = {
        {"eatpill", "eatpill"},     {"Bloc", "Bloc"},     {"fruiteat", "fruiteat"},
        {"ghosteat", "ghosteat"},   {"killed", "killed"}, {"Fruiteat", "fruiteat"},
        {"extralife", "extralife"}, {"b", "b"},           {"startMusic", "startMusic"},
    };
    for (const Case& c : cases) {
        // The name is streamed into the failure message so a miss names the sound.
        EXPECT_EQ(FindSoundFile(t.game.AppPath + "/" + c.name + ".wav"),
                  t.game.AppPath + "/" + c.file + ".wav")
            << c.name;
    }
}

}  // namespace
}  // namespace mazeling
