#include "window/font_warm_up.h"

#if IONVALE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace ionvale {

#if IONVALE_FONTCONFIG
// FcInit loads the default configuration that Qt's font database then asks for.
FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) {}
#else
FontWarmUp::FontWarmUp() = default;
#endif

} // namespace ionvale
