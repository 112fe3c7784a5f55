/*
 * Paints each face of a sky and each planet with a shader that fills a square texture, and returns
 * the stored texture on later calls. The result is kept in the mutable members of the recipe
 * itself, so a recipe edited after painting keeps its old picture. Each pictureOf makes its
 * program current, sets the recipe's uniforms and leaves the target, the side length and the draw
 * call to paintInto. Afterwards the program, the render target and the disabled blending stay as
 * they are, so the caller has to set its own again.
 */
#include "engine/render/SceneryPainter.h"

namespace starwake {
namespace {

constexpr int skySide = 1024;
constexpr int planetSide = 1024;

/// Covers the target. `place` runs from -1 to 1 between the centres of the outermost texels, so that the
/// faces of a sky agree along their edges.
constexpr std::string_view wholeTarget = R"(
uniform float side;
out vec2 place;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    place = corner * side / (side - 1.0);
    gl_Position = vec4(corner, 0, 1);
}
)";

// Shared first half of both fragment shaders. A lattice cell is folded into one number with the
// steps 1, 57 and 113 for x, y and z, so the eight corners are hashed as two vec4s. The matrix
// also doubles the scale, as its columns have length 2. Dividing by the summed weights keeps
// clouds within 0 to 1 for any number of octaves, which the thresholds further on count on; swirl
// is centred on 0.
constexpr std::string_view noise = R"(
in vec2 place;
uniform float seed;
out vec4 result;

vec4 scramble(vec4 cells) {
    cells = fract(cells * 0.1031);
    cells *= cells + 33.33;
    return fract(cells * (cells + cells));
}

float noise(vec3 p) {
    vec3 cell = floor(p), t = p - cell;
    t = t * t * (3.0 - 2.0 * t);
    vec4 corners = dot(cell, vec3(1, 57, 113)) + vec4(0, 1, 57, 58);
    vec4 layer = mix(scramble(corners), scramble(corners + 113.0), t.z);
    vec2 line = mix(layer.xy, layer.zw, t.y);
    return mix(line.x, line.y, t.x);
}

// Each octave is turned, which hides the lattice.
const mat3 nextOctave = mat3(0.0, 1.6, 1.2, -1.6, 0.72, -0.96, -1.2, -0.96, 1.28);

float clouds(vec3 p, int octaves) {
    float sum = 0.0, weight = 1.0, weights = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * noise(p);
        weights += weight;
        weight *= 0.56;
        p = nextOctave * p;
    }
    return sum / weights;
}

vec3 swirl(vec3 p) {
    return vec3(clouds(p + 3.1, 2), clouds(p + 17.7, 2), clouds(p - 9.2, 2)) - 0.5;
}

// Breaks up the steps of dark gradients.
float dither() {
    return (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) / 255.0;
}
)";

// One amount of gas drives three layers with rising thresholds: haze from 0.32, body from 0.55,
// bright folds from 0.72. A density of 0.5 changes nothing, while 1 adds 0.15 to the amount. The
// band is the neighbourhood of a plane through the heart, and at 0.2 from that plane its strength
// is down to about 0.41. The heart must not lie along (1, 0.25, 0.4), or the cross product gives
// no axis. Noise is sampled by direction, not by place on the face, so neighbouring faces match.
constexpr std::string_view nebula = R"(
uniform vec3 forward, right, up, heart;
uniform vec4 space, haze, cloud, highlight;
uniform float density;

void main() {
    vec3 way = normalize(forward + right * place.x + up * place.y);
    vec3 p = way * 3.0 + seed;
    vec3 bend = swirl(p);
    float gas = clouds(p * 1.3 + bend * 1.5, 7);
    float dust = clouds(p * 2.3 - bend * 1.3 + 5.0, 6);

    // The clouds gather in a crooked band that runs through the heart and all round the sky.
    vec3 bandAxis = normalize(cross(heart, vec3(1.0, 0.25, 0.4)));
    float offBand = dot(way, bandAxis) + bend.x * 0.35;
    float band = exp(-offBand * offBand * 22.0) * (0.8 + 0.2 * dot(way, heart));
    float amount = gas + band * 0.27 + (density - 0.5) * 0.3;

    vec3 color = space.rgb + haze.rgb * smoothstep(0.32, 0.85, amount + bend.y * 0.4);
    float body = smoothstep(0.55, 0.98, amount);
    color += mix(cloud.rgb, haze.rgb * 1.6, smoothstep(-0.02, 0.2, bend.z)) * body;
    float folds = smoothstep(0.72, 1.05, amount);
    color += highlight.rgb * folds * folds * 1.5;
    color *= 1.0 - 0.72 * smoothstep(0.5, 0.68, dust) * smoothstep(0.4, 0.7, amount);
    result = vec4(color + dither(), 1);
}
)";

// Here p is measured in radii in the planet's tilted frame; the tilt is taken off the light's
// angle so that the light stays put on the screen. The kind constants must follow the order of
// PlanetKind. Beyond the globe n lies on the rim, so the halo is lit like the nearest edge. The
// edge blend spans 3 * reach / side, which is one and a half texels. The halo has alpha 0 and only
// adds light. Rings with p.y below 0 pass in front of the globe, the others behind it.
constexpr std::string_view globe = R"(
uniform float kind, reach, tilt, lightAngle, brightness, side;
uniform vec4 low, high, detail, atmosphere, rings;

const float rocky = 0.0, ocean = 1.0, gas = 2.0, lava = 3.0, sun = 4.0;
const float ringSquash = 0.3;

vec3 surface(vec3 n, float day, out vec3 glow) {
    vec3 p = n * 2.2 + seed;
    vec3 bend = swirl(p * 1.4);
    if (kind == gas) p = vec3(n.x * 0.7, (n.y + n.z * ringSquash) * 5.5, n.z * 0.7) + seed;
    float land = clouds(p + bend * (kind == gas ? 0.55 : 0.8), 7);
    float grain = clouds(n * 5.0 + seed + bend * 2.2, 6);
    glow = vec3(0);
    if (kind == gas) {
        vec3 bands = mix(low.rgb, high.rgb, smoothstep(0.33, 0.64, land));
        return mix(bands, detail.rgb, smoothstep(0.56, 0.75, grain) * 0.5);
    }
    if (kind == ocean) {
        float shore = smoothstep(0.515, 0.53, land);
        vec3 ground = mix(low.rgb * (0.6 + 0.8 * smoothstep(0.35, 0.53, land)), high.rgb * (0.5 + grain), shore);
        glow = detail.rgb * shore * (1.0 - day) * smoothstep(0.6, 0.85, noise(n * 110.0) * (grain + 0.42));
        return mix(ground, vec3(0.95), smoothstep(0.5, 0.7, grain) * 0.9);
    }
    vec3 ground = mix(low.rgb, high.rgb, smoothstep(0.35, 0.65, land)) * (0.55 + 0.9 * grain);
    if (kind == rocky) return mix(ground, detail.rgb, smoothstep(0.58, 0.66, land) * 0.7);
    if (kind == lava) glow = detail.rgb * exp(-abs(land - 0.5) * 55.0) * smoothstep(0.35, 0.65, grain) * 1.5;
    if (kind == sun) glow = mix(low.rgb, high.rgb, smoothstep(0.3, 0.7, grain)) + detail.rgb * n.z * n.z * land;
    return kind == sun ? vec3(0) : ground;
}

vec4 ringsAt(vec2 p, vec3 light) {
    vec3 point = vec3(p, -p.y * sqrt(1.0 - ringSquash * ringSquash) / ringSquash);
    float r = length(point);
    float lanes = clouds(vec3(r * 9.0, seed, 0), 5);
    float alpha = rings.a * smoothstep(1.3, 1.36, r) * (1.0 - smoothstep(2.05, 2.15, r)) * smoothstep(0.3, 0.62, lanes);
    float shadow = dot(point, light) < 0.0 ? smoothstep(0.92, 1.05, length(cross(point, light))) : 1.0;
    return vec4(rings.rgb * (0.1 + 0.9 * shadow) * (0.6 + 0.6 * lanes), 1) * alpha;
}

void main() {
    vec2 p = mat2(cos(tilt), -sin(tilt), sin(tilt), cos(tilt)) * place * reach;
    vec3 light = normalize(vec3(cos(lightAngle - tilt), sin(lightAngle - tilt), 0.42));
    float r = length(p);
    vec3 n = normalize(vec3(p, sqrt(max(1.0 - r * r, 0.0))));
    float sunlit = dot(n, light);
    float day = smoothstep(-0.12, 0.3, sunlit);

    vec3 glow;
    vec3 ground = surface(n, day, glow) * (vec3(0.035, 0.045, 0.08) + day * (0.3 + 0.75 * max(sunlit, 0.0)));
    vec3 air = atmosphere.rgb * atmosphere.a * (kind == sun ? 1.0 : 0.07 + smoothstep(-0.45, 0.7, sunlit));
    ground += glow + air * (pow(1.0 - n.z, 2.5) * 0.9 + 0.06);
    float height = max(r - 1.0, 0.0);
    float halo = kind == sun ? exp(-height * 4.0) * (0.6 + 0.6 * clouds(n * 5.0, 3))
                             : 0.7 * exp(-height * 45.0) + 0.25 * exp(-height * 11.0);
    float inside = clamp((1.0 - r) * side / (3.0 * reach) + 0.5, 0.0, 1.0);
    vec4 color = mix(vec4(air * halo * (1.0 - smoothstep(1.0, reach, r)), 0), vec4(ground, 1), inside);

    vec4 ring = ringsAt(p, light) * (p.y < 0.0 ? 1.0 : 1.0 - inside);
    color = ring + color * (1.0 - ring.a);
    result = vec4(color.rgb * brightness, color.a);
}
)";

/// Moves the noise to a place of its own for each seed, but not so far that floats get coarse.
float seedOffset(int seed) {
    // Neighbouring seeds lie 3.71 apart before wrapping: 1 gives 3.71 and 2 gives 7.42.
    return wrap(static_cast<float>(seed) * 3.71f, 23);
}

}  // namespace

// The order is that of Sky::faces and of the `face` argument. Neighbours share their edge vectors:
// the top of the first face, forward + up, is also the bottom of the fifth, up - (-forward).
const SceneryPainter::SkyFace SceneryPainter::skyFaces[6] = {
    {axis::forward, axis::right, axis::up},  {-axis::forward, -axis::right, axis::up},
    {axis::right, -axis::forward, axis::up}, {-axis::right, axis::forward, axis::up},
    {axis::up, axis::right, -axis::forward}, {-axis::up, axis::right, axis::forward}};

Texture& SceneryPainter::pictureOf(const Sky& sky, int face) {
    // A reference to the slot in the recipe, so that paintInto fills the cache itself. `face` must
    // be from 0 to 5.
    TexturePtr& texture = sky.faces[face];
    if (texture) return *texture;
    if (!skyProgram_)
        skyProgram_.emplace(std::initializer_list{wholeTarget}, std::initializer_list{noise, nebula});
    const GpuProgram& program = *skyProgram_;
    // paintInto does not select a program, so its draw call depends on this one.
    program.use();
    program.set("seed", seedOffset(sky.seed));
    program.set("forward", skyFaces[face].forward);
    program.set("right", skyFaces[face].right);
    program.set("up", skyFaces[face].up);
    // Unit length keeps the shader's dot(way, heart) within -1 to 1.
    program.set("heart", normalized(sky.heart));
    program.set("space", sky.space);
    program.set("haze", sky.haze);
    program.set("cloud", sky.cloud);
    program.set("highlight", sky.highlight);
    program.set("density", sky.density);
    paintInto(program, texture, skySide);
    return *texture;
}

Texture& SceneryPainter::pictureOf(const Planet& planet) {
    if (planet.painted) return *planet.painted;
    if (!planetProgram_)
        planetProgram_.emplace(std::initializer_list{wholeTarget}, std::initializer_list{noise, globe});
    const GpuProgram& program = *planetProgram_;
    program.use();
    program.set("seed", seedOffset(planet.seed));
    // The shader compares this number with its own list of kinds.
    program.set("kind", static_cast<float>(planet.kind));
    // The same reach scales the size that PlanetRenderer hands on, so the globe itself ends up
    // with the radius asked for.
    program.set("reach", planet.reach());
    program.set("tilt", planet.tilt * degreesToRadians);
    program.set("lightAngle", planet.lightAngle * degreesToRadians);
    program.set("brightness", planet.brightness);
    program.set("low", planet.low);
    program.set("high", planet.high);
    program.set("detail", planet.detail);
    program.set("atmosphere", planet.atmosphere);
    program.set("rings", planet.rings);
    paintInto(program, planet.painted, planetSide);
    return *planet.painted;
}

// Expects the program to be current with the recipe's uniforms set.
void SceneryPainter::paintInto(const GpuProgram& program, TexturePtr& texture, int side) {
    texture = std::make_shared<Texture>(side, side);
    GpuTexture::bind(*texture).drawInto();
    // Unbinds the texture, so that it is not bound for reading while it is drawn into.
    glBindTexture(GL_TEXTURE_2D, 0);
    // The vertex stage stretches `place` with it, by 1024 / 1023 here, and the globe sizes its
    // soft edge by it.
    program.set("side", static_cast<float>(side));
    // The shader's colour and alpha must land unchanged; blending would mix them with the
    // undefined contents of the new texture.
    glDisable(GL_BLEND);
    // The corners come from gl_VertexID: 0 to 3 give (-1,-1), (1,-1), (-1,1) and (1,1). The layout
    // is still bound, as core OpenGL does not draw without one.
    noInputs_.bind();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace starwake
