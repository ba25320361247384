#include "batch/output_file.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace ionvale::batch {

namespace {

// Replaces `to` by `from` in one step where the system allows it.
bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef _WIN32
    return MoveFileExW(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
#else
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
#endif
}

} // namespace

std::string writeAtomically(const std::filesystem::path& path, std::string_view text) {
    std::random_device random;
    const std::filesystem::path temporary =
        path.parent_path() /
        (path.filename().string() + ".tmp" + std::to_string(random() % 1000000));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return "cannot write " + temporary.string();
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temporary);
            return "cannot write " + path.string() + " (is the disk full?)";
        }
    }
    if (!replaceFile(temporary, path)) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return "cannot replace " + path.string();
    }
    return {};
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

} // namespace ionvale::batch
