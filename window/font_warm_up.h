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

    // Waits until the configuration is read. Call it before the first font is made: a font asked
    // for meanwhile would have fontconfig load its configuration a second time, in parallel.
    void finish() {
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::thread thread_;
};

} // namespace ionvale
