// The solids that hulls are put together from. Nearly all are a skin stretched over a row of hoops.

#include "engine/render/HullRecipe.h"
#include "engine/render/Noise.h"

namespace starwake {
namespace {

using Hoop = std::vector<Vec3>;

// Corners closer together than this count as one. Its square is the least length of an area vector
// that a face may have.
constexpr float samePoint = 1e-4f;
// This is a tilt of about 21.6 degrees from level.
constexpr float upperFace = 0.93f;  // the least y of the normal of a face that takes the "top" paint
constexpr int mostSides = 64;

// Starts at the top and runs towards positive x: four sides give (0, 1), (1, 0), (0, -1), (-1, 0).
// Every shape that calls this also has its number of sides checked here.
std::vector<Vec2> circle(int sides) {
    if (sides < 3 || sides > mostSides) fail("a part needs 3 to {0} sides", mostSides);
    std::vector<Vec2> points;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * pi * i / sides;
        points.emplace_back(std::sin(angle), std::cos(angle));
    }
    return points;
}

/// Within the square from -1 to 1.
std::vector<Vec2> outlineOf(Profile profile, int sides) {
    // Only Round uses `sides`; the other profiles have a fixed number of corners.
    switch (profile) {
        case Profile::Hex: return {{0.45f, 1}, {1, 0}, {0.55f, -1}, {-0.55f, -1}, {-1, 0}, {-0.45f, 1}};
        case Profile::Box: return {{0.72f, 1}, {1, -1}, {-1, -1}, {-0.72f, 1}};
        case Profile::Diamond: return {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        case Profile::Ridge: return {{0, 1}, {1, -0.4f}, {-1, -0.4f}};
        case Profile::Keel:
            return {{0, 1}, {0.62f, 0.62f}, {1, -0.25f}, {0, -1}, {-1, -0.25f}, {-0.62f, 0.62f}};
        case Profile::Oct:
            return {{0.55f, 1},   {1, 0.4f},   {1, -0.4f}, {0.55f, -1},
                    {-0.55f, -1}, {-1, -0.4f}, {-1, 0.4f}, {-0.55f, 1}};
        case Profile::Round: break;
    }
    return circle(sides);
}

// `across` and `upward` reach from the center to the edge, so callers that have a full width or
// height pass half of it.
Hoop hoopAt(const std::vector<Vec2>& outline, Vec3 center, Vec3 across, Vec3 upward) {
    Hoop hoop;
    for (const Vec2& point : outline) hoop.push_back(center + across * point.x + upward * point.y);
    return hoop;
}

/// Leaves out repeated corners, and a face that has shrunk to a line or a point.
void addFace(std::vector<Face>& faces, const Hoop& corners, const std::string& paint) {
    Face face{{}, paint};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Each corner is compared with the next, the last with the first. A quad with two corners
        // at the tip of a cone thus becomes a triangle, and a hoop shrunk to a point loses all its
        // corners.
        if (distance(corners[i], corners[(i + 1) % corners.size()]) > samePoint)
            face.corners.push_back(corners[i]);
    }
    // Faces that pass have a usable normal, which skin() relies on when it normalizes their area
    // vectors.
    if (length(face.areaVector()) > samePoint * samePoint) faces.push_back(std::move(face));
}

/// Turns a closed solid outside out, whichever way its hoops ran.
void faceOutwards(std::vector<Face>& faces) {
    // The sum is six times the signed volume, wherever the origin lies, provided that the solid is
    // closed and its faces wind consistently. A negative sum means that they all point inwards.
    float volume = 0;
    for (const Face& face : faces) volume += dot(face.corners[0], face.areaVector());
    if (volume >= 0) return;
    for (Face& face : faces) std::ranges::reverse(face.corners);
}

// Joins corner i of each hoop to corner i of the next, so all hoops must have as many corners as
// the first. The walls are added first, then the front cap and last the back cap.
std::vector<Face> skin(const std::vector<Hoop>& hoops, const HullPart& part, bool capped = true) {
    if (hoops.size() < 2) fail("a part needs at least two sections");
    const auto paintOf = [&](int stretch) {
        const auto band = part.bands.find(stretch);
        return band == part.bands.end() ? part.paint : band->second;
    };
    std::vector<Face> faces;
    const std::size_t sides = hoops[0].size();
    const int stretches = static_cast<int>(hoops.size()) - 1;
    for (int stretch = 0; stretch < stretches; ++stretch) {
        const Hoop& from = hoops[stretch];
        const Hoop& to = hoops[stretch + 1];
        for (std::size_t i = 0; i < sides; ++i) {
            const std::size_t next = (i + 1) % sides;
            // A limb's stretches are cut into `curve` pieces, yet bands count whole stretches.
            // With a curve of 4, pieces 0 to 3 take band 0 and pieces 4 to 7 band 1.
            addFace(faces, {from[i], to[i], to[next], from[next]}, paintOf(stretch / part.curve));
        }
    }
    if (capped) {
        addFace(faces, hoops.front(), paintOf(0));
        // The back cap runs the other way round, so that it points out of the solid when the front
        // cap does. faceOutwards() flips all faces or none and could not mend a single one.
        addFace(faces, Hoop(hoops.back().rbegin(), hoops.back().rend()),
                paintOf((stretches - 1) / part.curve));
    }
    faceOutwards(faces);
    for (Face& face : faces) {
        // This has to wait for faceOutwards(), as the normal's sign depends on the winding. Faces
        // with a band's own paint keep it.
        const bool upper = normalized(face.areaVector()).y > upperFace;
        if (upper && !part.top.empty() && face.paint == part.paint) face.paint = part.top;
    }
    return faces;
}

float numberAt(const Numbers& numbers, std::size_t index) {
    return index < numbers.size() ? numbers[index] : 0;
}

std::vector<Face> loft(const HullPart& part, const std::vector<Numbers>& sections, Profile profile) {
    const std::vector<Vec2> outline = outlineOf(profile, part.sides);
    std::vector<Hoop> hoops;
    for (const Numbers& section : sections) {
        // Left-out numbers read as 0, so the section [10, 4, 2] is centered on the axis at z = 10
        // and reaches 2 to either side and 1 up and down.
        const Vec3 center{numberAt(section, 4), numberAt(section, 3), numberAt(section, 0)};
        hoops.push_back(hoopAt(outline, center, axis::right * (numberAt(section, 1) / 2),
                               axis::up * (numberAt(section, 2) / 2)));
    }
    return skin(hoops, part);
}

// A radius of 0 puts all corners of a hoop in one place: the walls there become triangles and the
// cap drops out. Unequal `widths` make the turned shape oval.
std::vector<Face> lathe(const HullPart& part, const std::vector<Vec2>& curve, Vec2 widths = Vec2(1)) {
    const std::vector<Vec2> outline = circle(part.sides);
    std::vector<Hoop> hoops;
    for (const Vec2& point : curve) {
        hoops.push_back(hoopAt(outline, axis::up * point.y, axis::right * (point.x * widths.x),
                               axis::forward * (point.x * widths.y)));
    }
    return skin(hoops, part);
}

std::vector<Face> ball(const HullPart& part, Vec3 size) {
    const int layers = std::max(2, part.sides / 2);
    std::vector<Vec2> curve;
    for (int i = 0; i <= layers; ++i) {
        const float angle = pi * i / layers;
        // The sine of pi is not exactly 0 in floats, so the lower pole is set by hand.
        curve.emplace_back(i == layers ? 0 : std::sin(angle), std::cos(angle) * size.y / 2);
    }
    return lathe(part, curve, {size.x / 2, size.z / 2});
}

std::vector<Face> ring(const HullPart& part, Vec3 size) {
    const std::vector<Vec2> outline = outlineOf(part.profile, 6);
    // For a ring, `sides` counts the pieces along its arc. Going through circle() applies the
    // usual limits to it.
    const int pieces = static_cast<int>(circle(part.sides).size());
    std::vector<Hoop> hoops;
    for (int i = 0; i <= pieces; ++i) {
        const float along = static_cast<float>(i) / pieces;
        const float angle = glm::mix(part.arc.x, part.arc.y, along) * degreesToRadians;
        const Vec3 outwards{std::sin(angle), 0, std::cos(angle)};
        // With horns the tube's girth is 0 at both ends and 0.5 in the middle, by way of about
        // 0.41 a quarter along. The end hoops are then points, so their caps vanish.
        const float girth = part.horns ? std::pow(4 * along * (1 - along), 0.7f) / 2 : 0.5f;
        hoops.push_back(
            hoopAt(outline, outwards * size.x, outwards * (size.y * girth), axis::up * (size.z * girth)));
    }
    // In a full circle the last hoop meets the first, and caps would be walls inside the tube.
    return skin(hoops, part, part.arc.y - part.arc.x < 360);
}

/// A spline through the points, with `pieces` steps from each to the next.
std::vector<Vec4> rounded(const std::vector<Vec4>& points, int pieces) {
    std::vector<Vec4> path;
    const int last = static_cast<int>(points.size()) - 1;
    for (int i = 0; i < last; ++i) {
        const Vec4 before = points[std::max(i - 1, 0)], from = points[i];
        const Vec4 to = points[i + 1], after = points[std::min(i + 2, last)];
        for (int piece = 0; piece < pieces; ++piece) {
            const float t = static_cast<float>(piece) / pieces;
            // These are the terms of a Catmull-Rom spline, which passes through every point; the
            // first and last points stand in for their missing neighbours. The radius in w is
            // smoothed along with the position. Three points with 4 pieces make 9, and with 1
            // piece the points come back unchanged.
            const Vec4 bend = 2.0f * before - 5.0f * from + 4.0f * to - after;
            const Vec4 twist = 3.0f * (from - to) + after - before;
            path.push_back(from + 0.5f * t * (to - before + t * (bend + t * twist)));
        }
    }
    path.push_back(points.back());
    return path;
}

std::vector<Face> limb(const HullPart& part) {
    const std::vector<Vec4> path = rounded(part.limb, part.curve);
    const std::vector<Vec2> outline = circle(part.sides);
    std::vector<Hoop> hoops;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The direction is taken from the neighbour before to the neighbour after, so a hoop at a
        // bend leans halfway. At the ends the point itself replaces the missing neighbour.
        const Vec3 ahead = Vec3(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]);
        Vec3 across = normalized(cross(axis::up, ahead));
        // A stretch that runs straight up or down gives a cross product of zero, so it needs a
        // sideways direction from elsewhere.
        if (across == Vec3(0)) across = axis::right;
        const Vec3 upward = normalized(cross(ahead, across));
        hoops.push_back(
            hoopAt(outline, Vec3(path[i]), across * path[i].w, upward * (path[i].w * part.squash)));
    }
    return skin(hoops, part);
}

/// The outline drawn in by `amount` on every side; it runs clockwise seen from above.
Hoop drawnIn(const Hoop& outline, float amount) {
    constexpr float longestMitre = 3;
    // Turns an edge's direction to its right, which is inwards only for a clockwise outline.
    // Height plays no part.
    const auto inwards = [](Vec3 from, Vec3 to) { return normalized(Vec3(to.z - from.z, 0, from.x - to.x)); };
    Hoop inner;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 before = inwards(outline[(i + count - 1) % count], outline[i]);
        const Vec3 between = normalized(before + inwards(outline[i], outline[(i + 1) % count]));
        // The dot product is the cosine of half the turn. At a right angle it is 0.71, so the
        // corner moves 1.41 times `amount` and both edges move by exactly `amount`. The lower
        // bound keeps a sharp corner from shooting further than three times the amount.
        inner.push_back(outline[i] + between * (amount / std::max(dot(between, before), 1 / longestMitre)));
    }
    return inner;
}

std::vector<Face> plate(const HullPart& part) {
    Hoop outline;
    for (const Numbers& point : part.plate) {
        outline.emplace_back(numberAt(point, 0), numberAt(point, 2), numberAt(point, 1));
    }
    // Walks back over the given points and appends their mirror images, so the outline closes in
    // one loop. Points on the centre line are not doubled: x values of 0, 2, 0 gain only a -2.
    for (std::size_t i = part.symmetric ? outline.size() : 0; i-- > 0;) {
        if (outline[i].x != 0) outline.push_back(outline[i] * Vec3(-1, 1, 1));
    }
    if (outline.size() < 3) fail("a plate needs at least three points");
    // Makes the outline clockwise seen from above, as drawnIn() needs and as a flat marking needs
    // to face up.
    if (Face{outline}.areaVector().y < 0) std::ranges::reverse(outline);
    if (part.thickness == 0) return {{outline, part.paint}};

    Hoop top = drawnIn(outline, part.bevel);
    for (Vec3& point : top) point.y += part.thickness;
    // Only the paint is handed on, so skin() applies neither bands nor `top` here. The top paint
    // then goes to the last face, the lid, and not to bevelled edges.
    std::vector<Face> faces = skin({outline, top}, {.paint = part.paint});
    if (!part.top.empty()) faces.back().paint = part.top;
    return faces;
}

/// An octahedron, split once or twice, with its corners pushed about and a few slices cut off.
std::vector<Face> rock(const HullPart& part, Vec3 size) {
    constexpr int slices = 9;
    std::vector<Hoop> triangles;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign{corner & 1 ? -1 : 1, corner & 2 ? -1 : 1, corner & 4 ? -1 : 1};
        triangles.push_back({axis::right * sign, axis::up * sign, axis::forward * sign});
        // An odd number of mirrored axes turns the triangle inside out. Putting it right here
        // keeps the winding outward from the start, so rocks do without faceOutwards().
        if (sign.x * sign.y * sign.z < 0) std::ranges::reverse(triangles.back());
    }
    // Each split makes four triangles of one: 8 become 32, or 128 for more than 8 sides. The new
    // corners are pushed out onto the unit sphere.
    for (int split = part.sides > 8 ? 2 : 1; split > 0; --split) {
        std::vector<Hoop> finer;
        for (const Hoop& t : triangles) {
            const Vec3 a = normalized(t[0] + t[1]), b = normalized(t[1] + t[2]), c = normalized(t[2] + t[0]);
            finer.insert(finer.end(), {{t[0], a, c}, {a, t[1], b}, {c, b, t[2]}, {a, b, c}});
        }
        triangles = std::move(finer);
    }
    std::vector<Face> faces;
    for (Hoop& triangle : triangles) {
        for (Vec3& point : triangle) {
            // Neighbouring triangles hold their own copies of a shared corner. Dice seeded from
            // its rounded position push every copy the same way, so that the surface does not
            // tear.
            const glm::ivec3 cell(glm::round(point * 64.0f));
            Dice own(mixBits(mixBits(part.seed, cell.x), mixBits(cell.y, cell.z)));
            point += own.direction() * 0.11f;
            // Started afresh for each point, so all points meet the same nine planes. Both draws
            // of a slice happen even when it cuts nothing, which keeps the sequence in step.
            Dice shared(part.seed);
            for (int slice = 0; slice < slices; ++slice) {
                const Vec3 normal = shared.direction();
                // A point beyond the plane is pressed back onto it: at 1.0 along the normal with
                // the plane at 0.7, it moves back by 0.3. Points on the near side stay.
                point -= normal * std::max(0.0f, dot(point, normal) - shared.between({0.6f, 0.9f}));
            }
            point *= size / 2.0f;
        }
        addFace(faces, triangle, part.paint);
    }
    return faces;
}

}  // namespace

std::vector<Face> shapeOf(const HullPart& part) {
    // Checked ahead of every shape because skin() divides by it.
    if (part.curve < 1 || part.curve > mostSides) fail("\"curve\" must be from 1 to {0}", mostSides);
    // The first shape found in this order is used, and a box is looked for last.
    if (!part.loft.empty()) return loft(part, part.loft, part.profile);
    if (!part.plate.empty()) return plate(part);
    if (!part.limb.empty()) return limb(part);
    if (!part.lathe.empty()) return lathe(part, part.lathe);
    if (part.ball) return ball(part, *part.ball);
    if (part.rock) return rock(part, *part.rock);
    if (part.ring) return ring(part, *part.ring);
    if (!part.box) fail("a part has no shape");
    const Vec3 size = *part.box;
    // These corners run clockwise seen from above, as drawnIn() needs.
    const Hoop floor = hoopAt({{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}, axis::up * (-size.y / 2),
                              axis::right * (size.x / 2), axis::forward * (size.z / 2));
    Hoop roof = drawnIn(floor, part.bevel);
    for (Vec3& point : roof) point.y += size.y;
    return skin({floor, roof}, part);
}

}  // namespace starwake
