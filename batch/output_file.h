// Writing a file atomically: the text goes to a temporary file beside it, which then replaces it
// in one step, so that a reader or a crash never sees half a table. The one place where the
// platforms differ.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ionvale::batch {

// Empty on success, else what went wrong.
std::string writeAtomically(const std::filesystem::path& path, std::string_view text);

// Whether the two names reach the same file (so that the output would overwrite the input).
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

} // namespace ionvale::batch
