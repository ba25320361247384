#include "window/main/screen_fit.h"

#include <algorithm>

namespace ionvale {

QSize fittedClientSize(QSize form, QMargins frame, QRect available, int scrollBar) {
    const QSize free(std::max(1, available.width() - frame.left() - frame.right()),
                     std::max(1, available.height() - frame.top() - frame.bottom()));
    if (form.width() <= free.width() && form.height() <= free.height())
        return form;
    // A bar across one side takes room from the other, which may then need a bar of its own.
    bool scrollsAcross = form.width() > free.width();
    const bool scrollsDown = form.height() + (scrollsAcross ? scrollBar : 0) > free.height();
    scrollsAcross = form.width() + (scrollsDown ? scrollBar : 0) > free.width();
    return {std::min(free.width(), form.width() + (scrollsDown ? scrollBar : 0)),
            std::min(free.height(), form.height() + (scrollsAcross ? scrollBar : 0))};
}

namespace {

// How far to move [low, high] to lie in [from, to], the low end first where it cannot.
int shiftInto(int low, int high, int from, int to) {
    int shift = 0;
    if (high > to)
        shift = to - high;
    if (low + shift < from)
        shift = from - low;
    return shift;
}

} // namespace

QRect keptInside(QRect client, QMargins frame, QRect available) {
    const QRect framed = client.marginsAdded(frame);
    return client.translated(
        shiftInto(framed.left(), framed.right(), available.left(), available.right()),
        shiftInto(framed.top(), framed.bottom(), available.top(), available.bottom()));
}

} // namespace ionvale
