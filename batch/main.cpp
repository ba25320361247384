// ionvale-batch RUNS.csv [-o RESULTS.csv]: computes every run of a CSV table as the window would
// and writes the table back with every result and a message column.
#include "batch/output_file.h"
#include "records/batch.h"

#include "build_version.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr std::string_view usage =
    "Usage: ionvale-batch RUNS.csv [-o RESULTS.csv]\n"
    "Computes every run of a CSV table (one run a row) as the Ionvale window does, and writes\n"
    "the table with every result and a message column. '-' reads standard input or writes\n"
    "standard output, which is also where the results go without -o.\n"
    "\n"
    "  -o FILE       write the results to FILE (never the input itself)\n"
    "  -h, --help    show this help\n"
    "  --version     show the version\n"
    "\n"
    "Exit status: 0 when every row computed, 1 when some rows had messages, 2 for bad usage or\n"
    "an unreadable table.\n";

constexpr int allComputed = 0, someMessages = 1, badUsage = 2;
// A table larger than this is refused: 10^6 runs of a few hundred bytes.
constexpr std::uintmax_t maxTableBytes = std::uintmax_t{512} << 20;

int fail(const std::string& message) {
    std::cerr << "ionvale-batch: " << message << "\n";
    return badUsage;
}

void binaryStandardStreams() {
#ifdef _WIN32
    // Without this the C runtime turns every LF into CR LF and stops at a Ctrl+Z.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

} // namespace

int main(int argc, char** argv) {
    std::optional<std::string> input, output;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            std::cout << usage;
            return allComputed;
        }
        if (arg == "--version") {
            std::cout << "ionvale-batch " << ionvale::build::version << "\n";
            return allComputed;
        }
        if (arg == "-o") {
            if (i + 1 >= args.size() || output)
                return fail("-o needs one file name\n" + std::string(usage));
            output = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            return fail("unknown option " + arg + "\n" + std::string(usage));
        } else if (!input) {
            input = arg;
        } else {
            return fail("one table of runs at a time\n" + std::string(usage));
        }
    }
    if (!input)
        return fail("which table of runs?\n" + std::string(usage));
    if (output && *output != "-" && *input != "-" && ionvale::batch::sameFile(*input, *output))
        return fail("the results would overwrite the runs in " + *input +
                    ": name another file with -o");
    binaryStandardStreams();

    std::string text;
    if (*input == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(*input, error);
        if (error)
            return fail("cannot read " + *input + ": " + error.message());
        if (size > maxTableBytes)
            return fail(*input + " is larger than a table of runs can be (512 MB)");
        std::ifstream in(*input, std::ios::binary);
        if (!in)
            return fail("cannot read " + *input);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    if (text.find('\0') != std::string::npos)
        return fail(*input + " is not a text table (it holds NUL bytes)");

    const ionvale::records::BatchOutcome outcome = ionvale::records::runBatch(text);
    if (!outcome.readable)
        return fail(*input + ", " + outcome.error);

    if (!output || *output == "-") {
        std::cout.write(outcome.output.data(), static_cast<std::streamsize>(outcome.output.size()));
        std::cout.flush();
        if (!std::cout)
            return fail("cannot write the results");
    } else {
        if (const std::string error = ionvale::batch::writeAtomically(*output, outcome.output);
            !error.empty())
            return fail(error);
    }
    if (outcome.rowsWithMessages > 0) {
        std::cerr << "ionvale-batch: " << outcome.rowsWithMessages << " of " << outcome.rows
                  << " rows have a message\n";
        return someMessages;
    }
    return allComputed;
}
