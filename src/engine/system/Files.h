#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace starwake {

/// A file larger than its reader takes.
struct FileTooLarge : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads a whole file that may be no larger than `most` bytes. A larger one, or one that never ends (a
/// device), is refused with `FileTooLarge` before it is read whole; the error names the file and the bound.
/// Throws a plain error for a folder or a file that cannot be read.
std::string readFileWithin(const std::filesystem::path& file, std::size_t most);

}  // namespace starwake
