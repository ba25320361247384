// Every handler (a command, a change reaction, a selection reaction) runs under its own fault
// abort: the first Fault ends that handler at once and silently, keeping every write it made.
#pragma once

#include "sheet/fault.h"

namespace ionvale {

template <class Handler>
void underFaultAbort(Handler&& handler) {
    try {
        handler();
    } catch (const Fault&) {
        // A fault is the handler's normal way to stop; nothing is reported.
    }
}

} // namespace ionvale
