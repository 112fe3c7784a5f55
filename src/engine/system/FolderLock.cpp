#include "engine/system/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/system/Log.h"

namespace starwake {
namespace {

constexpr const char* lockFileName = "in-use.lock";

struct Held {
    std::filesystem::path folder;
    int file = -1;
};

Held held;

}  // namespace

bool FolderLock::take(const std::filesystem::path& folder) {
    std::error_code unknown;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, unknown);
    if (unknown) canonical = folder;
    if (held.file >= 0 && held.folder == canonical) return true;
    release();

    const std::filesystem::path path = canonical / lockFileName;
    // Read-only is enough for the lock itself: a folder that cannot be written may still be held.
    int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const int cause = errno;
    if (file < 0) file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        fail("the data folder {0} cannot be written: {1}", canonical.string(), std::strerror(cause));
    while (flock(file, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int lockCause = errno;
        close(file);
        if (lockCause == EWOULDBLOCK) return false;
        fail("cannot lock {0}: {1}", path.string(), std::strerror(lockCause));
    }
    held = {canonical, file};
    return true;
}

void FolderLock::release() {
    if (held.file >= 0) close(held.file);
    held = {};
}

}  // namespace starwake
