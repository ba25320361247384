// Writing the results atomically: the text goes to a temporary file beside the target, which then
// replaces it in one step, so that a reader or a crash never sees half a table. Only a regular
// file is written (a link is followed to the file it names, which keeps its mode and, where the
// process may keep them, its owner and group); the temporary is opened before any work, so that
// an unwritable target is known at once, and removed on SIGINT, SIGTERM and SIGHUP. The one place
// where the platforms differ.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ionvale::batch {

class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile(); // removes the temporary unless committed

    // Each returns empty on success, else the message: the target's name and the system's reason.
    std::string open(const std::filesystem::path& target);
    std::string write(std::string_view text);
    std::string commit(); // the target replaced by all that was written

private:
    void discard();

    std::filesystem::path target_, temporary_;
    int descriptor_ = -1;
    std::string name_; // the target as the user named it, for messages
};

// Writes to standard output; empty on success, else the system's reason.
std::string writeStandardOutput(std::string_view text);

// Whether the two names reach the same file (so that the output would overwrite the input).
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

} // namespace ionvale::batch
