/*
 * Turns the texts of a request into a plan with its issues. evaluate() reads the inputs through a
 * Reader, which files each problem in the result's own issue list, and readDeposit() does so for
 * the element rows. Only if nothing blocks does it compute, with the formulas of the deposit law
 * in checked arithmetic, and noteUnusual() then adds warnings to the finished figures.
 * acrossDimensions() stands apart: it converts a single figure between current and current
 * density, or thickness and weight, and gives its reason in a string instead of an issue.
 */
#include "plan/plan.h"

#include "plan/deposit_law.h"
#include "plan/quantity_memory.h"
#include "sheet/element_table.h"
#include "sheet/fault.h"
#include "sheet/numeric_text.h"
#include "sheet/units.h"

#include <algorithm>
#include <cmath>

namespace ionvale::plan {

using units::cm2PerDm2;

namespace {

// Compared as whole strings by isGas(), so a name must be spelled as in the element table.
constexpr std::string_view gases[] = {"Hydrogen", "Helium", "Nitrogen", "Oxygen",
                                      "Fluorine", "Neon",   "Chlorine", "Argon",
                                      "Krypton",  "Xenon",  "Radon"};

// The inputs of element row k.
struct RowInputs {
    Input element, valency, percent;
};
// Index k means the same row here, in PlanRequest::elements and in Deposit::fractions; the three
// must keep one order.
constexpr RowInputs rowInputs[] = {
    {Input::Element1, Input::Valency1, Input::Percent1},
    {Input::Element2, Input::Valency2, Input::Percent2},
    {Input::Element3, Input::Valency3, Input::Percent3},
};

// The highest valency an element shows in a bath (osmium and xenon reach 8).
constexpr double highestValency = 8;

// Files issues in a list it does not own, which must outlive it. A failed read returns nothing
// instead of throwing, so the caller can go on and gather the problems of the other inputs too.
class Reader {
public:
    explicit Reader(std::vector<Issue>& issues) : issues_(issues) {}

    // A positive number, or nothing with the reason at its input.
    std::optional<double> positive(std::string_view text, Input input) {
        const std::optional<double> value = number(text, input);
        if (value && *value <= 0) {
            // "-2" is negative; "1e-400", where it reads as 0, has a non-zero digit and is too
            // small; "0.00" is a real zero.
            block(input, *value < 0              ? "must not be negative"
                         : hasNonZeroDigit(text) ? "is too small"
                                                 : "must be greater than 0");
            return std::nullopt;
        }
        return value;
    }

    // A blocking issue goes with a result that has no plan; a warning lets the plan through.
    void block(Input input, std::string text) { issues_.push_back({input, true, std::move(text)}); }
    void warn(Input input, std::string text) { issues_.push_back({input, false, std::move(text)}); }

private:
    std::optional<double> number(std::string_view text, Input input) {
        // Spaces and tabs alone count as missing, not as a malformed number.
        if (text.find_first_not_of(" \t") == std::string_view::npos) {
            block(input, "is required");
            return std::nullopt;
        }
        try {
            return strictValue(text);
        } catch (const Fault& fault) {
            block(input, fault.kind == Fault::Kind::Overflow ? "is too large"
                                                             : "is not a number (use . as the "
                                                               "decimal point)");
            return std::nullopt;
        }
    }

    // A text that reads as 0 although it is no zero: a number below the range of a double.
    static bool hasNonZeroDigit(std::string_view text) {
        // The exponent is cut off first: the 5 in "0e5" does not make the number non-zero. Without
        // an exponent the whole text is searched.
        const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
        return mantissa.find_first_of("123456789") != std::string_view::npos;
    }

    std::vector<Issue>& issues_;
};

// Rounded as in the check against 100, so the message shows the sum that was compared.
std::string percentText(double value) {
    return numberText(round6(value));
}

// With rows 1 and 3 filled, constituents has two entries with no gap between them, while fractions
// still has three, the middle one 0.
struct Deposit {
    std::vector<Constituent> constituents;
    std::array<double, 3> fractions{}; // by row, 0 where there is no element
};

// Goes on after a bad row, so that one call reports the problems of the others too, and returns a
// deposit only if the rows in use are complete and add up. A missing density is no issue here:
// noDensity takes the reason for the first such element, and evaluate() decides whether it
// matters.
std::optional<Deposit> readDeposit(const PlanRequest& request, Reader& read,
                                   std::string& noDensity) {
    Deposit deposit;
    bool complete = true;
    double percentSum = 0;
    for (std::size_t k = 0; k < std::size(rowInputs); ++k) {
        const ElementEntry& entry = request.elements[k];
        // A row outside the element table means no element: its valency and percent are not read.
        // Only the first row must have one.
        if (entry.row < 0 || entry.row >= static_cast<int>(elementCount)) {
            if (k == 0) {
                read.block(Input::Element1, "is required");
                complete = false;
            }
            continue;
        }
        const Element& element = elementTable[static_cast<std::size_t>(entry.row)];
        const std::optional<double> valency = read.positive(entry.valency, rowInputs[k].valency);
        // 8.5 is blocked, while 2.5 only draws a warning, since a deposit can form from ions of
        // mixed valency.
        if (valency && *valency > highestValency) {
            read.block(rowInputs[k].valency, "must be at most 8");
            complete = false;
        } else if (valency && *valency != std::floor(*valency)) {
            read.warn(rowInputs[k].valency, "is not a whole number: an average valency");
        }
        const std::optional<double> percent = read.positive(entry.percent, rowInputs[k].percent);
        if (percent && *percent > 100) {
            read.block(rowInputs[k].percent, "must be at most 100");
            complete = false;
        }
        if (isGas(element.name))
            read.warn(rowInputs[k].element,
                      std::string(element.name) + " is a gas at room temperature");
        if (element.density.empty() && noDensity.empty())
            noDensity = "the element table has no density for " + std::string(element.name);
        // A value above its limit was still read and passes here; `complete` is already false for
        // it.
        if (!valency || !percent) {
            complete = false;
            continue;
        }
        percentSum += *percent;
        std::optional<double> density;
        // Left empty, it makes compositionOf() drop the volume of the whole deposit.
        if (!element.density.empty())
            density = strictValue(element.density);
        deposit.fractions[k] = *percent / 100;
        deposit.constituents.push_back(
            {strictValue(element.atomicWeight), *valency, *percent / 100, density});
    }
    // Comes before the sum, which would be short of a row and raise a second, misleading issue.
    if (!complete)
        return std::nullopt;
    // As the sheet, to its six decimals: 99.9999996 is 100 there, 99.999999 is not.
    if (round6(percentSum) != 100) {
        const std::string reason =
            "with the others adds up to " + percentText(percentSum) + ", not 100";
        // The wrong one cannot be told, so each filled row gets the message: 60 and 30 both read
        // "adds up to 90, not 100".
        for (std::size_t k = 0; k < std::size(rowInputs); ++k)
            if (deposit.fractions[k] > 0)
                read.block(rowInputs[k].percent, reason);
        return std::nullopt;
    }
    return deposit;
}

bool isThickness(UnitId unit) {
    return unitOf(unit).dimension == Dimension::Thickness;
}
bool isCurrent(UnitId unit) {
    return unitOf(unit).dimension == Dimension::Current;
}

// Notes where the plan leaves what a bath usually works at, each at the input it comes from.
void noteUnusual(const PlanRequest& request, const Plan& plan, Reader& read) {
    // The drive carries these warnings in each mode, even where the current is computed and not
    // read.
    const Input densityInput = Input::Drive;
    if (plan.amperesPerDm2 > highestUsualDensity)
        read.warn(densityInput, "gives " + numberText(round6(plan.amperesPerDm2)) +
                                    " A/dm², above the " + numberText(highestUsualDensity) +
                                    " A/dm² of most baths");
    else if (plan.amperesPerDm2 < lowestUsualDensity)
        read.warn(densityInput, "gives " + numberText(round6(plan.amperesPerDm2)) +
                                    " A/dm², below the " + numberText(lowestUsualDensity) +
                                    " A/dm² of most baths");
    if (plan.seconds > longestUsualTime)
        read.warn(Input::Time, "is more than 1000 hours");
    else if (plan.seconds < shortestUsualTime)
        read.warn(Input::Time, "is less than a second");
    // Compares the ratio: 5 A/dm² against a run at 4 A/dm² is off by 5 / 4 - 1 = 0.25. The test
    // for more than 0 keeps the division defined.
    if (request.efficiencyMeasuredAt && *request.efficiencyMeasuredAt > 0 &&
        std::fabs(plan.amperesPerDm2 / *request.efficiencyMeasuredAt - 1) >
            efficiencyDensityTolerance)
        read.warn(Input::Efficiency,
                  "was measured at " + numberText(round6(*request.efficiencyMeasuredAt)) +
                      " A/dm², this plan is at " + numberText(round6(plan.amperesPerDm2)) +
                      " A/dm²; efficiency changes with current density");
}

} // namespace

// `base` and the result are in the base units of their dimensions. Each way out without a value
// sets `why`; on success it is left as it was.
std::optional<double> acrossDimensions(const PlanRequest& request, double base, Dimension from,
                                       Dimension to, std::string& why) {
    double cm2 = 0;
    try {
        // A blank or unreadable area leaves cm2 at 0, so the one test below refuses it together
        // with negative and NaN.
        cm2 = isBlank(request.area) ? 0 : toBase(strictValue(request.area), request.areaUnit);
    } catch (const Fault&) {
    }
    if (!(cm2 > 0) || !std::isfinite(cm2)) {
        why = "needs a valid area to be converted";
        return std::nullopt;
    }
    const bool currents = (from == Dimension::Current && to == Dimension::CurrentDensity) ||
                          (from == Dimension::CurrentDensity && to == Dimension::Current);
    const bool deposits = (from == Dimension::Thickness && to == Dimension::Weight) ||
                          (from == Dimension::Weight && to == Dimension::Thickness);
    if (!currents && !deposits) {
        why = "cannot be converted";
        return std::nullopt;
    }
    try {
        const Checked area{cm2}, value{base};
        // 200 cm² are 2 dm², so 6 A become 3 A/dm², and back.
        if (currents)
            return (from == Dimension::Current ? value / (area / cm2PerDm2)
                                               : value * area / cm2PerDm2)
                .value;
        // Summed here from percents and densities alone, so a conversion needs no valency, and the
        // percents need not add up to 100.
        Checked volumePerGram{0};
        for (const ElementEntry& entry : request.elements) {
            if (entry.row < 0 || entry.row >= static_cast<int>(elementCount))
                continue;
            const Element& element = elementTable[static_cast<std::size_t>(entry.row)];
            if (element.density.empty()) {
                why = "cannot be converted: the element table has no density for " +
                      std::string(element.name);
                return std::nullopt;
            }
            // An unreadable percent stays 0 and is refused with the zero and negative ones.
            double percent = 0;
            try {
                percent = strictValue(entry.percent);
            } catch (const Fault&) {
            }
            if (!(percent > 0)) {
                why = "needs the weight % of every element to be converted";
                return std::nullopt;
            }
            volumePerGram =
                volumePerGram + Checked{percent / 100} / Checked{strictValue(element.density)};
        }
        // Still 0 if no row had an element; weightForThickness() would divide by it.
        if (volumePerGram.value == 0) {
            why = "needs an element to be converted";
            return std::nullopt;
        }
        return (from == Dimension::Thickness ? weightForThickness(volumePerGram, value, area)
                                             : thicknessOf(volumePerGram, value, area))
            .value;
    } catch (const Fault&) {
        why = "is too large to be converted";
        return std::nullopt;
    }
}

bool isGas(std::string_view elementName) {
    return std::ranges::find(gases, elementName) != std::end(gases);
}

// Target, drive and time form a set of which each mode computes one and reads the other two. Each
// case names the mode that computes that input; the remaining inputs are read in each mode.
bool modeReads(Mode mode, Input input) {
    switch (input) {
    case Input::Target:
        return mode != Mode::DepositAfterTime;
    case Input::Drive:
        return mode != Mode::CurrentForTarget;
    case Input::Time:
        return mode != Mode::TimeForTarget;
    default:
        return true;
    }
}

Evaluation evaluate(const PlanRequest& request) {
    Evaluation result;
    Reader read(result.issues);

    // The inputs are read before anything is decided, so one call reports the problems of them
    // all, in the order of these reads.
    const std::optional<Deposit> deposit = readDeposit(request, read, result.noThicknessReason);
    const std::optional<double> area = read.positive(request.area, Input::Area);
    const std::optional<double> efficiency = read.positive(request.efficiency, Input::Efficiency);
    if (efficiency && *efficiency > 100)
        read.block(Input::Efficiency,
                   "is above 100 %: more than the charge can deposit. Check the run it comes "
                   "from: its weight, area, current, time or valency");
    std::optional<double> voltage;
    // Voltage is optional: blank raises no issue, but a text that is not a positive number blocks
    // the plan.
    if (request.voltage.find_first_not_of(" \t") != std::string::npos)
        voltage = read.positive(request.voltage, Input::Voltage);

    const Mode mode = request.mode;
    // 0 where the mode does not read the input; an input it reads that is missing or not a
    // positive number blocks the plan below.
    double target = 0, drive = 0, time = 0;
    const auto take = [&](Input input, const std::string& text, double& into) {
        if (!modeReads(mode, input))
            return;
        if (const std::optional<double> value = read.positive(text, input))
            into = *value;
    };
    take(Input::Target, request.target, target);
    // Also what lets grams() use the volume without a test: a deposit lacking a density never gets
    // past this with a thickness as its target.
    if (modeReads(mode, Input::Target) && isThickness(request.targetUnit) &&
        !result.noThicknessReason.empty())
        read.block(Input::Target, "cannot be a thickness: " + result.noThicknessReason);
    take(Input::Drive, request.drive, drive);
    take(Input::Time, request.time, time);

    const bool blocked =
        std::ranges::any_of(result.issues, [](const Issue& i) { return i.blocking; });
    // Warnings do not stop the plan. The other tests guard the values dereferenced below.
    if (blocked || !deposit || !area || !efficiency)
        return result;

    try {
        const Composition composition = compositionOf(deposit->constituents);
        const Checked cm2{toBase(*area, request.areaUnit)};
        const Checked ce = Checked{*efficiency} / units::percent;
        // Call it only in a mode that reads the drive, which is 0 otherwise. A current passes as
        // it is; a density is multiplied by the area: 3 A/dm² on 200 cm² are 6 A.
        const auto amperes = [&] {
            const Checked value{toBase(drive, request.driveUnit)};
            return isCurrent(request.driveUnit) ? value : value * cm2 / cm2PerDm2;
        };
        const auto grams = [&] {
            const Checked value{toBase(target, request.targetUnit)};
            return isThickness(request.targetUnit)
                       ? weightForThickness(*composition.volumePerGram, value, cm2)
                       : value;
        };

        Checked seconds{0}, current{0}, weight{0}, charge{0};
        // Charge links the deposit to the electrical side. Two modes go from weight to charge and
        // divide by what is known: 9650 C at 5 A take 1930 s. The third multiplies current by time
        // and applies the law the other way round.
        switch (mode) {
        case Mode::TimeForTarget:
            weight = grams();
            current = amperes();
            charge = chargeForWeight(composition, weight, ce);
            seconds = charge / current;
            break;
        case Mode::CurrentForTarget:
            weight = grams();
            seconds = Checked{toBase(time, request.timeUnit)};
            charge = chargeForWeight(composition, weight, ce);
            current = charge / seconds;
            break;
        case Mode::DepositAfterTime:
            current = amperes();
            seconds = Checked{toBase(time, request.timeUnit)};
            charge = current * seconds;
            weight = weightFromCharge(composition, charge, ce);
            break;
        }

        Plan plan{};
        plan.seconds = seconds.value;
        plan.coulombs = charge.value;
        plan.amperes = current.value;
        // Computed from the current in each mode, also where a density was entered, so the
        // warnings have one basis.
        plan.amperesPerDm2 = (current / (cm2 / cm2PerDm2)).value;
        plan.grams = weight.value;
        // Row by row: 10 g with a fraction of 0.7 give 7 g, and a row without an element gives 0.
        for (std::size_t k = 0; k < plan.elementGrams.size(); ++k)
            plan.elementGrams[k] = (weight * Checked{deposit->fractions[k]}).value;
        // Without a volume the plan is still given by weight; microns stay empty and
        // noThicknessReason tells why.
        if (composition.volumePerGram) {
            const Checked microns = thicknessOf(*composition.volumePerGram, weight, cm2);
            plan.microns = microns.value;
            plan.micronsPerSecond = (microns / seconds).value;
        }
        // Volts times coulombs are joules, and 3600 J are a watt-hour: 6 V and 7200 C give 12 Wh.
        if (voltage)
            plan.wattHours = (Checked{*voltage} * charge / units::secondsPerHour).value;
        // Figures that underflow to zero would read as a plan that deposits nothing.
        if (plan.seconds == 0 || plan.grams == 0 || plan.amperes == 0 || plan.amperesPerDm2 == 0 ||
            (plan.microns && *plan.microns == 0)) {
            read.block(Input::None, "The plan's figures are too small to compute");
            return result;
        }
        noteUnusual(request, plan, read);
        // Set last, so a Fault in a step above leaves the result with its issues and no plan.
        result.plan = plan;
    } catch (const Fault& fault) {
        read.block(Input::None, fault.kind == Fault::Kind::Overflow
                                    ? "The plan's figures are too large to compute"
                                    : "The plan's figures are too small to compute");
    }
    return result;
}

} // namespace ionvale::plan
