// Every handler (a command, a change reaction, a selection reaction) runs under its own fault
// abort: the first Fault ends that handler at once, keeping every write it made. The abort says
// that it happened, with the fault's kind; the window then tells the user nothing, as a fault is
// the handler's normal way to stop, while a caller that reports its runs (ionvale-batch) says so.
#pragma once

#include "sheet/fault.h"

#include <optional>

namespace ionvale {

// The kind of the fault that ended the handler, or nothing where it ran to its end.
template <class Handler>
std::optional<Fault::Kind> underFaultAbort(Handler&& handler) {
    try {
        handler();
    } catch (const Fault& fault) {
        return fault.kind;
    }
    return std::nullopt;
}

} // namespace ionvale
