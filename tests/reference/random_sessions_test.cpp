// Seeded random sessions, each run on the program's sheet and on the reference model, compared
// field by field after every step: every text to the last digit, every selected row, every message.
// A failure prints the seed and the shortest session, found by leaving steps out, that still
// shows it. IONVALE_REFERENCE_SEED and IONVALE_REFERENCE_SESSIONS replay or widen the run.
#include "sheet/field_sheet.h"

#include "sheet_model.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace ionvale::reference {
namespace {

// One action of a session, as plain data, so that the same list can be replayed on either sheet,
// copied and shortened. Choose alone reads row, and Calculate and Clear read neither field nor
// text. The member order matters, because steps are built as {kind, field, text, row}.
struct Step {
    enum Kind { Type, Retype, Backspace, Choose, Calculate, Clear } kind;
    std::string field;
    std::string text; // Type appends it, Retype replaces the whole text with it, key by key
    int row = 0;
};

std::string describe(const Step& step) {
    switch (step.kind) {
    case Step::Type:
        return "type '" + step.text + "' at the end of " + step.field;
    case Step::Retype:
        return "select all of " + step.field + " and type '" + step.text + "'";
    case Step::Backspace:
        return "backspace in " + step.field;
    case Step::Choose:
        return "choose row " + std::to_string(step.row) + " in " + step.field;
    case Step::Calculate:
        return "Calculate";
    case Step::Clear:
        return "Clear";
    }
    // Reached only if kind holds none of the listed values.
    return {};
}

// Runs one step on either sheet: a keystroke is one write.
template <class Sheet>
void run(Sheet& sheet, const Step& step) {
    switch (step.kind) {
    case Step::Type:
        // The text is read back before each key, so a key builds on whatever the field shows by
        // then, including any change the sheet made itself.
        for (char ch : step.text)
            sheet.write(step.field, sheet.text(step.field) + ch);
        break;
    case Step::Retype:
        // The first key replaces the whole selection and the others append: '12' over '7.5' writes
        // '1', then '12'. With an empty text the loop makes no pass, so the deletion needs its own
        // write below.
        for (std::size_t i = 0; i < step.text.size(); ++i)
            sheet.write(step.field,
                        i == 0 ? step.text.substr(0, 1) : sheet.text(step.field) + step.text[i]);
        if (step.text.empty())
            sheet.write(step.field, "");
        break;
    case Step::Backspace: {
        std::string shorter = sheet.text(step.field);
        // pop_back on an empty string is undefined. An empty field still gets its write of the
        // empty text, like any other key.
        if (!shorter.empty())
            shorter.pop_back();
        sheet.write(step.field, shorter);
        break;
    }
    case Step::Choose:
        sheet.choose(step.field, step.row);
        break;
    case Step::Calculate:
        sheet.calculate();
        break;
    case Step::Clear:
        sheet.clear();
        break;
    }
}

// A decimal text as a person types it, never through the C locale.
std::string decimalText(double value, int decimals) {
    // The longest text the generator asks for is a percentage such as 100.000000000, 13
    // characters. to_chars writes no terminating null, so the string is built from the end
    // pointer.
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
            .ptr;
    return std::string(buffer, end);
}

// Builds a session from one seed. Every choice draws from the same engine, so an added, removed or
// moved draw changes all that follows it, and a known seed then gives another session. The
// standard fixes the numbers of mt19937 but not the algorithms of the distributions, so a seed is
// tied to the standard library in use.
class SessionMaker {
public:
    explicit SessionMaker(unsigned seed) : random_(seed) {}

    std::vector<Step> make() {
        std::vector<Step> steps;
        const int elements = pick(1, 3);
        for (int k = 1; k <= elements; ++k) {
            // Column 1 goes without its element in about one session of ten. Columns 2 and 3, when
            // present, start with a choice.
            if (k > 1 || chance(0.9))
                steps.push_back({Step::Choose, numbered("Element", k), "", row()});
            steps.push_back(typed(numbered("v", k), valency()));
            steps.push_back(typed(numbered("p", k), percent()));
        }
        steps.push_back(typed("W", logUniform(1e-4, 100, 6)));
        steps.push_back(typed("t", logUniform(1, 1e6, 2)));
        steps.push_back(typed("Area", logUniform(0.01, 1e5, 4)));
        steps.push_back(typed("I", logUniform(1e-3, 100, 5)));
        steps.push_back(typed("Volt", logUniform(0.5, 30, 3)));
        // Typed letter by letter, not chosen from the list. After the shuffle it can land before
        // the choice in that column or append to a name already there.
        if (chance(0.1))
            steps.push_back(typed(numbered("Element", pick(2, 3)), "Zinc"));
        // Only whole steps change places; the keys within one step stay together.
        std::shuffle(steps.begin(), steps.end(), random_);

        // Gaps, zeros, later edits, and commands in between.
        const int extras = pick(0, 6);
        for (int i = 0; i < extras; ++i) {
            // The position is taken anew on each pass, because an insert invalidates earlier
            // iterators. Both ends are possible, so an extra can come first, last or next to
            // another extra.
            const auto at = steps.begin() + pick(0, static_cast<int>(steps.size()));
            steps.insert(at, extra());
        }
        // Every session calculates at least once after all its entries. The optional steps that
        // follow edit a sheet that has already been calculated, and may calculate it again.
        steps.push_back({Step::Calculate, "", "", 0});
        if (chance(0.3))
            steps.push_back(extra());
        if (chance(0.3))
            steps.push_back({Step::Calculate, "", "", 0});
        return steps;
    }

private:
    // Both bounds are included.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    // The table has rows 0 to 110; the rare -1 lies outside it.
    int row() { return chance(0.03) ? -1 : pick(0, 110); }

    Step typed(const std::string& field, const std::string& text) {
        return {Step::Type, field, text, 0};
    }
    // Never gives 0. A zero valency comes from extra(), or from keys that alter a typed one.
    std::string valency() {
        static const char* const fractional[] = {"1.5", "2.5", "0.5", "1.25", "3.333", "2.75"};
        return chance(0.2) ? fractional[pick(0, 5)] : std::to_string(pick(1, 7));
    }
    // Each column draws on its own, so the percentages of a session need not add up to 100.
    std::string percent() {
        return decimalText(std::uniform_real_distribution<double>(0, 100)(random_), pick(0, 9));
    }
    // Draws the exponent evenly, so each power of ten between the bounds is equally likely: 0.001
    // to 0.01 comes up as often as 10 to 100. Few decimals can round a small value to zero, as
    // 0.0004 with two decimals gives '0.00'.
    std::string logUniform(double lo, double hi, int maxDecimals) {
        const double exponent =
            std::uniform_real_distribution<double>(std::log10(lo), std::log10(hi))(random_);
        return decimalText(std::pow(10.0, exponent), pick(0, maxDecimals));
    }
    std::string anyInput() {
        static const char* const inputs[] = {"v1", "v2", "v3",   "p1", "p2",  "p3",
                                             "W",  "t",  "Area", "I",  "Volt"};
        // The upper bound is the last index of the eleven names and must follow the list.
        return inputs[pick(0, 10)];
    }
    Step extra() {
        // Eight equally likely cases. Clear takes 0.3 of one of them, about 4 extras in 100.
        switch (pick(0, 7)) {
        case 0:
            return {Step::Calculate, "", "", 0};
        case 1:
            return chance(0.3) ? Step{Step::Clear, "", "", 0} : Step{Step::Calculate, "", "", 0};
        case 2:
            return {Step::Retype, anyInput(), "", 0}; // a gap
        case 3:
            return {Step::Retype, anyInput(), chance(0.5) ? "0" : "-", 0};
        case 4:
            return {Step::Backspace, anyInput(), "", 0};
        case 5:
            return {Step::Retype, numbered("p", pick(1, 3)), percent(), 0};
        case 6:
            return {Step::Choose, numbered("Element", pick(1, 3)), "", row()};
        default:
            return {Step::Retype, numbered("Element", pick(2, 3)), chance(0.5) ? "" : "Tin", 0};
        }
    }

    std::mt19937 random_;
};

// The quick comparison, run after every step: the fields are looked up by name once.
bool agree(const FieldSheet& sheet, const std::vector<std::string>& sheetMessages,
           const SheetModel& model) {
    // Keeps the order of fieldNames, because the loop below uses one index for the sheet's field
    // and the model's text.
    static const std::vector<Field> fields = [] {
        std::vector<Field> byName;
        byName.reserve(fieldNames.size());
        for (const std::string& name : fieldNames)
            byName.push_back(fieldNamed(name).value());
        return byName;
    }();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (sheet.text(fields[i]) != model.text(i))
            return false;
        // The first nine names are the pickers; only they have a selected row.
        if (i < 9 && sheet.listIndex(fields[i]) != model.listIndex(fieldNames[i]))
            return false;
    }
    return sheetMessages == model.messages;
}

// Runs the steps on both; the first difference, after which step, or nothing.
std::optional<std::string> firstDifference(const std::vector<Step>& steps) {
    FieldSheet sheet;
    std::vector<std::string> sheetMessages;
    sheet.setMessageHook([&](const std::string& text, const std::string& title) {
        // A wrong title is put into the text, so the message cannot equal the model's and shows up
        // as a difference.
        sheetMessages.push_back(title == "Ionvale" ? text : "(titled '" + title + "') " + text);
    });
    SheetModel model;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        run(sheet, steps[i]);
        run(model, steps[i]);
        if (agree(sheet, sheetMessages, model))
            continue;
        std::ostringstream difference;
        for (const std::string& name : fieldNames) {
            if (sheet.text(name) != model.text(name))
                difference << "\n  " << name << " shows '" << sheet.text(name)
                           << "' where the rules give '" << model.text(name) << "'";
            if (isPickerName(name) && sheet.listIndex(name) != model.listIndex(name))
                difference << "\n  " << name << " has row " << sheet.listIndex(name)
                           << " selected where the rules give " << model.listIndex(name);
        }
        // Equal counts in this line mean that the wording or the order differs.
        if (sheetMessages != model.messages)
            difference << "\n  the messages differ: the program showed " << sheetMessages.size()
                       << ", the rules " << model.messages.size();
        return "after step " + std::to_string(i + 1) + " (" + describe(steps[i]) +
               "):" + difference.str();
    }
    return std::nullopt;
}

// Leaves out one step at a time, as long as the session still fails.
std::vector<Step> shortestFailing(std::vector<Step> steps) {
    for (bool shorter = true; shorter;) {
        shorter = false;
        // Going backwards keeps the lower indexes valid after a step is dropped. If only A and C
        // of A, B, C matter, the first pass drops B, and a second pass that drops nothing ends the
        // search.
        for (std::size_t i = steps.size(); i-- > 0;) {
            std::vector<Step> fewer = steps;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
            if (firstDifference(fewer)) {
                steps = std::move(fewer);
                shorter = true;
            }
        }
    }
    return steps;
}

unsigned long fromEnvironment(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    // An unset or empty variable gives the fallback; text that does not start with a number gives
    // 0.
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

// The sessions are cut into shards, so that ctest runs them side by side.
constexpr int shards = 8;
class RandomSessions : public ::testing::TestWithParam<int> {};

TEST_P(RandomSessions, AgreeWithTheReferenceModel) {
    const unsigned long firstSeed = fromEnvironment("IONVALE_REFERENCE_SEED", 1);
    const unsigned long sessions = fromEnvironment("IONVALE_REFERENCE_SESSIONS", 10000);
    int failures = 0;
    // Shard n takes every eighth seed from firstSeed + n: by default shard 0 runs 1, 9, 17 and
    // shard 7 runs 8, 16, 24, which is 1250 sessions each. With one session only shard 0 has work.
    // A shard stops after three failing seeds, since shortening replays a session many times.
    for (unsigned long seed = firstSeed + static_cast<unsigned long>(GetParam());
         seed < firstSeed + sessions && failures < 3; seed += shards) {
        const std::vector<Step> steps = SessionMaker(static_cast<unsigned>(seed)).make();
        if (!firstDifference(steps))
            continue;
        ++failures;
        const std::vector<Step> shortest = shortestFailing(steps);
        std::ostringstream session;
        for (const Step& step : shortest)
            session << "\n  " << describe(step);
        ADD_FAILURE() << "seed " << seed << " (IONVALE_REFERENCE_SEED=" << seed
                      << " IONVALE_REFERENCE_SESSIONS=1 replays it)\nshortest session:"
                      << session.str() << "\n"
                      << *firstDifference(shortest);
    }
}
// Range leaves out its end, so the shards are 0 to 7.
INSTANTIATE_TEST_SUITE_P(Shard, RandomSessions, ::testing::Range(0, shards));

// The sessions reach what they are meant to: every branch of the later columns, the message of
// each check, and complete three-element runs. A generator that stopped reaching them would
// leave the comparison above with nothing to compare.
TEST(RandomSessions, ReachEveryStageOfCalculate) {
    int threeElementRuns = 0, resets = 0;
    std::vector<std::string> messages;
    // Fixed seeds, whatever the environment says, and only the model runs: this checks the
    // generator, not the program's sheet.
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        SheetModel model;
        for (const Step& step : SessionMaker(seed).make()) {
            run(model, step);
            // Read straight after each Calculate, before a later edit or Clear can change the
            // fields. A session with several Calculate steps can count more than once.
            if (step.kind == Step::Calculate) {
                threeElementRuns += !model.text("Ee3").empty();
                resets += model.text("Element2").empty();
            }
        }
        for (const std::string& message : model.messages)
            if (std::find(messages.begin(), messages.end(), message) == messages.end())
                messages.push_back(message);
    }
    EXPECT_GT(threeElementRuns, 25);
    EXPECT_GT(resets, 50);
    // One text for each check of the first column: valency, percentage, weight, duration, area,
    // current and voltage. An eighth text fails here as well as a missing one.
    EXPECT_EQ(messages.size(), 7u);
}

} // namespace
} // namespace ionvale::reference
