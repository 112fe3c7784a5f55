/*
 * Turns each layer of a glow into one sprite, and names the fields by which looks, layers and
 * glows are described as data. A GlowLayer is itself a SpriteLook, so it is passed to the sprite
 * list as the look, next to a place worked out from the node. Pulse and spin follow from the clock
 * alone, so draw() changes nothing in the Glow.
 */
#include "engine/render/Glow.h"

#include "engine/render/DrawList.h"
#include "engine/render/Noise.h"

namespace starwake {

void SpriteLook::describe(Schema<SpriteLook>& s) {
    s.field("shape", &SpriteLook::shape);
    s.field("facing", &SpriteLook::facing);
    s.field("color", &SpriteLook::color);
    s.field("brightness", &SpriteLook::brightness);
    s.field("core", &SpriteLook::core);
    s.field("covers", &SpriteLook::covers);
    s.field("angle", &SpriteLook::angle);
    s.field("spin", &SpriteLook::spin);
    s.field("thickness", &SpriteLook::thickness);
}

void GlowLayer::describe(Schema<GlowLayer>& s) {
    s.base<SpriteLook>();
    s.field("size", &GlowLayer::size);
    s.field("length", &GlowLayer::length);
    s.field("offset", &GlowLayer::offset);
    s.field("pulse", &GlowLayer::pulse);
    s.field("pulseRate", &GlowLayer::pulseRate);
}

void Glow::describe(Schema<Glow>& s) {
    s.base<Renderer>();
    s.field("color", &Glow::color);
    s.field("size", &Glow::size);
    s.field("layers", &Glow::layers);
}
REGISTER_COMPONENT(Glow);

void Glow::draw(DrawList& list) const {
    static const std::vector<GlowLayer> oneOrb(1);
    const Quat rotation = node().rotation();
    const Vec3 scale = node().worldScale() * size;
    const float time = Time::now() + Dice(instanceId()).share();  // so that neighbours do not throb in step
    for (const GlowLayer& layer : layers.empty() ? oneOrb : layers) {
        // A pulse of 0.2 swings the size between 0.8 and 1.2 times its normal value.
        const float swell =
            layer.pulse == 0 ? 1 : 1 + layer.pulse * std::sin(2 * pi * layer.pulseRate * time);
        // The offset is scaled first and rotated after, so it is measured along the node's own
        // axes. Width follows the x scale only, length the z scale.
        const SpritePlace place{.center = node().position() + rotation * (layer.offset * scale),
                                .size = layer.size * scale.x * swell,
                                .frame = rotation,
                                .angle = layer.angle + layer.spin * time,
                                .extent = rotation * Vec3(0, 0, layer.length * scale.z)};
        list.sprites.add(layer, place, layer.color.value_or(color) * material.color);
    }
}

}  // namespace starwake
