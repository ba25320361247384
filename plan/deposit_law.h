// Faraday's law for a deposit of up to three elements, as the sheet applies it (96500 C per mole
// of electrons): W = CE·Q / (F·Σ f·n/M), and the mean thickness W·Σ(f/ρ) / A. Every step is
// checked arithmetic, so a result beyond the range of a double throws Fault instead of showing inf.
#pragma once

#include "sheet/checked.h"

#include <optional>
#include <span>

namespace ionvale::plan {

struct Constituent {
    double atomicWeight;           // g/mol
    double valency;                // electrons per atom
    double fraction;               // weight % / 100
    std::optional<double> density; // g/cm³; none where the element table has none
};

// What the deposit's make-up contributes to the law.
struct Composition {
    Checked equivalentsPerGram;           // Σ f·n/M: moles of electrons per gram of deposit
    std::optional<Checked> volumePerGram; // Σ f/ρ in cm³/g; none if an element has no density
};

Composition compositionOf(std::span<const Constituent> constituents);

// Charge in C, efficiency as a fraction, weight in g, area in cm², thickness in µm.
Checked weightFromCharge(const Composition& deposit, Checked charge, Checked efficiency);
Checked chargeForWeight(const Composition& deposit, Checked weight, Checked efficiency);
Checked thicknessOf(Checked volumePerGram, Checked weight, Checked area);
Checked weightForThickness(Checked volumePerGram, Checked thickness, Checked area);

} // namespace ionvale::plan
