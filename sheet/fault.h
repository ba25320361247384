// The one kind of error of the worksheet's arithmetic and conversions. A handler that meets one
// ends there, keeping every write it made, and the user is told nothing (see fault_abort.h).
#pragma once

#include <exception>

namespace ionvale {

struct Fault : std::exception {
    enum class Kind {
        DivisionByZero,   // x / 0 with x != 0
        InvalidOperation, // 0 / 0
        Overflow,         // a result or a parsed number beyond the range of a double
        NotANumber,       // the strict value of a text that is not one number
        TooDeep,          // a change reaction nested deeper than the sheet allows
    };

    explicit Fault(Kind kind) : kind(kind) {}
    const char* what() const noexcept override;

    Kind kind;
};

} // namespace ionvale
