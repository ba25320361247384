// The constants of the calculation, each named for what it converts.
#pragma once

#include "sheet/checked.h"

namespace ionvale::units {

inline constexpr Checked faraday{96500};    // coulombs per mole of electrons
inline constexpr Checked percent{100};      // a weight % per unit of weight fraction
inline constexpr Checked wholeDeposit{100}; // the weight % of an element that is all the deposit
inline constexpr Checked cm2PerDm2{100};    // area: square centimetres per square decimetre
inline constexpr Checked secondsPerHour{3600};
// Thickness takes the weight % as it stands: 10^4 microns per centimetre over the 100 of the %.
inline constexpr Checked micronsPerCmOverPercent{100};

} // namespace ionvale::units
