/*
 * GLSL sources in three pairs, each a vertex and a fragment stage: lit meshes, sprites, and flat
 * pictures. The sources have no #version line, so one must be put in front when they are compiled.
 * SHELL and TEXTURED switch on extra outputs in the mesh pair, so both of its stages need the same
 * defines. Colours leave premultiplied, which lets alpha 0 mean light that is added and hides
 * nothing.
 */
#pragma once

#include <string_view>

/// The programs that draw every frame. Without a graphics card the cost lies in the pixels, so all the work
/// is done for vertices. Every program gives premultiplied colour.
namespace starwake::shaders {

inline constexpr std::string_view meshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGloss;
layout(location = 2) in vec4 colorAndGlow;
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec4 emissionAndLit;
layout(location = 8) in vec4 texturing;
uniform mat4 toClip;
uniform vec3 eye;
uniform vec3 towardsLight;
uniform vec3 lightColor;
uniform float covers;
out vec4 color;
#ifdef SHELL
out float facing;
#endif
#ifdef TEXTURED
out vec2 uv;
#endif

const vec3 skyLight = vec3(0.26, 0.29, 0.38);
const vec3 groundLight = vec3(0.09, 0.10, 0.17);
const vec3 fillLight = vec3(0.08, 0.15, 0.28);
const vec3 eyeLight = vec3(0.2);  // keeps a ship readable whichever way it is turned
const vec3 rimLight = vec3(0.10, 0.20, 0.34);

void main() {
    vec4 local = vec4(position, 1);
    vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    vec3 n = normalize(normalAndGloss.xyz * mat3(row0.xyz, row1.xyz, row2.xyz));
    vec3 toEye = normalize(eye - world);
    float gloss = normalAndGloss.w;
    vec3 paint = colorAndGlow.rgb * tint.rgb;

    float key = dot(n, towardsLight);
    vec3 light = mix(groundLight, skyLight, n.y * 0.5 + 0.5) + lightColor * 0.8 * max(key, 0.0) +
                 fillLight * max(0.4 - key, 0.0) + eyeLight * max(dot(n, toEye), 0.0);
    float shine = pow(max(dot(n, normalize(towardsLight + toEye)), 0.0), 10.0 + 30.0 * gloss);
    float grazing = 1.0 - abs(dot(n, toEye));
    vec3 lit = paint * light + (lightColor * shine * 0.7 + rimLight * 2.0 * grazing * grazing * grazing) * gloss;
    lit -= 0.6 * max(lit - 0.8, 0.0);  // keeps the facets of a white hull apart
    vec3 shaded = mix(paint, lit, emissionAndLit.w * (1.0 - colorAndGlow.a)) + emissionAndLit.rgb;

    color = vec4(shaded, covers) * tint.a;
#ifdef SHELL
    facing = 1.0 - grazing;
#endif
#ifdef TEXTURED
    uv = (position.xz * vec2(1, -1) + 0.5) * texturing.xy + texturing.zw;
#endif
    gl_Position = toClip * vec4(world, 1);
}
)";

// A shell is faint where it faces the eye, at 0.07, and strongest at its outline, at 1.57. The
// fract repeats the picture when uv leaves 0 to 1.
inline constexpr std::string_view meshFragment = R"(
in vec4 color;
#ifdef SHELL
in float facing;
#endif
#ifdef TEXTURED
in vec2 uv;
uniform sampler2D picture;
#endif
out vec4 result;

void main() {
    result = color;
#ifdef SHELL
    float edge = 1.0 - facing;
    result *= 0.07 + 1.5 * edge * edge * edge;
#endif
#ifdef TEXTURED
    result *= texture(picture, fract(uv));
#endif
}
)";

// Positions are already in the world, so nothing but the view's matrix is applied.
inline constexpr std::string_view spriteVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 place;
layout(location = 2) in vec4 haloAndCover;
layout(location = 3) in float coreStrength;
uniform mat4 toClip;
out vec3 uvAndCore;
out vec4 halo;

void main() {
    uvAndCore = vec3(place, coreStrength);
    halo = haloAndCover;
    gl_Position = toClip * vec4(position, 1);
}
)";

// The halo is tinted and carries the cover in its alpha. The core adds the same amount to red,
// green and blue with alpha 0, so it whitens the middle without hiding more.
inline constexpr std::string_view spriteFragment = R"(
in vec3 uvAndCore;
in vec4 halo;
uniform sampler2D sheet;
out vec4 result;

void main() {
    vec2 shape = texture(sheet, uvAndCore.xy).rg;
    result = halo * shape.r + vec4(vec3(uvAndCore.z * shape.g), 0);
}
)";

/// For the interface, and for the pictures of skies and planets.
inline constexpr std::string_view flatVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 place;
layout(location = 2) in vec4 tint;
uniform mat4 toClip;
out vec2 uv;
out vec4 color;

void main() {
    uv = place;
    color = tint;
    gl_Position = toClip * vec4(position, 0, 1);
}
)";

// The product stays premultiplied as long as both the tint and the picture are.
inline constexpr std::string_view flatFragment = R"(
in vec2 uv;
in vec4 color;
uniform sampler2D picture;
out vec4 result;

void main() {
    result = color * texture(picture, uv);
}
)";

}  // namespace starwake::shaders
