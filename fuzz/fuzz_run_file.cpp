// Fuzz bytes as a run file: reading must never crash, hang or leak; a file it accepts replays on
// a sheet and writes back to a file that reads as the same run.
#include "records/replay.h"
#include "records/run_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

using namespace ionvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = records::parseRunFile(text);
    auto* run = std::get_if<records::ParsedRun>(&parsed);
    if (!run)
        return 0;
    FieldSheet sheet;
    records::replayRun(sheet, run->run);
    const std::string again = records::runFileText(run->run, "fuzz");
    auto reread = records::parseRunFile(again);
    const auto* second = std::get_if<records::ParsedRun>(&reread);
    if (!second || second->run.inputs != run->run.inputs ||
        second->run.results.has_value() != run->run.results.has_value())
        std::abort();
    return 0;
}
