// Any bytes as a field text, and any eight bytes as a double: the conversions never crash, every
// number text reads back to itself, and round6 is idempotent.
#include "sheet/numeric_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace ionvale;

namespace {

void check(bool holds) {
    if (!holds)
        std::abort();
}

template <class Convert>
bool tryConvert(Convert convert, std::string_view text, double& value) {
    try {
        value = convert(text);
        return true;
    } catch (const Fault&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    double leading = 0, strict = 0;
    const bool leadingRead = tryConvert(leadingValue, text, leading);
    const bool strictRead = tryConvert(strictValue, text, strict);
    check(!leadingRead || std::isfinite(leading));
    // A text that is one whole number reads as that number both ways.
    if (strictRead)
        check(leadingRead && leading == strict);

    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        if (std::isfinite(value)) {
            const std::string shown = numberText(value);
            check(numberText(leadingValue(shown)) == shown);
            check(numberText(strictValue(shown)) == shown);
            const double rounded = round6(value);
            check(std::isfinite(rounded) && round6(rounded) == rounded);
            const double ulp = std::nextafter(std::fabs(value), INFINITY) - std::fabs(value);
            check(std::fabs(rounded - value) <= 5e-7 + 2 * ulp);
        }
    }
    return 0;
}
