/*
 * Reads a file in chunks and gives up once it passes the caller's bound.
 */
#include "engine/system/Files.h"

#include <fstream>

#include "engine/system/Log.h"
#include "engine/system/Strings.h"

namespace starwake {

std::string readFileWithin(const std::filesystem::path& file, std::size_t most) {
    const std::string name = printableText(file.string());
    const auto tooLarge = [&] { throw FileTooLarge(formatText("{0} is larger than {1} bytes", name, most)); };
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) fail("{0} is a folder, not a file", name);
    // A file says its size; a device or a pipe does not, and is read only as far as the bound.
    if (std::filesystem::is_regular_file(file, error)) {
        // This only spares the reading of a file known to be too large; the check in the loop
        // holds for a file that grows meanwhile.
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        if (!error && size > most) tooLarge();
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) fail("{0} cannot be read", name);
    std::string text;
    constexpr std::size_t chunk = 64 * 1024;
    while (in) {
        const std::size_t start = text.size();
        text.resize(start + chunk);
        in.read(text.data() + start, static_cast<std::streamsize>(chunk));
        // The last read is usually short, so the text is cut back to what arrived.
        text.resize(start + static_cast<std::size_t>(in.gcount()));
        if (text.size() > most) tooLarge();
    }
    // Reaching the end also stops the loop, but only a real read error sets `bad`.
    if (in.bad()) fail("{0} cannot be read", name);
    return text;
}

}  // namespace starwake
