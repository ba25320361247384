// Twips to pixels at 96 dpi, 15 twips a pixel, and where labels and lines lie.
#include "form/control_rows.h"
#include "form/geometry.h"

#include <gtest/gtest.h>

namespace ionvale {
namespace {

// The row is in twips, while the caption's size and the expected place (left, top, width, height)
// are in pixels.
struct Placement {
    const char* tag;
    ControlRow row;
    Size caption;
    Rect place;
};

class PlaceOf : public ::testing::TestWithParam<Placement> {};

TEST_P(PlaceOf, FollowsTheTableAndLetsCaptionsGrowAboutTheirCentre) {
    EXPECT_EQ(placeOf(GetParam().row, GetParam().caption), GetParam().place);
}

using enum ControlKind;

// In the first row 1920, 960, 855 and 375 twips divided by 15 give 128, 64, 57 and 25. The title
// is 99 pixels wide at 104; a caption of 104 adds 5, of which 3 go to the left, so it starts at
// 101. The input caption is 19 high at 40; a caption of 22 adds 3, of which 2 go up, so it starts
// at 38. The credit label takes the caption's 200 as its width but stays 19 high although the
// caption measures 30.
INSTANTIATE_TEST_SUITE_P(
    Controls, PlaceOf,
    ::testing::Values(
        Placement{"an input at its tabled place",
                  {Control::v1, "v1", Input, 1920, 960, 855, 375, "", ""},
                  {},
                  {128, 64, 57, 25}},
        Placement{"an output ignores any caption size",
                  {Control::t4, "t4", Output, 10920, 8160, 1215, 375, "", ""},
                  {500, 90},
                  {728, 544, 81, 25}},
        Placement{"a picker keeps its whole height",
                  {Control::Element2, "Element2", Picker, 4200, 480, 1695, 1035, "", ""},
                  {},
                  {280, 32, 113, 69}},
        Placement{"a caption within the tabled size keeps it",
                  {Control::Label1, "Label1", Title, 1560, 120, 1485, 330, "", ""},
                  {90, 20},
                  {104, 8, 99, 22}},
        Placement{"a wider caption grows both ways, the odd pixel to the left",
                  {Control::Label1, "Label1", Title, 1560, 120, 1485, 330, "", ""},
                  {104, 22},
                  {101, 8, 104, 22}},
        Placement{"a taller caption grows up and down",
                  {Control::Label4, "Label4", InputCaption, 1920, 600, 825, 285, "", ""},
                  {40, 22},
                  {128, 38, 55, 22}},
        Placement{"a label that fits its caption takes the caption's width",
                  row::linkOfCaptionWidth(Control::Label36, CreditLabel, 4200, 5520, 285, "", ""),
                  {200, 30},
                  {280, 368, 200, 19}},
        Placement{"the hot area keeps its tabled rectangle",
                  {Control::Label58, "Label58", HotArea, 4200, 4680, 3855, 1815, "", ""},
                  {300, 200},
                  {280, 312, 257, 121}}),
    [](const auto& info) {
        std::string name = info.param.tag;
        // GoogleTest wants parameter names of letters, digits and underscores, so the blanks and
        // commas of the tags are replaced. The cast is needed because isalnum is undefined for a
        // negative char.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// Half the line's width is added on each side and at both ends. Line1 ends at 12360 twips, 824
// pixels: 4 wide, it starts at -2, is 824 + 4 = 828 long, and its top lies at 112 - 2 = 110.
TEST(LineRect, CentresTheLinesWidthOnItsCoordinatesAndRunsPastItsEnds) {
    // Line1, 4 pixels at y = 1680 twips = 112 pixels, across the window.
    EXPECT_EQ(lineRect({"Line1", 0, 1680, 12360, 1680, 4}), (Rect{-2, 110, 828, 4}));
    // Line7, 4 pixels at x = 4080 twips = 272 pixels, from top to bottom.
    EXPECT_EQ(lineRect({"Line7", 4080, 0, 4080, 8640, 4}), (Rect{270, -2, 4, 580}));
    // Line10 frames the top, 6 pixels wide: half of it lies inside the window.
    EXPECT_EQ(lineRect({"Line10", 0, 0, 12360, 0, 6}), (Rect{-3, -3, 830, 6}));
    // Drawn from either end, a line lies in the same place.
    EXPECT_EQ(lineRect({"Line2", 2040, 2760, 2040, 1680, 4}),
              lineRect({"Line2", 2040, 1680, 2040, 2760, 4}));
}

// The values are whole multiples of 15, so no rounding is tested here. The last one is the height
// of 25 pixels that the fields above also have.
TEST(PixelsOf, TakesFifteenTwipsAPixel) {
    EXPECT_EQ(pixelsOf(15), 1);
    EXPECT_EQ(pixelsOf(12375), 825);
    EXPECT_EQ(pixelsOf(8655), 577);
    EXPECT_EQ(pixelsOf(fieldHeightTwips), 25);
}

} // namespace
} // namespace ionvale
