// The content check of the look's resources, including those that only code asks for.
#include "engine/assets/StrictReading.h"
#include "engine/render/HullRecipe.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scenery.h"

namespace starwake {
namespace {

/// A damaged file logs an error that names it.
template <AssetType... Kinds>
void loadAs(const AssetFile& file) {
    ((std::ranges::count(Kinds::extensions, file.extension) > 0 && Assets::load<Kinds>(file.path)), ...);
}

const ContentCheck resources("the look's resources", [] {
    const StrictReading strict;
    for (const AssetFile& file : Assets::list()) {
        loadAs<Livery, Material, Sky, Planet, Picture, Texture>(file);
        // Only read, not built: a recipe that is a part of others has no paints of its own.
        if (file.extension == HullRecipe::extensions[0])
            runLogged(file.path, [&] { HullRecipe::read(file); });
    }
});

}  // namespace
}  // namespace starwake
