// The content check of the sounds: each decodes from its first sample to its last. In play a damaged
// stretch would only cut a sound short, or leave it silent.
#include <vorbis/vorbisfile.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "engine/assets/ChecksAlongside.h"
#include "engine/audio/Audio.h"

namespace starwake {
namespace {

/// Reads the file's bytes from memory for the decoder.
struct Reading {
    std::string bytes;
    std::size_t offset = 0;

    static std::size_t read(void* into, std::size_t size, std::size_t count, void* source) {
        Reading& reading = *static_cast<Reading*>(source);
        const std::size_t taken = std::min(size * count, reading.bytes.size() - reading.offset);
        std::memcpy(into, reading.bytes.data() + reading.offset, taken);
        reading.offset += taken;
        return size == 0 ? 0 : taken / size;
    }

    static int seek(void* source, ogg_int64_t offset, int whence) {
        Reading& reading = *static_cast<Reading*>(source);
        const auto size = static_cast<ogg_int64_t>(reading.bytes.size());
        const ogg_int64_t from = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? ogg_int64_t(reading.offset)
                                                      : size;
        if (from + offset < 0 || from + offset > size) return -1;
        reading.offset = static_cast<std::size_t>(from + offset);
        return 0;
    }

    static long tell(void* source) { return static_cast<long>(static_cast<Reading*>(source)->offset); }
};

/// The samples that the stream's last page counts up to. A lost page in between leaves it as it was.
ogg_int64_t samplesCounted(std::string_view bytes) {
    constexpr std::string_view pageStart("OggS\0", 5);
    constexpr std::size_t sampleCountInPage = 6;
    const std::size_t lastPage = bytes.rfind(pageStart);
    if (lastPage == bytes.npos || lastPage + sampleCountInPage + sizeof(ogg_int64_t) > bytes.size())
        return -1;
    ogg_int64_t samples;
    std::memcpy(&samples, bytes.data() + lastPage + sampleCountInPage, sizeof samples);
    return samples;
}

/// Throws unless the whole stream decodes and gives as many samples as its last page counts.
void decodeFully(const AssetFile& file) {
    Reading reading{file.read()};
    const ogg_int64_t expected = samplesCounted(reading.bytes);
    OggVorbis_File stream;
    const ov_callbacks callbacks{Reading::read, Reading::seek, nullptr, Reading::tell};
    if (ov_open_callbacks(&reading, &stream, nullptr, 0, callbacks) != 0) fail("not an Ogg Vorbis file");
    const auto closing = std::unique_ptr<OggVorbis_File, decltype(&ov_clear)>(&stream, ov_clear);

    if (!ov_info(&stream, -1) || expected <= 0) fail("the sound file holds no samples");
    // The samples are taken as the decoder makes them: turning them into 16-bit ones for a device would add
    // an eighth to the time, and tell nothing more of the file.
    constexpr int mostSamplesAtOnce = 4096;
    ogg_int64_t decoded = 0;
    for (int section = 0;;) {
        float** channels = nullptr;
        const long samples = ov_read_float(&stream, &channels, mostSamplesAtOnce, &section);
        if (samples == 0) break;
        if (samples < 0) fail("the sound file is damaged after {0} of its samples", decoded);
        decoded += samples;
    }
    if (decoded != expected) fail("the sound file gives {0} of its {1} samples", decoded, expected);
}

/// Decoding is most of the content check's time, and the game runs the check at every start: the files
/// are decoded on a few threads at once, alongside the rest of the check, and their faults given in the
/// order of the files.
constexpr unsigned decodingThreads = 4;

const ContentCheckAlongside sounds("the sounds", [] {
    std::vector<AssetFile> files;
    for (const AssetFile& file : Assets::list()) {
        if (std::ranges::count(AudioClip::extensions, file.extension) > 0) files.push_back(file);
    }
    std::vector<std::string> faults(files.size());
    std::atomic<std::size_t> next = 0;
    const auto decodeSome = [&] {
        for (std::size_t at; (at = next++) < files.size();) {
            try {
                decodeFully(files[at]);
            } catch (const std::exception& error) {
                faults[at] = formatText("{0}{1}: {2}", files[at].path, files[at].extension, error.what());
            }
        }
    };
    {
        std::vector<std::jthread> decoders;
        for (unsigned i = 1; i < std::min(decodingThreads, std::thread::hardware_concurrency()); ++i)
            decoders.emplace_back(decodeSome);
        decodeSome();
    }
    std::erase(faults, "");
    return faults;
});

}  // namespace
}  // namespace starwake
