/*
 * Gives a gmock matcher that compares two Surfaces size first, then pixel by pixel. PrintTo keeps
 * failure messages to the picture's size, and ColourText formats the colours in the explanation.
 */
#include "tests/support/same_picture.h"

#include <cstdio>
#include <string>
#include <utility>

namespace mazeling {

void PrintTo(const Surface& picture, std::ostream* out) {
    *out << picture.Width() << "x" << picture.Height() << " picture";
}

namespace testing {

namespace {

std::string ColourText(Pixel pixel) {
    char text[16];
    // Prints at least six uppercase hex digits, zero-padded; a pixel above 24 bits prints more
    // digits.
    std::snprintf(text, sizeof text, "#%06X", unsigned(pixel));
    return text;
}

class SamePictureMatcher : public ::testing::MatcherInterface<const Surface&> {
public:
    explicit SamePictureMatcher(Surface expected) : expected_(std::move(expected)) {}

    bool MatchAndExplain(const Surface& actual,
                         ::testing::MatchResultListener* listener) const override {
        // Sizes are checked before any pixel is read, so At is only called within both pictures.
        if (actual.Width() != expected_.Width() || actual.Height() != expected_.Height()) {
            *listener << "which has another size";
            return false;
        }
        int differing = 0;
        for (int y = 0; y < actual.Height(); ++y) {
            for (int x = 0; x < actual.Width(); ++x) {
                if (actual.At(x, y) == expected_.At(x, y)) {
                    continue;
                }
                // The post-increment describes only the first differing pixel in row order, while
                // every one is still counted.
                if (differing++ == 0) {
                    *listener << "whose pixel (" << x << ", " << y << ") is "
                              << ColourText(actual.At(x, y)) << " where "
                              << ColourText(expected_.At(x, y)) << " is expected";
                }
            }
        }
        // With three differing pixels the message reads "whose pixel (x, y) is #... where #... is
        // expected; 3 pixels differ".
        if (differing > 0) {
            *listener << "; " << differing << " pixels differ";
        }
        return differing == 0;
    }

    void DescribeTo(std::ostream* out) const override {
        *out << "has the pixels of the expected ";
        PrintTo(expected_, out);
    }

    void DescribeNegationTo(std::ostream* out) const override {
        *out << "differs from the expected ";
        PrintTo(expected_, out);
    }

private:
    Surface expected_;
};

}  // namespace

::testing::Matcher<const Surface&> SamePicture(Surface expected) {
    // MakeMatcher takes ownership of the matcher created here.
    return ::testing::MakeMatcher(new SamePictureMatcher(std::move(expected)));
}

}  // namespace testing
}  // namespace mazeling
