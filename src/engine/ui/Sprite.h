#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Picture.h"
#include "engine/ui/Area.h"

namespace starwake {

/// A picture for the interface: `Assets::load<Sprite>("T/ItemIcon/Gold")`. An SVG is rasterised at the size
/// at which it is shown. With `data-slice="left top right bottom"` on its root it is a frame whose borders
/// keep their size.
class Sprite {
public:
    static constexpr std::string_view extensions[] = {".svg", ".png"};
    static std::shared_ptr<Sprite> load(const AssetFile& file);
    /// Plain white, for rectangles of one colour.
    static const std::shared_ptr<Sprite>& plain();

    /// A picture that is not among the assets.
    explicit Sprite(Pixels pixels);
    explicit Sprite(const AssetFile& file);

    /// Among the assets; empty for other pictures.
    const std::string& path() const { return path_; }
    /// Never used twice in a run.
    int id() const { return id_; }
    Vec2 size() const { return size_; }
    const Insets& borders() const { return borders_; }
    bool isSliced() const { return borders_.total() != Vec2(0); }
    bool isScalable() const { return scalable_; }
    Pixels rasterise(float scale) const;

private:
    static inline int lastId_ = 0;

    int id_ = ++lastId_;
    std::string path_;
    std::optional<Picture> picture_;
    Pixels pixels_;
    Vec2 size_;
    Insets borders_;
    bool scalable_ = false;
};

}  // namespace starwake
