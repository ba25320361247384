// Runs a fuzz target's entry point on inputs, one after another, where libFuzzer is not at hand
// (the MinGW build for Windows): on every file given, and every file in the folders given. A
// target checks its invariants and aborts when one fails; a crash or an abort ends the replay and
// fails it, after the input's name is printed. A replay that found no input fails too.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsOf(const fs::path& given) {
    if (!fs::is_directory(given))
        return {given};
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(given))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

bool replay(const fs::path& input) {
    std::ifstream file(input, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", input.string().c_str());
        return false;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                  std::istreambuf_iterator<char>()};
    std::fprintf(stderr, "%s\n", input.string().c_str()); // the culprit, should it not return
    std::fflush(stderr);
    // The entry point reads the bytes only; a copy gives it an address even for an empty input.
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    copy.reserve(1);
    LLVMFuzzerTestOneInput(copy.data(), bytes.size());
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    std::size_t replayed = 0;
    for (int i = 1; i < argc; ++i)
        for (const fs::path& input : inputsOf(argv[i])) {
            if (!replay(input))
                return 1;
            ++replayed;
        }
    std::printf("%zu inputs replayed\n", replayed);
    return replayed > 0 ? 0 : 1;
}
