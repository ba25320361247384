// The start-up benchmark: how long the real window takes from process start to its first painted
// frame, and how much memory it holds at its peak, against the floor of a bare Qt Widgets window
// started and ended the same way. Both programs run in turns, in one run of this driver, so that
// a busy machine slows both alike; the figures are medians over the runs. It measures under the
// offscreen platform and, where Xvfb is installed, under a private Xvfb server.
//
// usage: ionvale_startup_bench [--runs N] WINDOW_PROGRAM FLOOR_PROGRAM
// The last two lines read "startup/floor time = R" and "startup/floor rss = R": the larger of
// the platforms' ratios.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double milliseconds;
    long peakKibibytes;
};

struct Figures {
    double milliseconds;
    double peakKibibytes;
};

// The environment of this process with some variables replaced.
class Environment {
public:
    Environment() {
        for (char** entry = environ; *entry; ++entry)
            entries_.emplace_back(*entry);
    }
    void set(const std::string& name, const std::string& value) {
        const std::string prefix = name + "=";
        std::erase_if(entries_, [&](const std::string& e) { return e.starts_with(prefix); });
        entries_.push_back(prefix + value);
    }
    std::vector<char*> pointers() {
        std::vector<char*> result;
        for (std::string& entry : entries_)
            result.push_back(entry.data());
        result.push_back(nullptr);
        return result;
    }

private:
    std::vector<std::string> entries_;
};

Sample runOnce(const std::string& program, Environment& environment) {
    std::string name = program;
    char* argv[] = {name.data(), nullptr};
    std::vector<char*> envp = environment.pointers();
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (const int error = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()))
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0)
        if (errno != EINTR)
            throw std::runtime_error("wait4: " + std::string(std::strerror(errno)));
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " did not end normally");
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Comparison {
    Figures window, floor;
};

Comparison measure(const std::string& window, const std::string& floor, int runs,
                   Environment& environment) {
    constexpr int warmUps = 3; // the first runs fill the page cache and fontconfig's cache
    for (int run = 0; run < warmUps; ++run) {
        runOnce(window, environment);
        runOnce(floor, environment);
    }
    std::vector<double> windowTimes, windowPeaks, floorTimes, floorPeaks;
    for (int run = 0; run < runs; ++run) {
        // Alternating which goes first keeps a drift of the machine from favouring either.
        const bool windowFirst = run % 2 == 0;
        const Sample first = runOnce(windowFirst ? window : floor, environment);
        const Sample second = runOnce(windowFirst ? floor : window, environment);
        const Sample& w = windowFirst ? first : second;
        const Sample& f = windowFirst ? second : first;
        windowTimes.push_back(w.milliseconds);
        windowPeaks.push_back(static_cast<double>(w.peakKibibytes));
        floorTimes.push_back(f.milliseconds);
        floorPeaks.push_back(static_cast<double>(f.peakKibibytes));
    }
    return {{median(windowTimes), median(windowPeaks)}, {median(floorTimes), median(floorPeaks)}};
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

// A private Xvfb server on a display it picks itself, stopped by its pid.
class XvfbServer {
public:
    explicit XvfbServer(const std::string& executable) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
        const std::string fd = std::to_string(pipeEnds[1]);
        std::vector<std::string> arguments = {"Xvfb", "-displayfd",   fd,          "-screen",
                                              "0",    "1280x1024x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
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

struct Ratios {
    double time, rss;
};

Ratios report(const char* platform, const Comparison& c, int runs) {
    std::printf("startup %s: window %.1f ms %.0f KiB, floor %.1f ms %.0f KiB (medians of %d)\n",
                platform, c.window.milliseconds, c.window.peakKibibytes, c.floor.milliseconds,
                c.floor.peakKibibytes, runs);
    const Ratios ratios{c.window.milliseconds / c.floor.milliseconds,
                        c.window.peakKibibytes / c.floor.peakKibibytes};
    std::printf("startup/floor time %s = %.3f\n", platform, ratios.time);
    std::printf("startup/floor rss %s = %.3f\n", platform, ratios.rss);
    std::fflush(stdout);
    return ratios;
}

} // namespace

int main(int argc, char* argv[]) {
    int runs = 30;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            programs.push_back(argument);
    }
    if (programs.size() != 2) {
        std::fprintf(stderr, "usage: %s [--runs N] WINDOW_PROGRAM FLOOR_PROGRAM\n", argv[0]);
        return 2;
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
        environment.set("QT_QPA_PLATFORM", "offscreen");
        Ratios worst =
            report("offscreen", measure(programs[0], programs[1], runs, environment), runs);

        if (const std::optional<std::string> xvfb = onPath("Xvfb")) {
            const XvfbServer server(*xvfb);
            environment.set("QT_QPA_PLATFORM", "xcb");
            environment.set("DISPLAY", server.display());
            const Ratios x =
                report("xvfb", measure(programs[0], programs[1], runs, environment), runs);
            worst = {std::max(worst.time, x.time), std::max(worst.rss, x.rss)};
        } else {
            std::printf("startup xvfb: skipped, no Xvfb on PATH\n");
        }

        std::printf("startup/floor time = %.3f\n", worst.time);
        std::printf("startup/floor rss = %.3f\n", worst.rss);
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
