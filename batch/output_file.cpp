/*
 * Writes results into a temporary file beside the target and puts it in the target's place only
 * when complete. The order is open, any number of writes, then commit; a failed step or the
 * destructor removes the temporary instead. A non-negative descriptor_ marks a temporary still
 * open. The same path is held in static storage for the signal handler, so one file at a time is
 * covered. Errors come back as text, empty for success.
 */
#include "batch/output_file.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/types.h>
#include <system_error>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace ionvale::batch {

namespace {

// The temporary file for the signal handler to remove, as a C string that it may read at any time.
#ifdef _WIN32
using NativeChar = wchar_t;
#else
using NativeChar = char;
#endif
std::array<NativeChar, 4096> pendingTemporary{};
// Nonzero only while pendingTemporary holds a complete path. The type is one that a signal handler
// may access.
volatile std::sig_atomic_t temporaryPending = 0;

extern "C" void removeTemporaryAndStop(int signal) {
    if (temporaryPending != 0) {
#ifdef _WIN32
        _wunlink(pendingTemporary.data());
#else
        unlink(pendingTemporary.data());
#endif
    }
    // With the default action restored, the signal is raised again, so the program still ends by
    // that signal and its parent can see it.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void holdTemporary(const std::filesystem::path& path) {
    const auto& native = path.native();
    // Cleared during the copy, so that a signal arriving then does not remove a file by a
    // half-written name.
    temporaryPending = 0;
    // The array takes 4095 characters and the closing zero. A longer path is not held, and the
    // signals keep the action they had.
    if (native.size() >= pendingTemporary.size())
        return;
    std::copy(native.begin(), native.end(), pendingTemporary.begin());
    pendingTemporary[native.size()] = 0;
    temporaryPending = 1;
    for (int signal : {SIGINT, SIGTERM
#ifdef SIGHUP
                       ,
                       SIGHUP
#endif
         })
        std::signal(signal, removeTemporaryAndStop);
}

std::string reason(int error) {
    return std::generic_category().message(error);
}

std::string kindOf(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    switch (type) {
    case file_type::directory:
        return "a folder";
    case file_type::character:
        return "a character device";
    case file_type::block:
        return "a block device";
    case file_type::fifo:
        return "a FIFO";
    case file_type::socket:
        return "a socket";
    default:
        return "not a regular file";
    }
}

// The file that the name reaches through its links, where the results are to replace it.
std::filesystem::path throughLinks(std::filesystem::path path) {
    // The limit ends a circle of links. A link to a missing file is followed as well, so the
    // results are created where it points.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(path, error))
            return path;
        const std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error)
            return path;
        // A relative link counts from its own folder: "out/r.csv" pointing to "../x.csv" becomes
        // "out/../x.csv".
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return path;
}

// Returns 0 or the errno of the failed write. A text of 2.5 MiB goes out as 1, 1 and 0.5 MiB if
// each write takes its whole chunk.
int writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(text.size(), 1 << 20));
#ifdef _WIN32
        const int written = _write(descriptor, text.data(), chunk);
#else
        const ssize_t written = ::write(descriptor, text.data(), chunk);
#endif
        if (written < 0) {
            // Interrupted before anything was written: the same bytes are tried again.
            if (errno == EINTR)
                continue;
            return errno;
        }
        // Moves on by what was really written, which may be less than the chunk.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace

OutputFile::~OutputFile() {
    discard();
}

// Does nothing once the descriptor is -1, so the destructor may call it after a failure or a
// commit. The file is closed first, as Windows does not normally remove an open one; the flag is
// cleared last, so a signal in between still finds the path.
void OutputFile::discard() {
    if (descriptor_ < 0)
        return;
#ifdef _WIN32
    _close(descriptor_);
#else
    close(descriptor_);
#endif
    descriptor_ = -1;
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    temporaryPending = 0;
}

std::string OutputFile::open(const std::filesystem::path& target) {
    name_ = target.string();
    target_ = throughLinks(target);
    target_.make_preferred(); // ReplaceFileW takes no '/' between folders
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(target_, error);
    const bool exists = std::filesystem::exists(status);
    // A missing target is fine. Something like /dev/null is refused, because the final rename
    // would put a file in place of the device.
    if (exists && !std::filesystem::is_regular_file(status))
        return "cannot write " + name_ + ": it is " + kindOf(status.type()) +
               ", not a regular file";
    std::random_device random;
    // Exclusive creation fails with EEXIST when the name is taken, and only then is another number
    // from 0 to 999999 tried, up to 100 times.
    for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
        // Kept in the target's own folder, because a rename works only within one file system.
        temporary_ = target_.parent_path() /
                     (target_.filename().string() + ".tmp" + std::to_string(random() % 1000000));
#ifdef _WIN32
        descriptor_ = _wopen(temporary_.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                             _S_IREAD | _S_IWRITE);
#else
        descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
        if (descriptor_ < 0 && errno != EEXIST)
            return "cannot write " + name_ + ": " + reason(errno);
    }
    if (descriptor_ < 0)
        return "cannot write " + name_ + ": " + reason(EEXIST);
    holdTemporary(temporary_);
#ifndef _WIN32
    // The results take the place of the file, so they keep its owner, group and mode; the owner
    // only where the process may give it (root), the group where it is one of the process's.
    if (struct stat old{}; exists && ::stat(target_.c_str(), &old) == 0) {
        // Comes before fchmod, since a change of owner can clear the set-user-ID and set-group-ID
        // bits.
        if (fchown(descriptor_, old.st_uid, old.st_gid) != 0)
            (void)!fchown(descriptor_, static_cast<uid_t>(-1), old.st_gid);
        if (fchmod(descriptor_, old.st_mode & 07777) != 0) {
            // Saved first, as the calls in discard() may change errno.
            const int failed = errno;
            discard();
            return "cannot write " + name_ + ": " + reason(failed);
        }
    }
#endif
    return {};
}

// After an error the temporary is gone and the descriptor is -1, so neither write nor commit may
// follow.
std::string OutputFile::write(std::string_view text) {
    if (const int error = writeAll(descriptor_, text); error != 0) {
        discard();
        return "cannot write " + name_ + ": " + reason(error);
    }
    return {};
}

std::string OutputFile::commit() {
#ifdef _WIN32
    const bool flushed = _commit(descriptor_) == 0;
    const int closed = _close(descriptor_);
#else
    // Flushed before the rename, so that the target's name is not given to data that may not have
    // reached the disk.
    const bool flushed = fsync(descriptor_) == 0;
    const int closed = close(descriptor_);
#endif
    const int failed = errno;
    // The number is no longer this object's to close. discard() will now return at once, which is
    // why fail removes the temporary itself.
    descriptor_ = -1;
    const auto fail = [&](const std::string& why) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        temporaryPending = 0;
        return "cannot write " + name_ + ": " + why;
    };
    if (!flushed || closed != 0)
        return fail(reason(failed));
#ifdef _WIN32
    // ReplaceFileW keeps the old file's attributes, security and streams; MoveFileExW for a new
    // one.
    std::error_code error;
    const bool replaced =
        std::filesystem::exists(target_, error)
            ? ReplaceFileW(target_.c_str(), temporary_.c_str(), nullptr,
                           REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
            : MoveFileExW(temporary_.c_str(), target_.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    if (!replaced)
        return fail(std::system_category().message(static_cast<int>(GetLastError())));
#else
    // Replaces the target in one step: a reader opening it finds either the old file or the
    // complete new one.
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0)
        return fail(reason(errno));
#endif
    temporaryPending = 0;
    return {};
}

// Writes to descriptor 1 directly, past std::cout's buffer, and returns the bare reason without a
// file name.
std::string writeStandardOutput(std::string_view text) {
    const int error = writeAll(1, text);
    return error == 0 ? std::string() : reason(error);
}

// Compares the files themselves, not the spelling: "runs.csv" and "./runs.csv" are the same. Where
// the results file does not exist yet, the answer is false.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

} // namespace ionvale::batch
