// ionvale-batch RUNS.csv [-o RESULTS.csv] [-j N] [--names fields|readable]: computes every run of
// a CSV table as the window would and writes the table back with every result and a message
// column.
#include "batch/output_file.h"
#include "records/batch.h"

#include "build_version.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr std::string_view usage =
    "Usage: ionvale-batch RUNS.csv [-o RESULTS.csv] [-j N] [--names fields|readable]\n"
    "Computes every run of a CSV table (one run a row) as the Ionvale window does, and writes\n"
    "the table with every result and a message column. '-' reads standard input or writes\n"
    "standard output, which is also where the results go without -o.\n"
    "\n"
    "  -o FILE          write the results to FILE, a regular file replaced atomically (never\n"
    "                   the input itself)\n"
    "  -j N             compute on N threads (default: one a core)\n"
    "  --names readable name the output's columns by readable names with units (default:\n"
    "                   fields, the names that read back)\n"
    "  -h, --help       show this help\n"
    "  --version        show the version\n"
    "\n"
    "Exit status: 0 when every row computed, 1 when some rows had messages, 2 for bad usage,\n"
    "an unreadable table or a failed write.\n";

// The last one also stands for an unreadable table and a failed write, since fail() returns it for
// them all.
constexpr int allComputed = 0, someMessages = 1, badUsage = 2;

// Returns the status instead of exiting, so that main's locals are destroyed on the way out and an
// uncommitted OutputFile removes its temporary.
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

bool isHelp(const std::string& arg) {
#ifdef _WIN32
    if (arg == "/?") // as Windows programs take it
        return true;
#endif
    return arg == "-h" || arg == "--help";
}

// The whole text must be a number: "4x" stops before its end, "" and "+4" do not parse, and a
// value too large for unsigned gives an error. Of what parses, 0 and 1025 fall outside the range.
std::optional<unsigned> jobCount(const std::string& text) {
    unsigned jobs = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (error != std::errc() || end != text.data() + text.size() || jobs == 0 || jobs > 1024)
        return std::nullopt;
    return jobs;
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before the first use of the standard streams to take effect dependably.
    std::ios::sync_with_stdio(false); // standard input read by blocks, not a character at a time
    std::optional<std::string> input, output;
    ionvale::records::BatchOptions options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Arguments take effect in the order given: "--version -x" shows the version, while "-x
    // --version" is refused at -x.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (isHelp(arg)) {
            std::cout << usage;
            return allComputed;
        }
        if (arg == "--version") {
            std::cout << "ionvale-batch " << ionvale::build::version << "\n";
            return allComputed;
        }
        if (arg == "-o") {
            // A second -o is refused, unlike a second -j, which replaces the first.
            if (i + 1 >= args.size() || output)
                return fail("-o needs one file name\n" + std::string(usage));
            // The next word is taken whatever it looks like, so "-o -h" names a file "-h" and does
            // not ask for help.
            output = args[++i];
        } else if (arg == "-j") {
            // A missing number and a wrong one both become nullopt and share one refusal.
            const std::optional<unsigned> jobs =
                i + 1 < args.size() ? jobCount(args[++i]) : std::nullopt;
            if (!jobs)
                return fail("-j needs a number of threads from 1 to 1024\n" + std::string(usage));
            options.jobs = *jobs;
        } else if (arg == "--names") {
            const std::string names = i + 1 < args.size() ? args[++i] : "";
            if (names != "fields" && names != "readable")
                return fail("--names takes fields or readable\n" + std::string(usage));
            options.readableNames = names == "readable";
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" has size 1, passes this test and becomes the input's name, meaning
            // standard input.
            return fail("unknown option " + arg + "\n" + std::string(usage));
        } else if (!input) {
            input = arg;
        } else {
            return fail("one table of runs at a time\n" + std::string(usage));
        }
    }
    if (!input)
        return fail("which table of runs?\n" + std::string(usage));
    // Compared only where both are named files; "-" is a stream, not a path. It must happen before
    // the output is opened.
    if (output && *output != "-" && *input != "-" && ionvale::batch::sameFile(*input, *output))
        return fail("the results would overwrite the runs in " + *input +
                    ": name another file with -o");
    binaryStandardStreams();
#ifdef SIGXFSZ
    // Past a limit on the file size (ulimit -f) a write fails with its reason instead of ending
    // the program with the temporary left behind.
    std::signal(SIGXFSZ, SIG_IGN);
#endif

    // The target first: a results file that cannot be written is known before any work.
    ionvale::batch::OutputFile file;
    const bool toFile = output && *output != "-";
    if (toFile)
        if (const std::string error = file.open(*output); !error.empty())
            return fail(error);

    std::ifstream named;
    if (*input != "-") {
        std::error_code error;
        // On Linux a folder can be opened like a file and fails only when read, so it is caught
        // here with a clear reason.
        if (std::filesystem::is_directory(*input, error))
            return fail("cannot read " + *input + ": it is a folder");
        named.open(std::filesystem::path(*input), std::ios::binary);
        // ENOENT stands in where the failed open left no reason in errno.
        if (!named)
            return fail("cannot read " + *input + ": " +
                        std::generic_category().message(errno != 0 ? errno : ENOENT));
    }
    // With "-" the ifstream stays unopened, and std::cin is read in its place.
    std::istream& in = *input == "-" ? std::cin : named;

    std::string writeError;
    // Hands runBatch a plain yes or no and keeps the reason in writeError for the report below.
    // OutputFile's messages already name the file, whereas writeStandardOutput gives the bare
    // reason, so only that one gets a prefix.
    const auto write = [&](std::string_view text) {
        writeError = toFile ? file.write(text) : ionvale::batch::writeStandardOutput(text);
        if (!toFile && !writeError.empty())
            writeError = "cannot write the results to standard output: " + writeError;
        return writeError.empty();
    };
    const ionvale::records::BatchSummary summary = ionvale::records::runBatch(in, write, options);
    if (!summary.readable)
        return fail(*input + ", " + summary.error);
    if (!summary.written)
        return fail(writeError);
    // A read error midway can look like the end of the table. Checked before commit(), it keeps
    // results cut short from replacing an earlier file. Only bad() counts, as reaching the end may
    // set the fail bit as well.
    if (in.bad())
        return fail("cannot read " + *input + ": " + std::generic_category().message(errno));
    // Until this call the target is untouched; every return above leaves it as it was.
    if (toFile)
        if (const std::string error = file.commit(); !error.empty())
            return fail(error);
    // Reached with the results already delivered: messages change the exit status, not the output.
    // They go to standard error so that a table on standard output stays readable as one, for
    // example "3 of 20 rows have a message".
    if (summary.rowsWithMessages > 0) {
        for (const ionvale::records::RowMessage& message : summary.firstMessages)
            std::cerr << "ionvale-batch: " << message.text << "\n";
        std::cerr << "ionvale-batch: " << summary.rowsWithMessages << " of " << summary.rows
                  << " rows have a message\n";
        return someMessages;
    }
    return allComputed;
}
