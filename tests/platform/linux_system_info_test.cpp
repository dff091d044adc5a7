/*
 * Checks how kernel release strings pack into an integer, and how the numeric locale name and its
 * decimal separator are chosen.
 */
#include "platform/linux_system_info.h"

#include <gtest/gtest.h>

namespace mazeling {
namespace {

// Major fills the low byte and minor the next, each capped at 0xFF: "300.2" packs to 0x02FF and
// "3.999" to 0xFF03; text without a number packs to 0.
TEST(KernelRelease, PacksMajorLowAndMinorNext) {
    const struct {
        const char* release;
        uint32_t packed;
    } cases[] = {
        {"6.1.0-13-amd64", 0x0106},
        {"5.15.0-91-generic", 0x0F05},
        {"4.9", 0x0904},
        {"5", 0x0005},
        {"300.2", 0x02FF},
        {"3.999", 0xFF03},
        {"", 0},
        {"abc", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PackKernelRelease(c.release), c.packed) << c.release;
    }
}

// The first argument that is neither null nor empty wins; with none, the result is "C".
TEST(NumberLocale, FollowsTheUsualPrecedence) {
    EXPECT_EQ(NumericLocaleName("de_DE", "fr_FR", "en_US"), "de_DE");
    EXPECT_EQ(NumericLocaleName("", "fr_FR", "en_US"), "fr_FR");
    EXPECT_EQ(NumericLocaleName(nullptr, nullptr, "pt_BR.UTF-8"), "pt_BR.UTF-8");
    EXPECT_EQ(NumericLocaleName(nullptr, "", nullptr), "C");
}

TEST(NumberLocale, FallsBackToAPointWithoutTheLocale) {
    EXPECT_EQ(DecimalSeparatorOf("C"), '.');
    EXPECT_EQ(DecimalSeparatorOf("xx_NOWHERE.UTF-8"), '.');
}

}  // namespace
}  // namespace mazeling
