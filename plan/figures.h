// How the plan's figures read: to six significant digits with '.' as the point whatever the
// locale, and a time also as h:mm:ss.
#pragma once

#include <optional>
#include <string>

namespace ionvale::plan {

// A finite value to six significant digits ("3600", "0.0123457", "1.5e+20").
std::string figureText(double value);

// The six-digit figure where it reads back as exactly this value ("60", "0.36", "1e-05"); none
// where the value needs more digits (100 / 6.4516 = 15.500031000062...), or is not finite.
std::optional<std::string> exactFigureText(double value);

// Seconds rounded to the whole second as h:mm:ss ("1:02:03", "250:00:00"); none from 10^15 s up,
// where whole seconds are no longer exact in a double.
std::optional<std::string> clockText(double seconds);

} // namespace ionvale::plan
