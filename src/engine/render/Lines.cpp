/*
 * Draws lines, trails and a ground grid as ribbons. Points go one by one to the sprite list, and
 * finishRibbon() ends the strip, so every dash and every grid line needs a call of its own.
 * Ribbon::addPoint() blends width and colour by a share from 0 to 1, which is the distance covered
 * for a LineRenderer and the age for a TrailRenderer.
 */
#include "engine/render/Lines.h"

#include "engine/render/DrawList.h"
#include "engine/render/Noise.h"

namespace starwake {
namespace {

constexpr float dashShare = 0.6f;    // of a dash with its gap
// Bounds the work when a dash or jitter is tiny next to the line. The grid uses it too, for its
// lines on either side of the middle.
constexpr int mostPieces = 200;      // dashes or kinks between two points
constexpr float kinkSpacing = 2.2f;  // in multiples of the jitter
constexpr float cracklesPerSecond = 24;

}  // namespace

void Ribbon::describe(Schema<Ribbon>& s) {
    s.base<Renderer>();
    s.field("style", &Ribbon::style);
    s.field("startWidth", &Ribbon::startWidth);
    s.field("endWidth", &Ribbon::endWidth);
    s.field("startColor", &Ribbon::startColor);
    s.field("endColor", &Ribbon::endColor);
}

void Ribbon::addPoint(DrawList& list, Vec3 position, float along, float widthFactor) const {
    const Color color = lerpClamped(startColor, endColor, along) * material.color;
    Ink ink = Ink::light(color);
    if (material.blend == Blend::Alpha) ink.cover = color.a;
    list.sprites.addRibbonPoint(position, lerpClamped(startWidth, endWidth, along) * widthFactor, ink);
}

void Ribbon::finish(DrawList& list) const {
    list.sprites.finishRibbon(style);
}

void LineRenderer::describe(Schema<LineRenderer>& s) {
    s.base<Ribbon>();
    s.field("points", &LineRenderer::points);
    s.field("worldSpace", &LineRenderer::worldSpace);
    s.field("loop", &LineRenderer::loop);
    s.field("dash", &LineRenderer::dash);
    s.field("dashSpeed", &LineRenderer::dashSpeed);
    s.field("jitter", &LineRenderer::jitter);
    s.field("flicker", &LineRenderer::flicker);
}
REGISTER_COMPONENT(LineRenderer);

void LineRenderer::draw(DrawList& list) const {
    std::vector<Vec3> path;
    for (const Vec3& point : points) path.push_back(worldSpace ? point : node().toWorld(point));
    if (loop && !path.empty()) path.push_back(path.front());
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) total += distance(path[i - 1], path[i]);
    // Covers an empty path, a single point and points that all coincide. Below, path[0] must exist
    // and shares are divided by `total`.
    if (!(total > 0)) return;

    // The seed changes 24 times a second, so a crackling line holds its shape for a moment and
    // then jumps. The id makes lines differ from one another.
    Dice dice(mixBits(instanceId(), truncateToInt(Time::now() * cracklesPerSecond)));
    const float widthFactor = 1 + flicker * dice.either();
    // A solid line needs its starting point once; dashes each bring their own.
    if (dash <= 0) addPoint(list, path[0], 0, widthFactor);
    float travelled = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 from = path[i - 1], to = path[i];
        const float span = distance(from, to);
        if (span == 0) continue;
        if (dash > 0) {
            drawDashes(list, from, to, travelled, total);
        } else {
            // A jitter of 2 spaces the kinks 4.4 apart, so a span of 20 is cut into 4 pieces with
            // 3 kinks between them.
            const int pieces =
                jitter > 0 ? std::clamp(truncateToInt(span / (jitter * kinkSpacing)), 1, mostPieces) : 1;
            for (int piece = 1; piece <= pieces; ++piece) {
                const float share = static_cast<float>(piece) / pieces;
                // The last piece gets no kink, so the line still passes through its given points.
                const Vec3 kink = piece < pieces ? dice.direction() * jitter : Vec3(0);
                addPoint(list, glm::mix(from, to, share) + kink, (travelled + span * share) / total,
                         widthFactor);
            }
        }
        travelled += span;
    }
    finish(list);
}

void LineRenderer::drawDashes(DrawList& list, Vec3 from, Vec3 to, float travelled, float total) const {
    const float span = distance(from, to);
    const float shift = Time::now() * dashSpeed - material.textureOffset.x * dash;
    // Carries the pattern on around corners. With a dash of 10, no shift and 13 already travelled,
    // the first dash starts at -3 and shows from 0 to 3; the next starts at 7.
    float start = -wrap(travelled - shift, dash);
    for (int count = 0; start < span && count < mostPieces; ++count, start += dash) {
        // Cuts the dash to this span. One that lies wholly before the span, or starts at its very
        // end, is skipped.
        const float first = std::max(start, 0.0f), last = std::min(start + dash * dashShare, span);
        if (first >= last) continue;
        for (const float end : {first, last})
            addPoint(list, glm::mix(from, to, end / span), (travelled + end) / total);
        finish(list);
    }
}

TrailRenderer::TrailRenderer() {
    style = LineStyle::Soft;
    endWidth = 2;
    endColor = colors::white.withAlpha(0);
}

void TrailRenderer::describe(Schema<TrailRenderer>& s) {
    s.base<Ribbon>();
    s.field("time", &TrailRenderer::time);
    s.field("emitting", &TrailRenderer::emitting);
}
REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::onEnable() {
    Ribbon::onEnable();
    clear();
}

void TrailRenderer::lateUpdate() {
    // Without emitting nothing is recorded, but draw() still lets the existing path age away.
    if (emitting) path_.record(node().position(), Time::now(), time);
}

void TrailRenderer::draw(DrawList& list) const {
    const auto& samples = path_.samples();
    if (samples.empty() || time <= 0) return;
    const float now = Time::now();
    // While emitting, the trail starts at the node's present place and so stays attached to it.
    // Otherwise it starts at the last sample, which grows older until the whole trail is gone.
    const PathHistory::Sample head = emitting ? PathHistory::Sample{node().position(), now} : samples.back();
    if (now - head.time >= time) return;

    Vec3 last = head.position;
    addPoint(list, last, (now - head.time) / time);
    for (auto sample = samples.rbegin(); sample != samples.rend(); ++sample) {
        const float age = std::min(now - sample->time, time);
        // The first sample that is too old is replaced by the point of the path exactly `time`
        // ago. The tail thus glides along instead of jumping from sample to sample.
        const Vec3 position = age < time ? sample->position : path_.at(now - time, head);
        // Pieces much shorter than the trail is wide would only fold it over.
        if (distance(position, last) > startWidth / 2) addPoint(list, last = position, age / time);
        if (age >= time) break;
    }
    finish(list);
}

void GridOverlay::describe(Schema<GridOverlay>& s) {
    s.base<Renderer>();
    s.field("spacing", &GridOverlay::spacing);
    s.field("radius", &GridOverlay::radius);
    s.field("width", &GridOverlay::width);
    s.field("color", &GridOverlay::color);
}
REGISTER_COMPONENT(GridOverlay);

void GridOverlay::draw(DrawList& list) const {
    constexpr int linesToAMajor = 4;
    const Vec3 focus = list.view().focusAt(node().position().y, 2 * radius);
    if (spacing <= 0) return;

    const int reach = std::min(truncateToInt(radius / spacing), mostPieces);
    for (const auto& [across, along] :
         {std::pair(axis::right, axis::forward), std::pair(axis::forward, axis::right)}) {
        // Lines are counted from the world's origin, so they stay put while the focus moves. With
        // a spacing of 10 and the focus at 23, the middle line is number 2, 3 units behind the
        // focus.
        const int middle = roundToInt(dot(focus, across) / spacing);
        for (int line = middle - reach; line <= middle + reach; ++line) {
            const float aside = line * spacing - dot(focus, across);
            // Fades evenly to nothing at `radius`, and makes every fourth line twice as strong.
            // The remainder is 0 for negative multiples of four as well.
            const float strength =
                clamp01(1 - std::abs(aside) / radius) * (line % linesToAMajor == 0 ? 2 : 1);
            const Ink ink = Ink::light(color * material.color) * strength;
            // The factor 1 - end * end is 0, 1 and 0 for the three points, so each line fades out
            // towards both ends.
            for (const float end : {-1.0f, 0.0f, 1.0f}) {
                list.sprites.addRibbonPoint(focus + across * aside + along * (end * radius), width,
                                            ink * (1 - end * end));
            }
            list.sprites.finishRibbon(LineStyle::Plain);
        }
    }
}

Handle<LineRenderer> drawDebugRay(Vec3 origin, Vec3 extent, Color color, float seconds) {
    const Handle<Node> node = Node::create("DebugRay");
    const Handle<LineRenderer> line = node->add<LineRenderer>();
    line->points = {origin, origin + extent};
    line->setWidth(length(extent) / 100);
    line->setColor(color);
    // The line sits on a node of its own, which is destroyed after `seconds`. The returned handle
    // is of use only until then.
    line->callAfter(seconds, [node] { node->destroy(); });
    return line;
}

}  // namespace starwake
