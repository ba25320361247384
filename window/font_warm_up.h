// Most of what the first font costs is fontconfig reading its configuration and its caches. That
// needs nothing of Qt, so the program starts it on a thread before it makes the QApplication and
// lets the two overlap; the window's first font then finds it done. Where there is no fontconfig
// (Windows), this does nothing.
#pragma once

#include <thread>

namespace ionvale {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp() { finish(); }
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Waits until the configuration is read: call it before the first font is made, so that Qt
    // never waits for fontconfig's lock while the thread holds it.
    void finish() {
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::thread thread_;
};

} // namespace ionvale
