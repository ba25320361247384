#include "window/font_warm_up.h"

#if IONVALE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <system_error>
#endif

namespace ionvale {

#if IONVALE_FONTCONFIG
// FcInit loads the default configuration that Qt's font database then asks for. Where no thread
// can be made, Qt loads it itself, as it would without the warm-up.
FontWarmUp::FontWarmUp() {
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
}
#else
FontWarmUp::FontWarmUp() = default;
#endif

} // namespace ionvale
