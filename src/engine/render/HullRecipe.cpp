/*
 * Reads hull recipes and liveries from JSON, looks up their paints and measures faces. A recipe is
 * read field by field as described here, while a livery file is nothing but a map from names to
 * paints.
 */
#include "engine/render/HullRecipe.h"

namespace starwake {

void Paint::describe(Schema<Paint>& s) {
    s.field("color", &Paint::color);
    s.field("glow", &Paint::glow);
    s.field("gloss", &Paint::gloss);
}

std::shared_ptr<Livery> Livery::load(const AssetFile& file) {
    return std::make_shared<Livery>(Livery{fromJson<std::map<std::string, Paint>>(file.read())});
}

void HullPart::describe(Schema<HullPart>& s) {
    s.field("loft", &HullPart::loft);
    s.field("plate", &HullPart::plate);
    s.field("limb", &HullPart::limb);
    s.field("lathe", &HullPart::lathe);
    s.field("box", &HullPart::box);
    s.field("ball", &HullPart::ball);
    s.field("rock", &HullPart::rock);
    s.field("ring", &HullPart::ring);
    s.field("use", &HullPart::use);
    s.field("profile", &HullPart::profile);
    s.field("sides", &HullPart::sides);
    s.field("thickness", &HullPart::thickness);
    s.field("bevel", &HullPart::bevel);
    s.field("symmetric", &HullPart::symmetric);
    s.field("curve", &HullPart::curve);
    s.field("squash", &HullPart::squash);
    s.field("arc", &HullPart::arc);
    s.field("horns", &HullPart::horns);
    s.field("seed", &HullPart::seed);
    s.field("smooth", &HullPart::smooth);
    s.field("paint", &HullPart::paint);
    s.field("top", &HullPart::top);
    s.field("bands", &HullPart::bands);
    s.field("detail", &HullPart::detail);
    s.field("at", &HullPart::at);
    s.field("turn", &HullPart::turn);
    s.field("scale", &HullPart::scale);
    s.field("repeat", &HullPart::repeat);
    s.field("step", &HullPart::step);
    s.field("around", &HullPart::around);
    s.field("roll", &HullPart::roll);
    s.field("mirror", &HullPart::mirror);
}

void HullRecipe::describe(Schema<HullRecipe>& s) {
    s.field("livery", &HullRecipe::livery);
    s.field("paints", &HullRecipe::paints);
    s.field("scale", &HullRecipe::scale);
    s.field("parts", &HullRecipe::parts);
    s.field("engines", &HullRecipe::engines);
    s.field("lamps", &HullRecipe::lamps);
}

HullRecipe HullRecipe::read(const AssetFile& file) {
    return fromJson<HullRecipe>(file.read());
}

Paint HullRecipe::paintNamed(const std::string& name) const {
    // The recipe's own paints come first, so they can replace single paints of the livery. A name
    // with # is tried last and gives a plain colour with the default glow and gloss.
    if (paints.contains(name)) return paints.at(name);
    if (livery && livery->paints.contains(name)) return livery->paints.at(name);
    if (name.starts_with('#')) return {parseColor(name)};
    fail("there is no paint \"{0}\"", name);
}

// Adds up a fan of triangles from the first corner. The unit square (0,0,0), (0,0,1), (1,0,1),
// (1,0,0) gives (0,1,0) twice, so (0,2,0): it points up and is twice the area long. Triangles that
// fold back subtract, so hollow outlines come out right too. Fewer than three corners give zero.
Vec3 Face::areaVector() const {
    Vec3 sum{0};
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return sum;
}

}  // namespace starwake
