/*
 * Keeps a field's text, its unit and the unrounded base quantity behind a written text in step. An
 * edit or clear drops that quantity, so reading falls back to the text. A unit switch reads
 * through base and rewrites through show, so a converted typed number then counts as written.
 */
#include "plan/quantity_memory.h"

#include "plan/figures.h"
#include "sheet/fault.h"
#include "sheet/numeric_text.h"

#include <charconv>
#include <cmath>

namespace ionvale::plan {

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

void QuantityMemory::type(std::string text) {
    text_ = std::move(text);
    written_.reset();
}

void QuantityMemory::clear() {
    text_.clear();
    written_.reset();
}

bool QuantityMemory::show(double base, UnitId unit) {
    unit_ = unit;
    const double value = fromBase(base, unit);
    // Dividing by a factor below 1 can overflow even a finite base; unit_ has already changed by
    // then.
    if (!std::isfinite(value) || !std::isfinite(base)) {
        clear();
        return false;
    }
    text_ = exactFigureText(value).value_or(figureText(value));
    written_ = base;
    return true;
}

std::optional<double> QuantityMemory::base() const {
    // Read back from its text, 100 cm² shown as 15.5 in² would become 99.9998 cm².
    if (written_)
        return written_;
    try {
        return toBase(strictValue(text_), unit_);
    } catch (const Fault&) {
        return std::nullopt;
    }
}

std::string QuantityMemory::planText() const {
    if (!written_)
        return text_;
    // The shortest text that reads back as exactly this double.
    char text[40];
    const auto [end, error] = std::to_chars(text, text + sizeof text, fromBase(*written_, unit_));
    return error == std::errc() ? std::string(text, end) : text_;
}

std::string QuantityMemory::changeUnit(UnitId to, const Across& across) {
    const UnitId from = unit_;
    if (to == from)
        return {};
    // Must come before unit_ changes, since a typed text is read in the old unit.
    const std::optional<double> quantity = base();
    if (isBlank(text_) || !quantity) {
        unit_ = to;
        written_.reset();
        return {};
    }
    const Dimension fromDimension = unitOf(from).dimension, toDimension = unitOf(to).dimension;
    std::string why;
    std::optional<double> converted = quantity;
    // With an empty `across`, `why` stays empty and the general message below is returned.
    if (fromDimension != toDimension)
        converted = across ? across(*quantity, fromDimension, toDimension, why) : std::nullopt;
    if (converted && show(*converted, to))
        return {};
    unit_ = to;
    clear();
    return why.empty() ? "cannot be shown in " + std::string(unitOf(to).symbol) : why;
}

} // namespace ionvale::plan
