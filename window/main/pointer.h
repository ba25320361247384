// The program's own mouse pointer, shown over the element pickers and the three scrolling labels.
#pragma once

#include <QCursor>

namespace ionvale {

// Painted at start-up rather than loaded: a few polygons cost less than decoding an image.
QCursor customPointer();

} // namespace ionvale
