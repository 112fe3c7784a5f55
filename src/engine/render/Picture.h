#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace starwake {

struct AssetFile;

/// RGBA pixels with premultiplied alpha, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    /// The picture in a PNG or JPEG file's bytes; nothing for anything else.
    static std::optional<Pixels> decode(std::string_view fileBytes);
    /// Throws when the file cannot be written.
    void savePng(const std::string& file) const;
};

/// An SVG or PNG file among the assets. It needs no window.
class Picture {
public:
    static constexpr std::string_view extensions[] = {".svg", ".png"};
    /// Throws for a damaged file.
    static std::shared_ptr<Picture> load(const AssetFile& file);

    explicit Picture(std::string file);

    const std::string& file() const { return file_; }

    /// The natural size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }

    /// An SVG is rasterised at `scale` times its natural size; a PNG always has its natural size.
    Pixels decode(float scale = 1) const;

private:
    std::string file_;
    int width_ = 0;
    int height_ = 0;
};

/// Pixels that can be drawn: written by code, or drawn by a camera that has the texture as its target.
/// Making and writing one needs no window; it reaches the graphics card when it is first drawn.
/// Texture coordinate (0, 0) is the top left corner in both cases.
class Texture {
public:
    /// A transparent texture.
    Texture(int width, int height) : width_(width), height_(height) {}
    explicit Texture(Pixels pixels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// As an asset it is a render texture, {"width": W, "height": H}, through whose path a camera and a
    /// widget meet.
    static constexpr std::string_view extensions[] = {".target.json"};
    static std::shared_ptr<Texture> load(const AssetFile& file);

    int width() const { return width_; }
    int height() const { return height_; }

    /// Replaces the rectangle whose top left corner is (x, y).
    void write(int x, int y, Pixels pixels);

private:
    friend class GpuTexture;

    struct Patch {
        int x, y;
        Pixels pixels;
    };

    int width_;
    int height_;
    std::vector<Patch> patches_;  // written, but not uploaded yet
    std::shared_ptr<class GpuTexture> gpu_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace starwake
