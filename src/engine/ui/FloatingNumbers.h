#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextBlock.h"

namespace starwake {

/// One style of number or short text that pops up at a point of the world, rises and fades, in scaled time.
/// It must be inside a screen canvas. The numbers are entries of a pool, not nodes; when the pool is used up
/// the oldest gives way.
class FloatingNumbers : public Graphic {
public:
    float size = 34;
    Color outline{0, 0.02f, 0.06f, 0.85f};
    std::string prefix;  // of numbers, such as "+"
    std::string suffix;
    float seconds = 0.8f;
    float rise = 70;     // canvas units, over the whole life
    float scatter = 36;  // canvas units to either side
    float pop = 1.5f;    // the scale that it starts with
    int capacity = 48;

    static void describe(Schema<FloatingNumbers>& s);

    void prewarm() { entries_.reserve(capacity); }
    void spawnNumber(Vec3 worldPosition, int number);
    void spawnText(Vec3 worldPosition, std::string text);
    /// The texts that are up now, oldest first.
    std::vector<std::string> shownTexts() const;

    void paint(Brush& brush, const Area& area) override;

private:
    struct Entry {
        Vec3 position;
        std::string text;
        float born = 0;
        float drift = 0;                 // from -1 to 1
        std::optional<TextBlock> block;  // made when it is first drawn
    };

    /// The place in the pool of the entry that is `rank` places younger than the oldest.
    std::size_t placeOf(std::size_t rank) const { return (oldest_ + rank) % entries_.size(); }
    float progressOf(const Entry& entry) const;

    std::vector<Entry> entries_;
    std::size_t oldest_ = 0;
    float lastDrift_ = 0;
};

}  // namespace starwake
