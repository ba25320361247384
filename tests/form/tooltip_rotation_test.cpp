// The scrolling tooltip: one character from the front to the end per move of the pointer.
#include "form/tooltip_rotation.h"

#include <gtest/gtest.h>

namespace ionvale {
namespace {

TEST(RotatedLeft, MovesTheFirstCharacterToTheEnd) {
    EXPECT_EQ(rotatedLeft(u"abcd"), u"bcda");
    EXPECT_EQ(rotatedLeft(u" ab"), u"ab ");
}

TEST(RotatedLeft, ComesBackAfterOneRotationPerCharacter) {
    const std::u16string start = u"Mail : x@example.org    ";
    std::u16string text = start;
    for (std::size_t move = 1; move <= start.size(); ++move) {
        text = rotatedLeft(text);
        EXPECT_EQ(text == start, move == start.size()) << move;
    }
}

TEST(RotatedLeft, LeavesEmptyAndOneCharacterTextsAsTheyAre) {
    EXPECT_EQ(rotatedLeft(u""), u"");
    EXPECT_EQ(rotatedLeft(u"x"), u"x");
}

TEST(RotatedLeft, MovesACharacterBeyondTheBasicPlaneWhole) {
    // U+1F600 is the surrogate pair D83D DE00.
    EXPECT_EQ(rotatedLeft(u"\U0001F600ab"), u"ab\U0001F600");
    EXPECT_EQ(rotatedLeft(u"\U0001F600"), u"\U0001F600");
}

} // namespace
} // namespace ionvale
