/*
 * Turns picture files into premultiplied RGBA pixels and collects pixels for textures. Picture
 * reads its file through readAtSize, once when it is made, to find damage and the natural size,
 * and again for each decode. Pixels::decode takes bytes from memory instead and answers with
 * nothing when they do not pass its checks. PNG and JPEG sizes are checked before the library
 * decodes, so that a header cannot ask for huge amounts of memory. Texture just queues what is
 * written to it.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>

#include <array>
#include <fstream>

#include "engine/Core.h"

namespace starwake {
namespace {

// Limits the sides of decoded files and render textures, and is where the rasterised size of a
// drawing is cut off.
constexpr int longestSide = 8192;
constexpr int thumbnailSide = 8;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Takes over a surface that was just read from `file`, as RGBA bytes.
Surface asRgba(SDL_Surface* read, const std::string& file) {
    // Owned from the first line, so the surface is freed on every way out, including a failure.
    // The RGBA32 format means the byte order R, G, B, A on any machine, which premultiplied and
    // savePng rely on.
    const Surface original(read, SDL_FreeSurface);
    if (!original) fail("The picture {0} is damaged: {1}", file, IMG_GetError());
    Surface converted(SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!converted || converted->w < 1 || converted->h < 1)
        fail("The picture {0} is damaged: it is empty", file);
    return converted;
}

bool isDrawing(const std::string& file) {
    return lowerCase(file).ends_with(".svg");
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    // The cast matters where char is signed: a byte of 0xFF would otherwise spread ones over all
    // the higher bits. The bytes 00 00 01 00 give 256. The caller makes sure that four bytes are
    // there.
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The CRC-32 that PNG uses, taken a byte at a time from a table that is built at the first call.
// The text 123456789 gives 0xCBF43926.
std::uint32_t checksum(std::string_view bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < entries.size(); ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes) c = table[(c ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

/// A size that no screen needs a picture of, as a reason; empty for one that the game draws.
std::string sizeFault(std::uint32_t width, std::uint32_t height) {
    if (width < 1 || height < 1) return "it is empty";
    // Compared as unsigned numbers, so a side of more than 31 bits counts as too long and not as
    // negative.
    if (std::max(width, height) > static_cast<std::uint32_t>(longestSide))
        return formatText("it is {0}x{1} pixels, and the game draws no picture of more than {2} a side",
                          width, height, longestSide);
    return "";
}

/// What is wrong with the bytes of a PNG file, found from its size and the checksums of its chunks before
/// anything is decoded; empty when nothing is. The decoder would otherwise take the memory that the header
/// asks for, and say what it thinks of damage in words of its own.
std::string pngFault(std::string_view bytes) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    if (!bytes.starts_with(signature)) return "it is not a PNG picture";
    // The frame of a chunk is its length, type and checksum, four bytes each.
    constexpr std::size_t headerLength = 13, chunkFrame = 12;  // bytes
    for (std::size_t at = signature.size();;) {
        if (bytes.size() - at < chunkFrame) return "it is cut short";
        const std::uint32_t length = bigEndian(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        // The test above keeps this subtraction from wrapping around, and this one keeps `at` from
        // passing the end in the next step.
        if (length > bytes.size() - at - chunkFrame) return "it is cut short";
        // The checksum covers type and data but not the length. For the header at byte 8 with 13
        // bytes of data, the data starts at 16, the checksum is at 29 and the next chunk at 33.
        if (checksum(bytes.substr(at + 4, 4 + length)) != bigEndian(bytes, at + 8 + length))
            return formatText("its {0} chunk is damaged", printableText(type));
        if (at == signature.size()) {
            if (type != "IHDR" || length != headerLength) return "it has no header";
            if (std::string size = sizeFault(bigEndian(bytes, at + 8), bigEndian(bytes, at + 12));
                !size.empty())
                return size;
        }
        // Whatever follows the end chunk is ignored. A file without one runs out of bytes and
        // counts as cut short.
        if (type == "IEND") return "";
        at += chunkFrame + length;
    }
}

/// The size that a JPEG file's frame gives, before it is decoded; nothing when no frame is found.
std::optional<std::pair<std::uint32_t, std::uint32_t>> jpegSize(std::string_view bytes) {
    // Starts behind the two bytes that open every JPEG file. The frame's fields reach up to byte
    // at + 8, hence the 9.
    for (std::size_t at = 2; at + 9 <= bytes.size();) {
        if (static_cast<std::uint8_t>(bytes[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
        const std::size_t length =
            static_cast<std::uint8_t>(bytes[at + 2]) << 8 | static_cast<std::uint8_t>(bytes[at + 3]);
        // These markers are frames of the various coding methods; the three left out of the range
        // are tables or reserved and hold no size.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            const auto word = [&](std::size_t from) {
                return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[from]) << 8 |
                                                  static_cast<std::uint8_t>(bytes[from + 1]));
            };
            // The file gives the height before the width, so the two are swapped here.
            return std::pair{word(at + 7), word(at + 5)};
        }
        // The length counts its own two bytes but not the marker's. A segment at 2 with length 16
        // is followed by one at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

std::string readBytes(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) fail("The picture {0} cannot be read", file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Width and height matter for drawings alone; a PNG keeps the size it has. Zero for both leaves a
// drawing at its own size.
Surface readAtSize(const std::string& file, int width, int height) {
    if (!isDrawing(file)) {
        const std::string bytes = readBytes(file);
        if (const std::string fault = pngFault(bytes); !fault.empty())
            fail("The picture {0} is damaged: {1}", file, fault);
        // The stream reads from `bytes` without copying, so `bytes` is declared first and is
        // destroyed last.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
            SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
        if (!source) fail("The picture {0} cannot be read", file);
        return asRgba(IMG_LoadPNG_RW(source.get()), file);
    }
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromFile(file.c_str(), "rb"),
                                                                    SDL_RWclose);
    if (!source) fail("The picture {0} cannot be read", file);
    // The library's reader does not free a text that it refuses.
    if (!IMG_isSVG(source.get())) fail("The picture {0} is damaged: it is not a drawing", file);
    return asRgba(IMG_LoadSizedSVG_RW(source.get(), width, height), file);
}

/// The size that a drawing's root gives in plain numbers.
std::optional<glm::ivec2> declaredSize(const std::string& file) {
    std::string root;
    // Reads up to each closing bracket until the piece holds the root's tag. Attributes of
    // elements further inside are therefore not found.
    for (std::ifstream stream(file); std::getline(stream, root, '>') && !containsText(root, "<svg");) {
    }
    glm::ivec2 size;
    for (const int i : {0, 1}) {
        // The leading space keeps stroke-width from being taken for the width.
        const std::string_view attribute = i == 0 ? " width=\"" : " height=\"";
        const std::size_t found = root.find(attribute);
        if (found == root.npos) return std::nullopt;
        const std::size_t start = found + attribute.size();
        size[i] = tryParseInt(root.substr(start, root.find('"', start) - start)).value_or(0);
        if (size[i] < 1) return std::nullopt;
    }
    return size;
}

Pixels premultiplied(const Surface& surface) {
    Pixels pixels{surface->w, surface->h};
    pixels.bytes.resize(static_cast<std::size_t>(surface->w) * surface->h * 4);
    std::uint8_t* to = pixels.bytes.data();
    for (int y = 0; y < surface->h; ++y) {
        // Rows may be padded, so each starts at a multiple of the pitch and not where the last one
        // ended.
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, from += 4, to += 4) {
            // Adding 127 rounds to the nearest value: 201 at alpha 128 is 100.9 and becomes 101,
            // not 100.
            for (int part = 0; part < 3; ++part) to[part] = (from[part] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return pixels;
}

}  // namespace

std::optional<Pixels> Pixels::decode(std::string_view fileBytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size())), SDL_RWclose);
    // The library's tests put the stream back where it was, so they can be repeated before the
    // picture is loaded.
    if (!source || !(IMG_isPNG(source.get()) || IMG_isJPG(source.get()))) return std::nullopt;
    if (IMG_isPNG(source.get()) && !pngFault(fileBytes).empty()) return std::nullopt;
    if (IMG_isJPG(source.get())) {
        const auto size = jpegSize(fileBytes);
        if (!size || !sizeFault(size->first, size->second).empty()) return std::nullopt;
    }
    // The 0 leaves closing the stream to `source`.
    SDL_Surface* read = IMG_Load_RW(source.get(), 0);
    if (!read) return std::nullopt;
    return premultiplied(asRgba(read, "in memory"));
}

void Pixels::savePng(const std::string& file) const {
    std::vector<std::uint8_t> straight = bytes;
    for (std::size_t at = 0; at < straight.size(); at += 4) {
        // Added light has colour but no alpha; a file can only hold it as a partly opaque pixel.
        const int alpha = *std::max_element(&straight[at], &straight[at] + 4);
        // As alpha is the largest of the four, no colour can exceed 255. A pixel of (100, 50, 0,
        // 0) is saved as (255, 127, 0, 100). Wholly empty pixels are skipped to avoid a division
        // by zero.
        for (int part = 0; part < 3 && alpha > 0; ++part)
            straight[at + part] = straight[at + part] * 255 / alpha;
        straight[at + 3] = alpha;
    }
    // The surface borrows the memory of `straight`, which has to outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        fail("Cannot write {0}: {1}", file, IMG_GetError());
}

std::shared_ptr<Picture> Picture::load(const AssetFile& file) {
    return std::make_shared<Picture>(file.location.string());
}

Picture::Picture(std::string file) : file_(std::move(file)) {
    // A drawing is rasterised later at the size it is shown; a thumbnail is enough to find damage.
    const std::optional<glm::ivec2> size = isDrawing(file_) ? declaredSize(file_) : std::nullopt;
    // A drawing that declares 64 by 32 is asked for at 8 by 8 here and still reports 64 by 32.
    // Without a declared size it is rasterised in full and the surface gives the size.
    const int side = size ? thumbnailSide : 0;
    const Surface surface = readAtSize(file_, side, side);
    width_ = size ? size->x : surface->w;
    height_ = size ? size->y : surface->h;
}

Pixels Picture::decode(float scale) const {
    // Each side is limited by itself: 100 pixels at scale 0.001 become 1, and at scale 100 they
    // become 8192.
    const auto scaled = [scale](int side) { return std::clamp(roundToInt(side * scale), 1, longestSide); };
    const Surface surface = readAtSize(file_, scaled(width_), scaled(height_));
    return premultiplied(surface);
}

// The size is read before the body moves the pixels away.
Texture::Texture(Pixels pixels) : width_(pixels.width), height_(pixels.height) {
    write(0, 0, std::move(pixels));
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::load(const AssetFile& file) {
    const Json json = Json::parse(file.read());
    const int width = json["width"].asInt(), height = json["height"].asInt();
    if (std::min(width, height) < 1 || std::max(width, height) > longestSide)
        fail("the size is out of range");
    return std::make_shared<Texture>(width, height);
}

void Texture::write(int x, int y, Pixels pixels) {
    // The rectangle must lie wholly inside: a patch 16 wide fits a texture 64 wide up to x = 48.
    // The byte count is checked too, as the fields of Pixels can be set freely.
    if (x < 0 || y < 0 || x + pixels.width > width_ || y + pixels.height > height_ ||
        pixels.bytes.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
        fail("The pixels do not fit the texture");
    }
    patches_.push_back({x, y, std::move(pixels)});
}

}  // namespace starwake
