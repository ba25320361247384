// The run file (.ionvale): a run as UTF-8 JSON text, which a person can read and a newer version
// can extend. Its layout is in the README ("The run file").
#pragma once

#include "records/run.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ionvale::records {

inline constexpr int runFileVersion = 1;
// A run file is a few kilobytes; anything beyond this is refused before it is read.
inline constexpr std::size_t maxRunFileBytes = 1 << 20;

std::string runFileText(const Run& run, std::string_view programVersion);

struct RunFileError {
    std::string message; // what is wrong, with the line or the key
};

struct ParsedRun {
    Run run;
    std::vector<std::string> notices; // e.g. keys of a newer version that were ignored
};

// The whole file is checked before anything is returned, so a caller replays a run only when
// every part of it is sound.
std::variant<ParsedRun, RunFileError> parseRunFile(std::string_view text);

// The bytes of the file at `path` for parseRunFile, which judges their size and encoding: no
// more than one beyond what a run file can hold are read. A FIFO, a device or a folder is refused
// without being opened. The error's message follows the file's name: "is not a run file: ...",
// "cannot be read: <the system's reason>".
std::variant<std::string, RunFileError> readRunFile(const std::filesystem::path& path);

} // namespace ionvale::records
