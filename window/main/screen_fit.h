// Whether the window fits on its screen. At a large scale on a small screen (175 % on 1920 x 1080)
// the fixed-size form with its frame can be taller than the area the task bar leaves free; there
// it is shown in a scroll area inside a window that fits.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace ionvale {

// The client size of the window that shows a form of size `form`, in a frame of `frame`, on a
// screen whose free area is `available` (all in the same, device-independent, pixels): the form's
// own size where the framed form fits; otherwise the form with room for the scroll bars (each
// `scrollBar` thick) that it needs, as far as the free area holds it.
QSize fittedClientSize(QSize form, QMargins frame, QRect available, int scrollBar);

// The client rectangle `client` moved as little as keeps its frame in the free area: the title
// bar of a window centred by its client may otherwise lie above the screen's top.
QRect keptInside(QRect client, QMargins frame, QRect available);

} // namespace ionvale
