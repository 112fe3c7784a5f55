#include "engine/system/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/system/Frame.h"
#include "engine/system/Log.h"

namespace starwake {
namespace {

struct Held {
    std::filesystem::path folder;
    int file = -1;
    bool lost = false;  // another process took the folder that the path names now
};

Held held;

// A run that ends lets its folder go with its settings store, so that the next run in the same process
// starts from nothing held.
const FrameHook releasing(FramePhase::Reset, 125, [] { FolderLock::release(); });

}  // namespace

bool FolderLock::take(const std::filesystem::path& folder) {
    std::error_code unknown;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, unknown);
    if (unknown) canonical = folder;
    if (held.file >= 0 && held.folder == canonical) return true;
    release();

    // The lock is on the folder itself, not on a file in it: a file can be deleted while the game plays, and
    // a second copy would then lock a new one. A folder that holds files cannot be removed, and reading is
    // enough for the lock, so a folder that cannot be written may still be held.
    const int file = open(canonical.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) fail("the data folder {0} cannot be opened: {1}", canonical.string(), std::strerror(errno));
    while (flock(file, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int lockCause = errno;
        close(file);
        if (lockCause == EWOULDBLOCK) return false;
        fail("cannot lock the data folder {0}: {1}", canonical.string(), std::strerror(lockCause));
    }
    held = {canonical, file, false};
    return true;
}

bool FolderLock::keep() {
    if (held.file < 0) return true;
    // Once another process has taken the path, what is there is its own, even after it ends: this
    // process's record would replace that process's progress.
    if (held.lost) return false;
    struct stat locked {
    }, named{};
    if (fstat(held.file, &locked) == 0 && stat(held.folder.c_str(), &named) == 0 &&
        locked.st_dev == named.st_dev && locked.st_ino == named.st_ino)
        return true;
    const int file = open(held.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return false;
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        held.lost = errno == EWOULDBLOCK;
        close(file);
        return false;
    }
    close(held.file);
    held.file = file;
    return true;
}

void FolderLock::release() {
    if (held.file >= 0) close(held.file);
    held = {};
}

}  // namespace starwake
