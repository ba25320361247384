// The planner's opening: the real window started as the program starts it, then Ctrl+P typed in
// its focused field as a person types it, timed from the key to the planner's first painted frame;
// then the planner closed and opened again the same way, timed to its next frame. The floor is
// the same window opening a bare window of the planner's size on the same key, started and timed
// the same way: what any window that opens costs.
//
// usage: ionvale_planner_opening [--runs N] [--instructions]
//
// Each opening runs in a process of its own (the program starts itself with --once planner or
// --once floor), the planner and the floor in turns, the order reversed from one round to the
// next; it prints each figure's least, median and greatest over the rounds and the medians of the
// rounds' ratios. With --instructions it also runs each once under valgrind's callgrind and
// counts the instructions of each opening, which do not depend on the machine's load. It runs
// on the platform Qt is given (QT_QPA_PLATFORM, DISPLAY), say offscreen or a private Xvfb.
#include "window/main/main_window.h"
#include "window/planner/planner_entry.h"
#include "window/planner/planner_window.h"

#include "callgrind_parts.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Called as each opening begins and as its frame is painted, so that callgrind's --dump-before
// splits the counts there: the parts are start-up, the first opening, the time between, the
// second opening, and the end.
[[gnu::noinline]] void markOpening() {
    std::fflush(stdout);
}

// Opens the planner, or the floor's bare window, from the main window's focused field by
// Ctrl+P, times each opening to the opened window's first painted frame, and ends after the
// second.
class Openings : public QObject {
public:
    Openings(ionvale::MainWindow& window, bool floor) : window_(window), floor_(floor) {
        qApp->installEventFilter(this);
        if (floor_) {
            // The same key, through the same shortcut map, opens a bare window of the planner's
            // size instead: a window with the planner's place in the main window's key chords.
            auto* open = new QAction(&window_);
            open->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
            window_.removeAction(window_.formAction("planNextDeposit"));
            window_.addAction(open);
            connect(open, &QAction::triggered, this, [this] {
                if (!bare_) {
                    bare_ = new QWidget(&window_, Qt::Window);
                    bare_->resize(plannerSize);
                }
                bare_->show();
            });
        }
    }

    double first = 0, second = 0; // ms

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QWidget* painted = static_cast<QWidget*>(watched)->window();
        QWidget* main = window_.window(); // a scroll area's where the screen is too small
        if (painted == main && step_ == Step::WaitingForWindow) {
            step_ = Step::Opening;
            QTimer::singleShot(0, this, [this] { open(); });
        } else if (painted != main && step_ == Step::Open) {
            step_ = Step::Painted;
            // After the pass of the backing store that paints the whole frame.
            QTimer::singleShot(0, this, [this, painted] { framePainted(painted); });
        }
        return false;
    }

private:
    // The planner's size where the benchmark first measured it, for the floor's bare window.
    static constexpr QSize plannerSize{520, 560};

    enum class Step { WaitingForWindow, Opening, Open, Painted };

    void open() {
        // The key goes to the main window's focused field, as the window that is active.
        QApplication::setActiveWindow(window_.window());
        QWidget* field = window_.focusWidget() ? window_.focusWidget() : &window_;
        markOpening();
        step_ = Step::Open;
        clock_.start();
        QTest::keyClick(field, Qt::Key_P, Qt::ControlModifier);
    }

    void framePainted(QWidget* opened) {
        const double elapsed = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        markOpening();
        if (first == 0) {
            first = elapsed;
            opened->hide();
            step_ = Step::Opening;
            QTimer::singleShot(0, this, [this] { open(); });
        } else {
            second = elapsed;
            QCoreApplication::quit();
        }
    }

    ionvale::MainWindow& window_;
    bool floor_;
    QPointer<QWidget> bare_;
    Step step_ = Step::WaitingForWindow;
    QElapsedTimer clock_;
};

int runOnce(int argc, char* argv[], bool floor) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(IONVALE_APP_ID));
    ionvale::MainWindow window;
    Openings openings(window, floor);
    window.showCentred();
    const int status = QApplication::exec();
    if (status != 0 || openings.second == 0)
        return 1;
    std::printf("opened %.3f %.3f\n", openings.first, openings.second);
    return 0;
}

struct Spread {
    double least, median, greatest;
};

Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median =
        values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {values.front(), median, values.back()};
}

// Runs the program with the given arguments and gives back what it wrote, or nothing if it
// failed.
std::optional<std::string> run(std::vector<std::string> arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (error) {
        close(pipeEnds[0]);
        return std::nullopt;
    }
    std::string output;
    char buffer[256];
    for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(count));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return output;
}

struct Opening {
    double first, second;
};

Opening openOnce(const std::string& self, const char* what) {
    const std::optional<std::string> output = run({self, "--once", what});
    Opening opening{};
    if (!output ||
        std::sscanf(output->c_str(), "opened %lf %lf", &opening.first, &opening.second) != 2)
        throw std::runtime_error(std::string("the ") + what + " did not open twice");
    return opening;
}

// Instructions of the two openings: the second and fourth of callgrind's parts (start-up, the
// first opening, the time between, the second opening, the end).
Opening countOnce(const std::string& valgrind, const std::string& self, const char* what) {
    const std::vector<double> parts = ionvale::bench::callgrindParts(
        valgrind, "*markOpening*", [&](std::vector<std::string> command) {
            command.insert(command.end(), {self, "--once", what});
            if (!run(std::move(command)))
                throw std::runtime_error(std::string("the ") + what +
                                         " did not open under callgrind");
        });
    if (parts.size() != 5)
        throw std::runtime_error(std::string("callgrind gave no counts for the ") + what);
    return {parts[1], parts[3]};
}

void print(const char* label, Spread spread, const char* format) {
    std::printf("  %-40s", label);
    std::printf(format, spread.least);
    std::printf(" / ");
    std::printf(format, spread.median);
    std::printf(" / ");
    std::printf(format, spread.greatest);
    std::printf("\n");
}

int measure(const std::string& self, int runs, bool instructions) {
    std::vector<double> plannerFirst, plannerSecond, floorFirst, floorSecond, ratioFirst,
        ratioSecond;
    for (int warmUp = 0; warmUp < std::min(runs, 2); ++warmUp)
        openOnce(self, "planner"), openOnce(self, "floor");
    for (int round = 0; round < runs; ++round) {
        Opening planner{}, floor{};
        if (round % 2 == 0) {
            planner = openOnce(self, "planner");
            floor = openOnce(self, "floor");
        } else {
            floor = openOnce(self, "floor");
            planner = openOnce(self, "planner");
        }
        plannerFirst.push_back(planner.first);
        plannerSecond.push_back(planner.second);
        floorFirst.push_back(floor.first);
        floorSecond.push_back(floor.second);
        ratioFirst.push_back(planner.first / floor.first);
        ratioSecond.push_back(planner.second / floor.second);
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    platform = platform ? platform : "default";
    std::printf("planner opening (%s): %d rounds; least / median / greatest\n", platform, runs);
    print("planner first opening (ms)", spreadOf(plannerFirst), "%.2f");
    print("planner second opening (ms)", spreadOf(plannerSecond), "%.2f");
    print("bare window first opening (ms)", spreadOf(floorFirst), "%.2f");
    print("bare window second opening (ms)", spreadOf(floorSecond), "%.2f");
    print("planner/bare window, first opening", spreadOf(ratioFirst), "%.3f");
    print("planner/bare window, second opening", spreadOf(ratioSecond), "%.3f");
    if (instructions) {
        const Opening planner = countOnce("valgrind", self, "planner");
        const Opening floor = countOnce("valgrind", self, "floor");
        std::printf("  instructions (callgrind, millions): first / second opening\n");
        std::printf("  %-40s%.1f / %.1f\n", "planner", planner.first / 1e6, planner.second / 1e6);
        std::printf("  %-40s%.1f / %.1f\n", "bare window", floor.first / 1e6, floor.second / 1e6);
        std::printf("  %-40s%.3f / %.3f\n", "planner/bare window", planner.first / floor.first,
                    planner.second / floor.second);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "--once") == 0)
        return runOnce(argc, argv, std::strcmp(argv[2], "floor") == 0);
    int runs = 15;
    bool instructions = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--instructions") == 0) {
            instructions = true;
        } else {
            std::fprintf(stderr, "usage: %s [--runs N] [--instructions]\n", argv[0]);
            return 2;
        }
    }
    // Offscreen's own screen is smaller than a desktop's: the window would scroll.
    if (const char* platform = std::getenv("QT_QPA_PLATFORM");
        platform && std::strcmp(platform, "offscreen") == 0)
        setenv("QT_QPA_PLATFORM", IONVALE_OFFSCREEN_PLATFORM, 1);
    try {
        return measure(argv[0], runs, instructions);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "planner opening: %s\n", failure.what());
        return 1;
    }
}
