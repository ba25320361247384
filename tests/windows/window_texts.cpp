// Prints the texts of a Windows program's window and of its controls, one "class: text" to a
// line, for the check that reads what the installer's pages say (tests/windows/installer-pages).
// Not a test by itself.
//
//   window_texts.exe TITLE-PREFIX
#include <cstdio>
#include <string>
#include <windows.h>

namespace {

std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

void print(HWND window) {
    wchar_t kind[256] = {};
    wchar_t text[4096] = {};
    GetClassNameW(window, kind, 256);
    // WM_GETTEXT rather than GetWindowText, which cannot read another process's controls.
    SendMessageW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text));
    std::printf("%s: %s\n", utf8(kind).c_str(), utf8(text).c_str());
}

BOOL CALLBACK printVisibleChild(HWND child, LPARAM) {
    if (IsWindowVisible(child))
        print(child);
    return TRUE;
}

struct Search {
    std::wstring prefix;
    HWND found = nullptr;
};

BOOL CALLBACK findByTitle(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    wchar_t title[512] = {};
    GetWindowTextW(window, title, 512);
    if (IsWindowVisible(window) && std::wstring(title).rfind(search->prefix, 0) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_texts TITLE-PREFIX\n");
        return 2;
    }
    Search search{argv[1]};
    EnumWindows(findByTitle, reinterpret_cast<LPARAM>(&search));
    if (!search.found) {
        std::fprintf(stderr, "no window whose title begins so\n");
        return 1;
    }
    print(search.found);
    EnumChildWindows(search.found, printVisibleChild, 0);
    return 0;
}
