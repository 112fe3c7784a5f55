#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core.h"

namespace starwake {

/// One named finish of a hull.
struct Paint {
    Color color;
    float glow = 0;
    float gloss = 0.3f;

    static void describe(Schema<Paint>& s);
};

/// The paints that a family of hulls shares, by name.
struct Livery {
    std::map<std::string, Paint> paints;

    static constexpr std::string_view extensions[] = {".livery.json"};
    static std::shared_ptr<Livery> load(const AssetFile& file);
};

/// The cross-section of a loft. `Round` has the part's number of sides.
NAMED_ENUM(Profile, Hex, Box, Diamond, Ridge, Keel, Oct, Round);

using Numbers = std::vector<float>;

/// One piece of a hull. Exactly one of the first group of fields gives its shape.
struct HullPart {
    std::vector<Numbers> loft;   // sections [z, width, height, y, x]; the last two may be left out
    std::vector<Numbers> plate;  // an outline of points [x, z, y]; y may be left out
    std::vector<Vec4> limb;      // a tube through points [x, y, z, radius]
    std::vector<Vec2> lathe;     // [radius, y] turned around the y axis
    std::optional<Vec3> box;     // width, height and length
    std::optional<Vec3> ball;
    std::optional<Vec3> rock;
    std::optional<Vec3> ring;  // its radius, and the width and height of its tube
    std::string use;           // another recipe, in this one's paints

    Profile profile = Profile::Hex;
    int sides = 6;
    float thickness = 0;     // of a plate; 0 is a marking with no underside
    float bevel = 0;         // how far a plate's top is drawn in from its outline
    bool symmetric = false;  // a plate's outline is the right half only
    int curve = 1;           // pieces that each stretch of a limb is rounded into
    float squash = 1;        // a limb's height as a share of its width
    Vec2 arc{0, 360};        // of a ring, in degrees clockwise from the bow
    bool horns = false;      // an open ring ends in points
    int seed = 0;
    bool smooth = false;

    std::string paint = "hull";
    std::string top;                   // the paint of its upper faces
    std::map<int, std::string> bands;  // the paints of single stretches, counted from 0
    bool detail = false;               // left out when the hull is small on the screen

    Vec3 at{0};
    Quat turn;
    Vec3 scale{1};
    int repeat = 1;  // copies, each `step` further on
    Vec3 step{0};
    int around = 1;  // copies around the y axis
    int roll = 1;    // copies around the z axis
    bool mirror = false;

    static void describe(Schema<HullPart>& s);
};

/// A hull as data. Engines and lamps are [x, y, z, radius], and are mirrored unless x is 0.
struct HullRecipe {
    Asset<Livery> livery;
    std::map<std::string, Paint> paints;  // added to the livery's, or in their place
    float scale = 1;
    std::vector<HullPart> parts;
    std::vector<Vec4> engines;
    std::vector<Vec4> lamps;

    static constexpr std::string_view extensions[] = {".mesh.json"};
    static HullRecipe read(const AssetFile& file);
    static void describe(Schema<HullRecipe>& s);

    /// Throws for an unknown name.
    Paint paintNamed(const std::string& name) const;
};

/// A flat side of a solid. Seen from outside, its corners run clockwise.
struct Face {
    std::vector<Vec3> corners;
    std::string paint;

    /// Its length is twice the face's area.
    Vec3 areaVector() const;
};

/// The faces of a part's shape, before the part is placed. Throws for a shape that makes no sense.
std::vector<Face> shapeOf(const HullPart& part);

}  // namespace starwake
