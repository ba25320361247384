// The Windows edition, started as a person starts it: its window's title, its place in the middle
// of the work area, its client size, its first painted frame read from the screen, and its exit
// status when the window is closed as the close button closes it. Runs under wine on a display
// of its own (with-xvfb), next to the program it finds beside itself in the build tree.
#include "expected_window.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <windows.h>

namespace {

using namespace std::chrono_literals;

constexpr int twipsPerPixel = 15; // at 96 dpi

// ..\..\app\ionvale.exe from this test's folder, tests\app.
std::wstring programPath() {
    wchar_t own[MAX_PATH];
    GetModuleFileNameW(nullptr, own, MAX_PATH);
    std::wstring path(own);
    for (int up = 0; up < 3; ++up)
        path.erase(path.find_last_of(L"\\/"));
    return path + L"\\app\\ionvale.exe";
}

struct Search {
    DWORD process;
    HWND window = nullptr;
};

BOOL CALLBACK visibleWindowOf(HWND window, LPARAM search) {
    auto* wanted = reinterpret_cast<Search*>(search);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == wanted->process && IsWindowVisible(window) && !GetWindow(window, GW_OWNER)) {
        wanted->window = window;
        return FALSE;
    }
    return TRUE;
}

struct Pixel {
    int red, green, blue;
};

// A point of a button's face, in client pixels from the window's description: half-way down,
// beside the caption, inside the frame.
POINT faceOf(const char* name) {
    const auto& control = ionvale::expected::window().control(name);
    return {control.left / twipsPerPixel + 6, (control.top + control.height / 2) / twipsPerPixel};
}

std::optional<Pixel> screenPixel(HWND window, POINT point) {
    ClientToScreen(window, &point);
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, point.x, point.y);
    ReleaseDC(nullptr, screen);
    if (colour == CLR_INVALID)
        return std::nullopt;
    return Pixel{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// A style may lighten a face towards white in a gradient; the hue stays.
bool isGreen(Pixel p) {
    return p.green > 200 && p.red < 140 && p.blue < 140;
}
bool isOrange(Pixel p) {
    return p.red > 200 && p.green > 90 && p.green < 190 && p.blue < 140;
}

TEST(Program, StartsCentredPaintsAndEndsWithStatusZeroWhenClosed) {
    std::wstring command = L"\"" + programPath() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &started))
        << "cannot start the program, error " << GetLastError();
    struct Ending {
        PROCESS_INFORMATION& process;
        ~Ending() {
            if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT)
                TerminateProcess(process.hProcess, 99);
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
    } ending{started};

    Search search{started.dwProcessId};
    for (auto end = std::chrono::steady_clock::now() + 60s;
         !search.window && std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(100ms))
        EnumWindows(visibleWindowOf, reinterpret_cast<LPARAM>(&search));
    ASSERT_TRUE(search.window) << "no window within 60 s";
    const HWND window = search.window;

    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    EXPECT_EQ(std::wstring(title), L"Ionvale");

    const auto& described = ionvale::expected::window();
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right - client.left, described.clientWidth / twipsPerPixel);
    EXPECT_EQ(client.bottom - client.top, described.clientHeight / twipsPerPixel);

    // Centred in the work area: across exactly, and down either the client area or the whole
    // window with its title bar.
    RECT work{}, frame{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(window, &frame);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const long workX = (work.left + work.right) / 2, workY = (work.top + work.bottom) / 2;
    const long clientX = origin.x + client.right / 2, clientY = origin.y + client.bottom / 2;
    const long frameY = (frame.top + frame.bottom) / 2;
    EXPECT_NEAR(clientX, workX, 1) << "centred across";
    EXPECT_TRUE(std::labs(clientY - workY) <= 1 || std::labs(frameY - workY) <= 1)
        << "centred down: the client's centre at " << clientY << ", the window's at " << frameY
        << ", the work area's at " << workY;

    // The first frame: the buttons' faces in their colours, under the native style.
    std::optional<Pixel> calculate, clear;
    for (auto end = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(100ms)) {
        calculate = screenPixel(window, faceOf("Command1"));
        clear = screenPixel(window, faceOf("Command2"));
        if (calculate && clear && isGreen(*calculate) && isOrange(*clear))
            break;
    }
    ASSERT_TRUE(calculate && clear) << "the screen cannot be read";
    EXPECT_TRUE(isGreen(*calculate)) << "Calculate's face " << calculate->red << ","
                                     << calculate->green << "," << calculate->blue;
    EXPECT_TRUE(isOrange(*clear)) << "Clear's face " << clear->red << "," << clear->green << ","
                                  << clear->blue;

    // What the close button sends.
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_EQ(WaitForSingleObject(started.hProcess, 20000), WAIT_OBJECT_0)
        << "the program did not end within 20 s of the close";
    DWORD status = 1;
    GetExitCodeProcess(started.hProcess, &status);
    EXPECT_EQ(status, 0u);
}

} // namespace
