// The start-up benchmark: how long the real window takes from process start to its first painted
// frame and to its exit, and how much memory it holds at its peak, against three floors started
// and ended the same way: a bare Qt Widgets window, one that also draws a line of text in the
// window's font, and the form's own widgets made the plain way with stock Qt widgets and none of
// the program's logic. The four programs run in turns in one run of this driver, the order reversed
// from one round to the next, so that a busy machine or a drift slows all alike; each figure is
// the median, with the least and the greatest, of the rounds' ratios.
//
// It measures under the offscreen platform and, where Xvfb is installed, under a private Xvfb
// server that is not reset between its clients (a reset would make each next client wait for it).
// With --runner, each program is started through that command: `--runner cmake/wine-run` runs
// the Windows edition's programs under wine.
//
// With --instructions, each program also runs once under callgrind on each platform, which counts
// its instructions to the first frame and to its end: a figure that does not depend on the load.
//
// usage: ionvale_startup_bench [--runs N] [--platforms offscreen,xvfb] [--instructions]
//                              [--runner COMMAND] WINDOW_PROGRAM BARE_FLOOR_PROGRAM
//                              TEXT_FLOOR_PROGRAM FORM_FLOOR_PROGRAM
#include "callgrind_parts.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The strings as exec and posix_spawn take them: pointers into them, then a null pointer.
std::vector<char*> nullTerminated(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& string : strings)
        pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}

// One start of one program.
struct Sample {
    double firstPaint; // ms from the start to the "painted" line
    double exit;       // ms from the start to the end of the process
    double paintPeak;  // KiB, the peak resident set when the frame was painted
    double exitPeak;   // KiB, the peak resident set over the whole run
};

// The environment of this process with some variables replaced.
class Environment {
public:
    Environment() {
        for (char** entry = environ; *entry; ++entry)
            entries_.emplace_back(*entry);
    }
    void set(const std::string& name, const std::string& value) {
        unset(name);
        entries_.push_back(name + "=" + value);
    }
    void unset(const std::string& name) {
        const std::string prefix = name + "=";
        std::erase_if(entries_, [&](const std::string& e) { return e.starts_with(prefix); });
    }
    std::vector<char*> pointers() { return nullTerminated(entries_); }

private:
    std::vector<std::string> entries_;
};

// The peak resident set of a running process, from the kernel's VmHWM; NaN where it cannot be
// read, as once the process has ended before the driver looked.
double peakKibibytesOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:"))
            return std::atof(line.c_str() + 6);
    return std::numeric_limits<double>::quiet_NaN();
}

// Whether the output holds the line "painted", ended as Linux ends lines or, from a Windows
// program whose standard output is in text mode, as "\r\n".
bool holdsPaintedLine(const std::string& output) {
    std::size_t begin = 0;
    for (std::size_t end; (end = output.find('\n', begin)) != std::string::npos; begin = end + 1) {
        std::string_view line(output.data() + begin, end - begin);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line == "painted")
            return true;
    }
    return false;
}

class Runner {
public:
    explicit Runner(std::vector<std::string> prefix) : prefix_(std::move(prefix)) {}

    Sample run(const std::string& program, Environment& environment) const {
        std::vector<std::string> arguments = prefix_;
        arguments.push_back(program);
        std::vector<char*> argv = nullTerminated(arguments);
        std::vector<char*> envp = environment.pointers();

        int pipeEnds[2];
        if (pipe2(pipeEnds, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const Clock::time_point start = Clock::now();
        pid_t pid = 0;
        const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        if (error) {
            close(pipeEnds[0]);
            throw std::runtime_error("cannot start " + arguments.front() + ": " +
                                     std::strerror(error));
        }

        Sample sample{};
        const bool painted = awaitPaint(pipeEnds[0]);
        if (painted) {
            sample.firstPaint = millisecondsSince(start, Clock::now());
            sample.paintPeak = peakKibibytesOf(pid);
        }
        close(pipeEnds[0]);
        int status = 0;
        rusage usage{};
        while (wait4(pid, &status, 0, &usage) < 0)
            if (errno != EINTR)
                throw std::runtime_error("wait4: " + std::string(std::strerror(errno)));
        sample.exit = millisecondsSince(start, Clock::now());
        sample.exitPeak = static_cast<double>(usage.ru_maxrss);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error(program + " did not end normally");
        if (!painted)
            throw std::runtime_error(program + " ended without painting");
        return sample;
    }

private:
    // Reads the program's output until its "painted" line; false if it ends first.
    static bool awaitPaint(int fd) {
        std::string output;
        pollfd waiting{fd, POLLIN, 0};
        while (poll(&waiting, 1, 30'000) > 0) {
            char buffer[256];
            const ssize_t count = read(fd, buffer, sizeof buffer);
            if (count <= 0)
                return false;
            output.append(buffer, static_cast<std::size_t>(count));
            if (holdsPaintedLine(output))
                return true;
        }
        return false;
    }

    std::vector<std::string> prefix_;
};

struct Spread {
    double least, median, greatest;
};

// Over the values that were measured (not NaN); all NaN if none was.
Spread spreadOf(std::vector<double> values) {
    std::erase_if(values, [](double value) { return std::isnan(value); });
    if (values.empty()) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        return {none, none, none};
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median =
        values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {values.front(), median, values.back()};
}

enum Program { Window, BareFloor, TextFloor, FormFloor };
constexpr std::size_t programCount = 4;
constexpr std::array programNames = {"window", "bare floor", "text floor", "form floor"};
constexpr std::array programKeys = {"window", "bare-floor", "text-floor", "form-floor"};
constexpr std::array floors = {FormFloor, TextFloor, BareFloor};

using Programs = std::array<std::string, programCount>;
using Round = std::array<Sample, programCount>;

std::vector<Round> measure(const Runner& runner, const Programs& programs, int runs,
                           Environment& environment) {
    // The first runs fill the page cache and fontconfig's cache; a single run checks only that
    // the programs work.
    const int warmUps = runs > 1 ? 3 : 0;
    for (int run = 0; run < warmUps; ++run)
        for (const std::string& program : programs)
            runner.run(program, environment);
    std::vector<Round> rounds;
    for (int run = 0; run < runs; ++run) {
        // The window goes first in one round and last in the next.
        const std::array<Program, programCount> order =
            run % 2 == 0 ? std::array{Window, FormFloor, BareFloor, TextFloor}
                         : std::array{TextFloor, BareFloor, FormFloor, Window};
        Round round{};
        for (Program program : order)
            round[program] = runner.run(programs[program], environment);
        rounds.push_back(round);
    }
    return rounds;
}

struct Measure {
    const char* name;
    double Sample::*value;
    const char* unit;
};

constexpr std::array measures = {
    Measure{"first paint", &Sample::firstPaint, "ms"},
    Measure{"exit", &Sample::exit, "ms"},
    Measure{"peak RSS at first paint", &Sample::paintPeak, "KiB"},
    Measure{"peak RSS at exit", &Sample::exitPeak, "KiB"},
};

void printSpread(const char* label, Spread spread, const char* format) {
    std::printf("  %-44s", label);
    std::printf(format, spread.least);
    std::printf(" / ");
    std::printf(format, spread.median);
    std::printf(" / ");
    std::printf(format, spread.greatest);
    std::printf("\n");
}

// Prints the figures of one platform: each program's own, then the window's ratios to each floor
// as the median of the rounds' ratios. The lines "startup/<floor> <measure> <platform> = R" carry
// the medians for scripts.
void report(const char* platform, const std::vector<Round>& rounds) {
    std::printf("startup %s: %zu rounds; least / median / greatest\n", platform, rounds.size());
    for (const Measure& measure : measures) {
        for (Program program : {Window, FormFloor, TextFloor, BareFloor}) {
            std::vector<double> values;
            values.reserve(rounds.size());
            for (const Round& round : rounds)
                values.push_back(round[program].*measure.value);
            const std::string label =
                std::string(programNames[program]) + " " + measure.name + " (" + measure.unit + ")";
            printSpread(label.c_str(), spreadOf(values), "%.1f");
        }
    }
    std::array<std::array<double, measures.size()>, programCount> medians{};
    for (Program floor : floors) {
        for (std::size_t m = 0; m < measures.size(); ++m) {
            std::vector<double> ratios;
            ratios.reserve(rounds.size());
            for (const Round& round : rounds)
                ratios.push_back(round[Window].*measures[m].value /
                                 round[floor].*measures[m].value);
            const Spread spread = spreadOf(ratios);
            medians[floor][m] = spread.median;
            const std::string label =
                std::string("window/") + programNames[floor] + ", " + measures[m].name;
            printSpread(label.c_str(), spread, "%.3f");
        }
    }
    for (Program floor : floors)
        for (std::size_t m = 0; m < measures.size(); ++m)
            std::printf("startup/%s %s %s = %.3f\n", programKeys[floor], measures[m].name, platform,
                        medians[floor][m]);
    std::fflush(stdout);
}

// Instructions of one start, counted by callgrind: to the first frame, and in all.
struct Instructions {
    double toFirstPaint = 0, toExit = 0;
};

// The counts of a callgrind run whose counts were dumped as the program announced its first
// frame: the part before it, and the rest to the end.
Instructions countInstructions(const std::string& valgrind, const std::string& program,
                               Environment& environment) {
    const std::vector<double> parts = ionvale::bench::callgrindParts(
        valgrind, "*QuitOnFirstPaint::announce*", [&](std::vector<std::string> prefix) {
            Runner(std::move(prefix)).run(program, environment);
        });
    if (parts.size() != 2)
        throw std::runtime_error("callgrind gave no counts for " + program);
    return Instructions{parts[0], parts[0] + parts[1]};
}

// One callgrind run of each program: instructions do not depend on the machine's load, so one
// is enough, and they show what a change saved where times are too noisy to.
void reportInstructions(const char* platform, const std::string& valgrind, const Programs& programs,
                        Environment& environment) {
    std::array<Instructions, programCount> counts{};
    for (Program program : {Window, FormFloor, TextFloor, BareFloor})
        counts[program] = countInstructions(valgrind, programs[program], environment);
    std::printf("instructions %s (callgrind, millions): to first paint / to exit\n", platform);
    for (Program program : {Window, FormFloor, TextFloor, BareFloor})
        std::printf("  %-44s%.1f / %.1f\n", programNames[program],
                    counts[program].toFirstPaint / 1e6, counts[program].toExit / 1e6);
    for (Program floor : floors)
        std::printf("  %-44s%.3f / %.3f\n", (std::string("window/") + programNames[floor]).c_str(),
                    counts[Window].toFirstPaint / counts[floor].toFirstPaint,
                    counts[Window].toExit / counts[floor].toExit);
    for (Program floor : floors)
        std::printf("startup/%s instructions to first paint %s = %.3f\n", programKeys[floor],
                    platform, counts[Window].toFirstPaint / counts[floor].toFirstPaint);
    std::fflush(stdout);
}

std::optional<std::string> onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string directories = path ? path : "";
    std::size_t begin = 0;
    while (begin <= directories.size()) {
        const std::size_t end = std::min(directories.find(':', begin), directories.size());
        const std::filesystem::path candidate =
            std::filesystem::path(directories.substr(begin, end - begin)) / name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        begin = end + 1;
    }
    return std::nullopt;
}

// A private Xvfb server on a display it picks itself, stopped by its pid. -noreset: by default
// the server resets when its last client leaves, and the next client to connect waits for that.
class XvfbServer {
public:
    explicit XvfbServer(const std::string& executable) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
        const std::string fd = std::to_string(pipeEnds[1]);
        std::vector<std::string> arguments = {"Xvfb",         "-displayfd", fd,
                                              "-noreset",     "-screen",    "0",
                                              "1280x1024x24", "-nolisten",  "tcp"};
        std::vector<char*> argv = nullTerminated(arguments);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int error =
            posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        if (error) {
            close(pipeEnds[0]);
            throw std::runtime_error("cannot start Xvfb: " + std::string(std::strerror(error)));
        }
        display_ = readDisplay(pipeEnds[0]);
        close(pipeEnds[0]);
        if (display_.empty()) {
            stop();
            throw std::runtime_error("Xvfb gave no display");
        }
    }
    ~XvfbServer() { stop(); }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& display() const { return display_; }

private:
    static std::string readDisplay(int fd) {
        std::string number;
        pollfd waiting{fd, POLLIN, 0};
        while (poll(&waiting, 1, 10'000) > 0) {
            char c = 0;
            if (read(fd, &c, 1) != 1 || c == '\n')
                break;
            number += c;
        }
        return number.empty() ? number : ":" + number;
    }
    void stop() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

    pid_t pid_ = 0;
    std::string display_;
};

struct Options {
    int runs = 31;
    bool offscreen = true, xvfb = true;
    bool instructions = false;
    std::vector<std::string> runner;
    std::vector<std::string> programs;
};

std::optional<Options> parse(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc) {
            options.runs = std::max(1, std::atoi(argv[++i]));
        } else if (argument == "--platforms" && i + 1 < argc) {
            const std::string platforms = argv[++i];
            options.offscreen = platforms.find("offscreen") != std::string::npos;
            options.xvfb = platforms.find("xvfb") != std::string::npos;
        } else if (argument == "--instructions") {
            options.instructions = true;
        } else if (argument == "--runner" && i + 1 < argc) {
            options.runner.emplace_back(argv[++i]);
        } else if (argument.starts_with("--")) {
            return std::nullopt;
        } else {
            options.programs.push_back(argument);
        }
    }
    if (options.programs.size() != programCount || !(options.offscreen || options.xvfb))
        return std::nullopt;
    return options;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: %s [--runs N] [--platforms offscreen,xvfb] [--instructions] "
                     "[--runner COMMAND] WINDOW_PROGRAM BARE_FLOOR_PROGRAM TEXT_FLOOR_PROGRAM "
                     "FORM_FLOOR_PROGRAM\n",
                     argv[0]);
        return 2;
    }
    Programs programs;
    std::copy(options->programs.begin(), options->programs.end(), programs.begin());
    const Runner runner(options->runner);
    // Instructions are counted on Linux alone: callgrind does not follow a program through wine.
    std::optional<std::string> valgrind;
    if (options->instructions) {
        if (!options->runner.empty())
            std::printf("instructions: not counted through a runner\n");
        else if (!(valgrind = onPath("valgrind")))
            std::printf("instructions: skipped, no valgrind on PATH\n");
    }

    // Qt wants a private runtime directory; without one each run would warn about it.
    std::string runtimeDirectory;
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        std::string pattern = (std::filesystem::temp_directory_path() / "ionvale-startup-XXXXXX");
        if (mkdtemp(pattern.data()))
            runtimeDirectory = pattern;
    }

    int status = 0;
    try {
        Environment environment;
        if (!runtimeDirectory.empty())
            environment.set("XDG_RUNTIME_DIR", runtimeDirectory);
        // No session bus: libdbus would otherwise start one for the first run that outlives it.
        environment.set("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        if (options->offscreen) {
            environment.set("QT_QPA_PLATFORM", IONVALE_OFFSCREEN_PLATFORM);
            report("offscreen", measure(runner, programs, options->runs, environment));
            if (valgrind)
                reportInstructions("offscreen", *valgrind, programs, environment);
        }
        if (options->xvfb) {
            if (const std::optional<std::string> xvfb = onPath("Xvfb")) {
                const XvfbServer server(*xvfb);
                // Each platform's default plugin: xcb on Linux, the Windows plugin under wine.
                if (options->runner.empty())
                    environment.set("QT_QPA_PLATFORM", "xcb");
                else
                    environment.unset("QT_QPA_PLATFORM");
                environment.set("DISPLAY", server.display());
                report("xvfb", measure(runner, programs, options->runs, environment));
                if (valgrind)
                    reportInstructions("xvfb", *valgrind, programs, environment);
            } else {
                std::printf("startup xvfb: skipped, no Xvfb on PATH\n");
            }
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "startup benchmark: %s\n", failure.what());
        status = 1;
    }
    if (!runtimeDirectory.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(runtimeDirectory, ignored);
    }
    return status;
}
