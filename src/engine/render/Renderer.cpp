/*
 * Keeps the list of enabled renderers and reads materials through their described fields. Each
 * renderer remembers its index in the list, so that onDisable can move the last one into the gap
 * without searching; this is why the list has no fixed order.
 */
#include "engine/render/Renderer.h"

namespace starwake {
namespace {

std::vector<Renderer*> liveRenderers;

const FrameHook forgetting(FramePhase::Reset, 90, [] { liveRenderers.clear(); });

}  // namespace

void Material::describe(Schema<Material>& s) {
    s.field("color", &Material::color);
    s.field("emission", &Material::emission);
    s.field("blend", &Material::blend);
    s.field("shading", &Material::shading);
    s.field("picture", &Material::picture);
    s.field("textureOffset", &Material::textureOffset);
    s.field("textureScale", &Material::textureScale);
}

std::shared_ptr<Material> Material::load(const AssetFile& file) {
    return std::make_shared<Material>(fromJson<Material>(file.read()));
}

void Renderer::describe(Schema<Renderer>& s) {
    s.field("material", &Renderer::material);
}

const std::vector<Renderer*>& Renderer::live() {
    return liveRenderers;
}

void Renderer::onEnable() {
    placeAmongLive_ = liveRenderers.size();
    liveRenderers.push_back(this);
}

void Renderer::onDisable() {
    // After a reset the list is empty or filled anew, and the remembered place may be gone or
    // belong to another renderer.
    if (placeAmongLive_ >= liveRenderers.size() || liveRenderers[placeAmongLive_] != this) return;
    // Also works when this renderer is itself the last.
    liveRenderers.back()->placeAmongLive_ = placeAmongLive_;
    liveRenderers[placeAmongLive_] = liveRenderers.back();
    liveRenderers.pop_back();
}

}  // namespace starwake
