#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/upper_case.h"

namespace mazeling {
namespace {

TEST(UpperCase, CapitalisesAsciiAndTheAccentedLettersOfWesternNames) {
    const std::pair<std::string, std::string> cases[] = {
        {"ab zy", "AB ZY"},
        {"Bo-9!", "BO-9!"},
        {"jo\u00e3o", "JO\u00c3O"},                                            // joão
        {"\u00e0\u00e7\u00e9\u00f1\u00fe", "\u00c0\u00c7\u00c9\u00d1\u00de"},  // àçéñþ
        {"\u00c9\u00c3", "\u00c9\u00c3"},                                      // capitals stay
        {"\u00f7\u00df\u00ff", "\u00f7\u00df\u00ff"},  // ÷ ß ÿ have no capital in Latin-1
        {"\u20ac\u0161", "\u20ac\u0161"},              // € š: outside Latin-1, as they are
        {"\xc3", "\xc3"},                              // a cut-off character is kept
        {"", ""},
    };
    for (const auto& [text, upper] : cases) {
        EXPECT_EQ(UpperCase(text), upper) << text;
    }
}

}  // namespace
}  // namespace mazeling
