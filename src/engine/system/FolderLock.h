#pragma once

#include <filesystem>

namespace starwake {

/// Keeps a second copy of the program off a folder: a lock on the folder itself, held for the life of the
/// process. The system drops the lock when the process ends, however it ends, so nothing stale is left.
namespace FolderLock {

/// Answers false when another process holds the folder. Taking the folder this process holds already is
/// allowed; taking another lets go of the first. Throws when the folder cannot be opened.
bool take(const std::filesystem::path& folder);
/// The folder held was deleted and made anew, or replaced: takes the one that the path names now. Answers
/// false when it cannot, because it is missing or another process holds it, and from then on once another
/// process has held it. True while nothing is held.
bool keep();
void release();

}  // namespace FolderLock

}  // namespace starwake
