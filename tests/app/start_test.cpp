// The real program, started as a person starts it, on a private X server: its window's title,
// its place in the middle of the screen, its client size, its first painted frame, and its exit
// status when the window is closed as a window manager closes it.
#include "expected_window.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

#ifndef IONVALE_PROGRAM
#error "IONVALE_PROGRAM names the program under test"
#endif

namespace {

using namespace std::chrono_literals;

// Starts Xvfb and then the program as child processes, and watches the program from outside
// through an X connection of its own. Child forks, runs and reaps a process; Display wraps the xcb
// requests that find a window, read its place and pixels, and ask it to close. Each test first
// needs the display name from startServer(), then connects, then starts the program with that name
// in DISPLAY. What the program does arrives with a delay, so the tests poll against deadlines.
// Sizes and button places come from the window's description, in twips, and are divided down to
// pixels.
constexpr int screenWidth = 1280, screenHeight = 1024;
constexpr int twipsPerPixel = 15; // at 96 dpi

// A child process, ended by its pid when the test is done with it.
class Child {
public:
    // The command is taken by value because execvp() wants writable char pointers, which point
    // straight into these strings. Everything after fork() in the pid 0 branch happens in the
    // child's copy of memory, so the test's own environment and descriptors stay as they are.
    Child(std::vector<std::string> command, const std::vector<std::string>& environment,
          int keepOpen = -1) {
        pid_ = fork();
        if (pid_ == 0) {
            // putenv() keeps the pointer instead of copying the text; the strings outlive it here,
            // since they last until execvp() replaces the process.
            for (const std::string& entry : environment)
                putenv(const_cast<char*>(entry.c_str()));
            // A platform chosen in the tester's environment must not reach the program, which is
            // to open on the X server.
            unsetenv("QT_QPA_PLATFORM");
            std::vector<char*> argv;
            argv.reserve(command.size() + 1);
            for (std::string& word : command)
                argv.push_back(word.data());
            argv.push_back(nullptr);
            // Descriptors 0 to 2 stay for input and messages. The others are closed so that a
            // child does not hold on to the test's X connection or pipes; keepOpen spares the one
            // descriptor a child is meant to inherit.
            for (int fd = 3; fd < 256; ++fd)
                if (fd != keepOpen)
                    close(fd);
            execvp(argv[0], argv.data());
            // Reached only when execvp() fails. _exit() skips the exit handlers and buffers copied
            // from the test, and 127 is the shell's status for a command that was not found.
            _exit(127);
        }
    }
    ~Child() {
        // A stored status means that the process has been reaped; its pid may belong to another
        // process by now and must not be signalled.
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            // Even a killed process stays as a zombie until it is waited for.
            waitpid(pid_, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The wait status once the process has ended within the time, or nothing.
    std::optional<int> waitFor(std::chrono::milliseconds time) {
        // WNOHANG makes each look return at once, so a process that ends early is noticed within
        // about 20 ms instead of at the deadline. The status is kept, because a process can be
        // reaped only once.
        for (auto end = std::chrono::steady_clock::now() + time;
             !status_ && std::chrono::steady_clock::now() < end;
             std::this_thread::sleep_for(20ms)) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_)
                status_ = status;
        }
        return status_;
    }
    // Tells only that fork() worked; a program that could not be executed shows up later as exit
    // status 127.
    bool started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

struct Pixel {
    int red, green, blue;
};

class Display {
public:
    // xcb_connect() returns a connection object even when it fails, so ok() must be asked before
    // anything else, and the destructor disconnects in either case.
    explicit Display(const std::string& name) : connection_(xcb_connect(name.c_str(), nullptr)) {}
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool ok() const { return xcb_connection_has_error(connection_) == 0; }
    xcb_window_t root() const {
        return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }

    xcb_atom_t atom(const char* name) {
        // xcb splits a request from its reply: the inner call sends, the outer one waits. The
        // reply comes from malloc() and belongs to the caller, hence std::free, and is null on an
        // error.
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection_,
                                  xcb_intern_atom(connection_, 0,
                                                  static_cast<std::uint16_t>(std::strlen(name)),
                                                  name),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    std::string title(xcb_window_t window) {
        const xcb_atom_t netName = atom("_NET_WM_NAME"), utf8 = atom("UTF8_STRING");
        // The length of 256 counts 32-bit units, so up to 1024 bytes of title are read.
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window, netName, utf8, 0, 256),
                                   nullptr),
            &std::free);
        if (!reply || xcb_get_property_value_length(reply.get()) == 0)
            return {};
        // The property's bytes have no terminating zero, so the length must be passed along.
        return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    }

    bool viewable(xcb_window_t window) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
            xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, window), nullptr),
            &std::free);
        // A window may vanish between being listed and being asked about; its null reply then
        // counts as not viewable.
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // The viewable top-level windows with this title.
    std::vector<xcb_window_t> windowsTitled(const std::string& wanted) {
        std::vector<xcb_window_t> found;
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root()), nullptr),
            &std::free);
        if (!tree)
            return found;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        // Only direct children of the root are looked at. That finds the program's windows because
        // no window manager runs on this server to put them inside frames.
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
            if (viewable(children[i]) && title(children[i]) == wanted)
                found.push_back(children[i]);
        return found;
    }

    struct Geometry {
        int x, y, width, height;
    };
    Geometry geometry(xcb_window_t window) {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr),
            &std::free);
        if (!reply)
            return {};
        return {reply->x, reply->y, reply->width, reply->height};
    }

    // Read from the screen, where the window's painting shows.
    std::optional<Pixel> pixel(xcb_window_t window, int x, int y) {
        // A top-level window's place is relative to the root, so adding it turns window pixels
        // into screen pixels: with the window at x = 200, its pixel 10 is read at 210.
        const Geometry place = geometry(window);
        x += place.x;
        y += place.y;
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(connection_,
                                xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root(),
                                              static_cast<std::int16_t>(x),
                                              static_cast<std::int16_t>(y), 1, 1, ~0u),
                                nullptr),
            &std::free);
        // The blue, green and red bytes read below need at least three bytes of data.
        if (!reply || xcb_get_image_data_length(reply.get()) < 3)
            return std::nullopt;
        const std::uint8_t* bgr = xcb_get_image_data(reply.get()); // 24 bits in 32, blue first
        return Pixel{bgr[2], bgr[1], bgr[0]};
    }

    // What a window manager sends when the user closes the window.
    void askToClose(xcb_window_t window) {
        // The braces zero the unused data words, which are sent along with the rest of the event.
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        // With an empty event mask the server delivers the event to the client that created the
        // window, which is the program.
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&event));
        // No reply is awaited here, so nothing else would push the buffered request out before the
        // test starts waiting for the program to end.
        xcb_flush(connection_);
    }

private:
    xcb_connection_t* connection_;
};

// A point of a button's face, in the window's pixels from the window's description: half-way
// down, beside the caption, inside the frame.
std::pair<int, int> faceOf(const char* name) {
    const auto& control = ionvale::expected::window().control(name);
    // At 15 twips per pixel, a button with left 1500, top 3000 and height 600 gives x = 100 + 6 =
    // 106 and y = 3300 / 15 = 220.
    return {control.left / twipsPerPixel + 6, (control.top + control.height / 2) / twipsPerPixel};
}

// A style may lighten a face towards white in a gradient; the hue stays.
bool isGreen(Pixel p) {
    return p.green > 200 && p.red < 140 && p.blue < 140;
}
bool isOrange(Pixel p) {
    // The two limits on green keep out red, such as 255,0,0, and yellow, such as 255,255,0.
    return p.red > 200 && p.green > 90 && p.green < 190 && p.blue < 140;
}

// A private X server, which tells its display number through a pipe; its name, empty when it
// did not start.
std::string startServer(std::unique_ptr<Child>& server) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const std::string screen =
        std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24";
    // The pipe exists before the fork, so Xvfb inherits its writing end, and keepOpen saves that
    // end from being closed. With -displayfd the server picks a free display itself and writes its
    // number once it is ready.
    server = std::make_unique<Child>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0",
                                 screen, "-nolisten", "tcp"},
        std::vector<std::string>{}, pipeEnds[1]);
    // The test must give up its own copy of the writing end: while that was open, read() would
    // wait for ever after a server that died.
    close(pipeEnds[1]);
    std::string number;
    char ch = 0;
    // Blocks until the server is ready. "3" and a line feed become ":3"; an end of file without
    // digits leaves the number empty, which means failure.
    while (server->started() && read(pipeEnds[0], &ch, 1) == 1 && ch != '\n')
        number.push_back(ch);
    close(pipeEnds[0]);
    return number.empty() ? std::string() : ":" + number;
}

TEST(Program, StartsCentredPaintsAndEndsWithStatusZeroWhenClosed) {
    // Declared first so that it is destroyed last: the program is ended and the connection closed
    // while the server still runs.
    std::unique_ptr<Child> server;
    const std::string displayName = startServer(server);
    ASSERT_FALSE(displayName.empty()) << "Xvfb did not start";

    Display display(displayName);
    ASSERT_TRUE(display.ok());
    Child program({IONVALE_PROGRAM}, {"DISPLAY=" + displayName});
    ASSERT_TRUE(program.started());

    std::vector<xcb_window_t> windows;
    for (auto end = std::chrono::steady_clock::now() + 30s;
         windows.empty() && std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(50ms))
        windows = display.windowsTitled("Ionvale");
    ASSERT_EQ(windows.size(), 1u) << "one window titled \"Ionvale\" within 30 s";
    const xcb_window_t window = windows.front();

    const auto& described = ionvale::expected::window();
    const auto geometry = display.geometry(window);
    EXPECT_EQ(geometry.width, described.clientWidth / twipsPerPixel);
    EXPECT_EQ(geometry.height, described.clientHeight / twipsPerPixel);
    // The tolerance of one pixel covers odd remainders: a width of 825 would leave 455 pixels, and
    // half of that is 227.5.
    EXPECT_NEAR(geometry.x, (screenWidth - geometry.width) / 2.0, 1) << "centred across";
    EXPECT_NEAR(geometry.y, (screenHeight - geometry.height) / 2.0, 1) << "centred down";

    // The first frame: the buttons' faces in their colours.
    const auto [calculateX, calculateY] = faceOf("Command1");
    const auto [clearX, clearY] = faceOf("Command2");
    std::optional<Pixel> calculate, clear;
    // A window is viewable before it has painted, so early readings may show other colours. The
    // loop stops once both faces are right; otherwise the last readings remain for the messages
    // below.
    for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(50ms)) {
        calculate = display.pixel(window, calculateX, calculateY);
        clear = display.pixel(window, clearX, clearY);
        if (calculate && clear && isGreen(*calculate) && isOrange(*clear))
            break;
    }
    // Must be an ASSERT, since the lines below dereference both pixels.
    ASSERT_TRUE(calculate && clear);
    EXPECT_TRUE(isGreen(*calculate)) << "Calculate's face " << calculate->red << ","
                                     << calculate->green << "," << calculate->blue;
    EXPECT_TRUE(isOrange(*clear)) << "Clear's face " << clear->red << "," << clear->green << ","
                                  << clear->blue;

    display.askToClose(window);
    const std::optional<int> status = program.waitFor(10s);
    ASSERT_TRUE(status) << "the program did not end within 10 s of the close";
    // The exit status means something only for a process that exited by itself, so an end by
    // signal is reported separately.
    EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

// A file manager starts the program with the run file to open: one it refuses shows Open run…'s
// message over the window, here for a FIFO, which would otherwise hold the program in open().
TEST(Program, OpensTheRunFileItIsGivenAndSaysWhyOneIsRefused) {
    std::unique_ptr<Child> server;
    const std::string displayName = startServer(server);
    ASSERT_FALSE(displayName.empty()) << "Xvfb did not start";
    Display display(displayName);
    ASSERT_TRUE(display.ok());
    char folder[] = "/tmp/ionvale-start-XXXXXX";
    // mkdtemp() replaces the six X's in place, which is why the folder's name is a writable array
    // and is used only after this call.
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string fifo = std::string(folder) + "/x.ionvale";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    Child program({IONVALE_PROGRAM, fifo}, {"DISPLAY=" + displayName});
    ASSERT_TRUE(program.started());
    std::vector<xcb_window_t> windows;
    for (auto end = std::chrono::steady_clock::now() + 30s;
         windows.size() < 2 && std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(50ms))
        windows = display.windowsTitled("Ionvale");
    // An EXPECT rather than an ASSERT, so that a failure still reaches the removal of the files
    // below.
    EXPECT_EQ(windows.size(), 2u) << "the window and its message, both titled \"Ionvale\"";
    EXPECT_FALSE(program.waitFor(0ms)) << "the program ended";
    // The FIFO goes first, because rmdir() removes only an empty folder.
    unlink(fifo.c_str());
    rmdir(folder);
}

} // namespace
