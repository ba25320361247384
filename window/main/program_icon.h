// The program's icon on its window, in the two sizes the title bar and the task bar use.
#pragma once

#include <QIcon>

namespace ionvale {

// Built from the icon's raw pixels, compiled into the program: decoding the PNG icons would load
// every image-format plugin Qt has (and libjpeg), because Qt asks each whether it reads PNG.
QIcon programIcon();

} // namespace ionvale
