// Instructions counted by valgrind's callgrind, in parts: the program runs with its counts dumped
// each time it calls a function the pattern names (--dump-before), so that callgrind.out.1,
// callgrind.out.2, ... hold the parts before each call and callgrind.out the part after the last.
// Counts do not depend on the machine's load. The standard library only: the start-up driver is
// built with the host's compiler for the Windows build too.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ionvale::bench {

// The instructions of each part, in the order they ran, read from the "totals:" line of each file.
inline std::vector<double> readCallgrindParts(const std::filesystem::path& directory) {
    std::vector<std::pair<int, double>> parts; // by the part's number, the last part last
    const std::string dumped = "callgrind.out.";
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        const int number = name.starts_with(dumped) ? std::atoi(name.c_str() + dumped.size())
                                                    : std::numeric_limits<int>::max();
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line))
            if (line.starts_with("totals:"))
                parts.emplace_back(number, std::atof(line.c_str() + 7));
    }
    std::sort(parts.begin(), parts.end());
    std::vector<double> counts;
    counts.reserve(parts.size());
    for (const auto& part : parts)
        counts.push_back(part.second);
    return counts;
}

// Runs `run(prefix)`, which starts the program after the given command words (valgrind and its
// options), in a scratch folder of its own, and gives back the parts' instructions.
template <typename Run>
std::vector<double> callgrindParts(const std::string& valgrind, const std::string& dumpBefore,
                                   Run&& run) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ionvale-callgrind-XXXXXX");
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp: " + std::string(std::strerror(errno)));
    const std::filesystem::path directory = pattern;
    std::vector<double> parts;
    try {
        run(std::vector<std::string>{valgrind, "--tool=callgrind",
                                     "--callgrind-out-file=" +
                                         (directory / "callgrind.out").string(),
                                     "--dump-before=" + dumpBefore});
        parts = readCallgrindParts(directory);
    } catch (...) {
        std::filesystem::remove_all(directory);
        throw;
    }
    std::filesystem::remove_all(directory);
    return parts;
}

} // namespace ionvale::bench
