/*
 * Reduces a deposit to two sums per gram in compositionOf(), which the formulas below take in: one
 * pair turns charge into weight and back, the other weight into thickness and back. The thickness
 * pair needs a volumePerGram, so a caller must first see that there is one.
 */
#include "plan/deposit_law.h"

#include "sheet/units.h"

namespace ionvale::plan {

namespace {

// Thickness in µm from a volume in cm³ over an area in cm²: 10⁴ µm per cm.
constexpr Checked micronsPerCentimetre{1e4};

} // namespace

Composition compositionOf(std::span<const Constituent> constituents) {
    Composition deposit{Checked{0}, Checked{0}};
    for (const Constituent& k : constituents) {
        const Checked fraction{k.fraction};
        deposit.equivalentsPerGram =
            deposit.equivalentsPerGram + fraction * Checked{k.valency} / Checked{k.atomicWeight};
        // Once reset it stays empty, so a single element without density leaves the whole deposit
        // without a volume.
        if (deposit.volumePerGram && k.density)
            deposit.volumePerGram = *deposit.volumePerGram + fraction / Checked{*k.density};
        else
            deposit.volumePerGram.reset();
    }
    return deposit;
}

// With 0.05 equivalents per gram, 9650 C at efficiency 1 give 9650 / (96500 · 0.05) = 2 g.
Checked weightFromCharge(const Composition& deposit, Checked charge, Checked efficiency) {
    return efficiency * charge / (units::faraday * deposit.equivalentsPerGram);
}

Checked chargeForWeight(const Composition& deposit, Checked weight, Checked efficiency) {
    return weight * units::faraday * deposit.equivalentsPerGram / efficiency;
}

Checked thicknessOf(Checked volumePerGram, Checked weight, Checked area) {
    return weight * volumePerGram * micronsPerCentimetre / area;
}

Checked weightForThickness(Checked volumePerGram, Checked thickness, Checked area) {
    return thickness * area / (volumePerGram * micronsPerCentimetre);
}

} // namespace ionvale::plan
