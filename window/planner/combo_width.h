// The width of a combo box from one measuring of its rows: Qt measures every row's text to size a
// box, for its size and again for its minimum size, before it is first shown, which for the
// planner's three boxes of over a hundred element names each is much of what opening it costs.
#pragma once

class QComboBox;

namespace ionvale {

// Sizes the box as wide as its widest row, in whole characters: Qt counts a box's minimum contents
// length in widths of an "X", and a box sized so measures none of its rows again. Only the rows
// that come near the widest by their characters' advances are laid out, once for every box that
// holds the same rows in the same font. Called once the box holds its rows; rows added later are
// not measured.
void sizeByWidestRow(QComboBox* box);

} // namespace ionvale
