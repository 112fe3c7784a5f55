/*
 * Checks drawing at three depths: camera arithmetic and asset loading, the contents of a collected
 * draw list, and pixels captured from an offscreen window. The fixture fixes one small display and
 * one camera, so that expected positions can be worked out by hand. A test spawns nodes from JSON,
 * runs frames where time matters, then collects what a camera sees and counts or measures it.
 * Faults in assets are read back from the log, and the tests expect exactly the entries that the
 * latest load caused.
 */
#include <fstream>

#include "BuildSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lines.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/Video.h"
#include "engine/render/Window.h"
#include "support/EngineTest.h"

namespace starwake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the reports in order, so that a repeated report of the same state would show as an extra
// entry.
class VisibilityLog : public Component {
public:
    std::vector<bool> changes;
    void onVisibilityChanged(bool visible) override { changes.push_back(visible); }
};
REGISTER_COMPONENT(VisibilityLog);

/// A camera 1,000 behind the origin, with a right angle of view, on a display of 200 by 100.
class RenderTest : public EngineTest {
protected:
    // At the camera's distance of 1,000 from the origin the view is 2,000 high, since the tangent
    // of half a right angle is 1, and 4,000 wide on this 2:1 display. One pixel there covers 20
    // units, and the tests below count on that.
    RenderTest() {
        Display::resize(200, 100);
        camera = spawnJson(R"({"position": [0, 0, -1000], "Camera": {"fieldOfView": 90}})")->get<Camera>();
    }
    // The display's size is static and outlives the fixture, so it is put back for the tests that
    // follow.
    ~RenderTest() override { Display::resize(Display::defaultWidth, Display::defaultHeight); }

    // Collects anew into the one list on each call. The returned reference therefore shows the
    // latest viewer, and what an earlier call returned is overwritten; copy whatever must outlast
    // the next call.
    const DrawList& seenBy(const Camera& viewer) {
        list_.collect(viewer);
        return list_;
    }
    // A sprite has four corners here, which is why the tests divide this size by 4 to count
    // particles.
    const std::vector<SpriteVertex>& spriteCorners() { return seenBy(*camera).sprites.vertices(); }

    Handle<Camera> camera;

private:
    DrawList list_;
};

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(distance(actual, expected), 0.05f) << toText(actual) << " is not " << toText(expected);
}

TEST_F(RenderTest, CameraProjectsAndCastsRaysBack) {
    // The right edge lies at x = 2000 and the bottom edge at y = -1000, so the point falls in the
    // corner (1, 0). The third number is the depth in front of the camera.
    expectNear(camera->worldToViewport({2000, -1000, 0}), {1, 0, 1000});
    // Half of the half-width to the right is 150 of 200 pixels, and half of the half-height up is
    // 75 of 100. Screen y thus counts from the bottom.
    expectNear(camera->worldToScreen({1000, 500, 0}), {150, 75, 1000});
    // A point behind the camera still projects, and only its negative depth tells it from one in
    // front.
    EXPECT_LT(camera->worldToViewport({0, 0, -1500}).z, 0);

    camera->node().setEuler({55, 20, 0});
    // A turned camera with an off-centre viewport brings out an error that would cancel itself in
    // a centred, full view.
    camera->viewport = {0.5f, 0.2f, 0.5f, 0.6f};
    const Vec3 point{300, -900, -200};
    const Vec3 onScreen = camera->worldToScreen(point);
    const Ray ray = camera->screenRay(Vec2(onScreen));
    // This holds only if the ray passes through the point and its direction has unit length, as
    // the distance is used as the ray's parameter.
    expectNear(ray.at(distance(ray.origin, point)), point);
    expectNear(camera->screenToWorld(onScreen), point);
}

TEST_F(RenderTest, MainCameraIsTheTopScreenCameraOfTheWorld) {
    // This camera has the same order as the fixture's and was made later, and it wins the tie. The
    // next one loses by its order of -1. The last has the highest order, but stands inside a
    // diorama and so does not count.
    const Handle<Node> war = spawnJson(R"({"Camera": {}})");
    spawnJson(R"({"Camera": {"order": -1}})");
    spawnJson(R"({"Diorama": {}, "children": {"Eye": {"Camera": {"order": 9}}}})");
    EXPECT_EQ(Camera::main(), war->get<Camera>());
    war->setActive(false);
    EXPECT_EQ(Camera::main(), camera);
}

TEST_F(RenderTest, BadPicturesAndMeshesReadAsNoneAndNameTheirFile) {
    writeAsset("T/Cut.png", "\x89PNG\r\n\x1a\n and no more");
    writeAsset("T/Prose.svg", "not a drawing");
    for (const std::string path : {"T/Cut", "T/Prose"}) {
        EXPECT_FALSE(Assets::load<Picture>(path));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(path)));
    }
    // A missing file is only a warning, while a damaged one is an error.
    EXPECT_FALSE(Assets::load<Picture>("T/Absent"));
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("T/Absent")));

    // In turn: an unknown paint, a part with no shape, a loft of a single section, a mesh that
    // uses itself, a shape with no sides and a misspelt key. The fourth depends on its place in
    // the list: index 3 gives it the name Bad3, which is the mesh it uses.
    const char* parts[] = {R"({"box": [1, 1, 1], "paint": "plaid"})",
                           R"({"paint": "#ffffff"})",
                           R"({"loft": [[0, 1, 1]]})",
                           R"({"use": "Bad3"})",
                           R"({"ball": [1, 1, 1], "sides": 0})",
                           R"({"box": [1, 1, 1], "paint": "#ffffff", "miror": true})"};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        const std::string path = "Bad" + std::to_string(i);
        writeAsset(path + ".mesh.json", R"({"parts": [)" + std::string(parts[i]) + "]}");
        EXPECT_FALSE(Assets::load<Mesh>(path)) << parts[i];
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(path)));
    }
}

/// The bytes of a small picture of the game's own, and the checksum that its chunks end with.
std::string shipPicture() {
    std::ifstream file(std::string(build::sourceFolder) + "/assets/T/Ships/g1-s-2.png", std::ios::binary);
    // A file that cannot be opened gives an empty string, which the caller's check of the size
    // catches.
    return {std::istreambuf_iterator<char>(file), {}};
}

// Computes the CRC-32 that PNG chunks carry, bit by bit without a table, so that a test can alter
// a header and still give it a matching checksum.
std::uint32_t chunkChecksum(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // Without the cast, a byte above 127 could be sign-extended where char is signed, and
        // would flip the upper 24 bits as well.
        c ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

// Writes the highest byte first, as PNG stores its numbers: 60000 is 0xEA60 and becomes 00 00 EA
// 60. The string must already reach to at + 4, as nothing is appended.
void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

TEST_F(RenderTest, APictureIsJudgedByItsHeaderAndChecksumsBeforeItIsDecoded) {
    const std::string sound = shipPicture();
    ASSERT_GT(sound.size(), 100u);
    // The header's size sits after the signature, the chunk's length and its type; its checksum after it.
    constexpr std::size_t widthAt = 16, headerChecksumAt = 29;
    std::string huge = sound;
    putBigEndian(huge, widthAt, 60000);
    putBigEndian(huge, widthAt + 4, 60000);
    // The checksum covers the chunk's type and data but not its length: 4 + 13 = 17 bytes from
    // offset 12. With it made right again, only the size is left to complain about.
    putBigEndian(huge, headerChecksumAt, chunkChecksum(std::string_view(huge).substr(12, 17)));
    std::string scratched = sound;
    // An exclusive or with a value other than zero always changes the byte. The chunk keeps its
    // length and its old checksum, so the mismatch alone gives the damage away.
    scratched[scratched.size() / 2] ^= 0x5A;
    const std::pair<std::string, std::string> cases[] = {
        {huge, "it is 60000x60000 pixels, and the game draws no picture of more than 8192 a side"},
        {scratched, "its IDAT chunk is damaged"},
        {sound.substr(0, sound.size() / 2), "it is cut short"},
        {sound.substr(0, 40) + std::string(4000, '\0'), "damaged"}};
    int number = 0;
    for (const auto& [bytes, complaint] : cases) {
        const std::string path = formatText("T/Damaged{0}", ++number);
        writeAsset(path + ".png", bytes);
        EXPECT_FALSE(Assets::load<Picture>(path)) << complaint;
        EXPECT_THAT(takeErrors(),
                    ElementsAre(AllOf(HasSubstr(path + ".png is damaged"), HasSubstr(complaint))));
    }
    // The untouched bytes must load, or the refusals above would prove nothing.
    writeAsset("T/Sound.png", sound);
    const Asset<Picture> picture = Assets::load<Picture>("T/Sound");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->decode().width, 0);
    // A picture from outside that no screen needs is not decoded at all.
    EXPECT_FALSE(Pixels::decode(huge));
    EXPECT_TRUE(Pixels::decode(sound));
}

TEST_F(RenderTest, ADrawingHasTheSizeOfItsRootHoweverThatIsGiven) {
    // The second root puts stroke-width first, which must not be taken for width, and the last has
    // only a viewBox to go by. The inner rect's own width and height of 9 must not be picked up
    // either.
    const char* roots[] = {R"(width="300" height="20")", R"(stroke-width="2" height="20" width="300")",
                           R"(width="300px" height="20px")", R"(viewBox="0 0 300 20")"};
    for (std::size_t i = 0; i < std::size(roots); ++i) {
        const std::string path = formatText("T/Bar{0}", i);
        writeAsset(
            path + ".svg",
            formatText(R"(<?xml version="1.0"?><svg {0}><rect width="9" height="9"/></svg>)", roots[i]));
        const Asset<Picture> picture = Assets::load<Picture>(path);
        ASSERT_TRUE(picture) << roots[i];
        EXPECT_EQ(std::pair(picture->width(), picture->height()), std::pair(300, 20)) << roots[i];
    }
}

// Worked volumes: the box is 2 x 3 x 4 = 24. The loft's diamond section has area 2, so 3 x 2 = 6
// for the straight half and 2 x 3 / 3 = 2 for the point. The L-shaped plate is 5 x 2 = 10. The
// four-sided lathe is a pyramid on a square of area 2, so 2 x 3 / 3 = 2, and the limb is 2 x 5 =
// 10.
TEST_F(RenderTest, HullPartsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    // The signed volume of the triangles is the solid's only if none is missing or turned over.
    const std::pair<std::string, float> cases[] = {
        {R"("box": [2, 3, 4])", 24},
        {R"("loft": [[3, 2, 2], [0, 2, 2], [-3, 0, 0]], "profile": "Diamond")", 8},
        {R"("plate": [[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [0, 1]], "thickness": 2)", 10},
        {R"("lathe": [[0, 3], [1, 0]], "sides": 4)", 2},
        {R"("limb": [[0, 0, 0, 1], [0, 5, 0, 1]], "sides": 4)", 10}};
    int number = 0;
    for (const auto& [shape, expected] : cases) {
        const std::string path = "Solid" + std::to_string(++number);
        writeAsset(
            path + ".mesh.json",
            R"({"parts": [{"paint": "#ffffff", "at": [9, 2, 1], "turn": [10, 20, 30], "mirror": true, )" +
                shape + "}]}");
        const Asset<Mesh> mesh = Assets::load<Mesh>(path);
        ASSERT_TRUE(mesh) << shape;
        float volume = 0;
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            const auto corner = [&](int which) { return mesh->vertices[mesh->indices[i + which]].position; };
            // Adds the signed volume of the tetrahedron between the triangle and the origin. Over
            // a closed surface the parts outside the solid cancel, so the part's shift and turn do
            // not alter the sum.
            volume += dot(corner(0), cross(corner(1), corner(2))) / 6;
        }
        // The part and its mirror image count together. Had the image kept the winding of the
        // original, its volume would be negative and the sum would come to about 0.
        EXPECT_NEAR(volume, 2 * expected, 0.01f) << shape;
    }
}

TEST_F(RenderTest, CopiesShareADrawCallAndWhatIsUnseenIsLeftOut) {
    const Handle<Node> cube = spawnJson(R"({"MeshRenderer": {"mesh": "Look/Meshes/Cube"}})");
    // A colour of its own does not split the draw call; it travels with the instance.
    cube->clone()->get<MeshRenderer>()->material.color = colors::red;
    // Past the right edge, which is at 2000 for this depth. The next copy lies 100 behind the
    // camera, the one after is inactive, and the last belongs to another world, so just the cube
    // and its red copy remain.
    cube->clone()->setPosition({2100, 0, 0});
    cube->clone()->setPosition({0, 0, -1100});
    cube->clone()->setActive(false);
    cube->clone(spawnJson(R"({"Diorama": {}})"));
    ASSERT_EQ(seenBy(*camera).meshes.size(), 1u);
    EXPECT_EQ(seenBy(*camera).meshes[0].instances.size(), 2u);

    camera->layers = LayerMask::of(1);
    EXPECT_TRUE(seenBy(*camera).meshes.empty());
}

TEST_F(RenderTest, VisibilityIsReportedOnChangeWithoutAWindow) {
    const Handle<Node> node =
        spawnJson(R"({"MeshRenderer": {"mesh": "Look/Meshes/Cube"}, "VisibilityLog": {}})");
    // The edge is crossed between 1900 and 2100, and again on the way back to 0. The steps to 1900
    // and to 5000 change nothing and must stay unreported.
    for (const float x : {0.0f, 1900.0f, 2100.0f, 5000.0f, 0.0f}) {
        node->setPosition({x, 0, 0});
        runFrames(2);
    }
    EXPECT_THAT(node->get<VisibilityLog>()->changes, ElementsAre(true, false, true));
}

TEST_F(RenderTest, TrailsAndParticlesAreRightAfterUndrawnFrames) {
    const char* wakes[] = {
        R"("TrailRenderer": {"time": 1, "style": "Plain"})",
        R"("ParticleSystem": {"size": 1, "emitters": [{"rate": 100, "life": 1, "leftBehind": true}]})"};
    for (const std::string wake : wakes) {
        const Handle<Node> node = spawnJson(R"({"Glide": {"velocity": [300, 0, 0]}, )" + wake + "}");
        runSeconds(3);
        // The extremes are returned as copies, so they stay valid when the list is collected again
        // below.
        const auto [tail, head] =
            std::ranges::minmax(spriteCorners(), {}, [](auto& corner) { return corner.position.x; });
        // Three seconds at 300 a second lead to 900, and a wake that lasts one second reaches back
        // to 600. No draw list was collected in between, so the wake cannot depend on being drawn.
        EXPECT_NEAR(head.position.x, 900, 40) << wake;
        EXPECT_NEAR(tail.position.x, 600, 40) << wake;

        node->setActive(false);  // as a pool does: the old path must not come back
        node->setActive(true);
        runFrames(2);
        for (const SpriteVertex& corner : spriteCorners()) EXPECT_LT(corner.position.x, 100) << wake;
        // Takes this wake out of the draw list before the next kind is measured.
        node->setActive(false);
    }
}

TEST_F(RenderTest, ParticlesStopClearAndPlayAgainWithoutUsingTheGamesNumbers) {
    Random::seed(5);
    // Notes the first number that this seed gives. The generator is then seeded alike, so the last
    // line of the test gets the same number only if the particles drew none from it.
    const float expected = Random::range(0.0f, 1.0f);
    Random::seed(5);
    const Handle<ParticleSystem> root = spawnJson(R"({"ParticleSystem": {}, "children": {
            "Smoke": {"ParticleSystem": {"emitters": [{"rate": 10, "life": 1, "travel": [0, 1]}]}}}})")
                                            ->get<ParticleSystem>();
    runSeconds(2);
    // Only the child emits, so this and the calls below must reach down from the root. At 10 a
    // second and a life of 1, about 10 particles are alive; half a second without new ones leaves
    // about 5.
    root->stop();
    runSeconds(0.5f);
    EXPECT_NEAR(spriteCorners().size() / 4, 5, 1);
    root->clear();
    EXPECT_TRUE(spriteCorners().empty());
    root->play();
    runSeconds(0.25f);
    // A quarter of a second at 10 a second spans the emissions at 0, 0.1 and 0.2.
    EXPECT_EQ(spriteCorners().size() / 4, 3u);
    EXPECT_EQ(Random::range(0.0f, 1.0f), expected);
}

TEST_F(RenderTest, VideoRunsApartFromTheWorldAndOnlyWhileItsPlayerIsShown) {
    writeAsset("Clip.json", R"({"VideoScript": {"length": 1}, "children": {
        "Eye": {"position": [0, 0, -100], "Camera": {}}, "Actor": {"Glow": {}}}})");
    const Handle<VideoPlayer> player = spawnJson(R"({"VideoPlayer": {"clip": "Clip"}})")->get<VideoPlayer>();
    const Handle<Node> firstActor = Scene::findNode("Actor");
    // The clip's nodes can be found by name, yet its camera does not become the main one, and its
    // glow is seen by the clip's own camera alone.
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_TRUE(spriteCorners().empty());
    EXPECT_EQ(seenBy(*Scene::findNode("Eye")->get<Camera>()).sprites.vertices().size(), 4u);

    runSeconds(1.1f);
    // The clip is 1 second long, so it has started over by now, with new nodes in place of the
    // old.
    EXPECT_FALSE(firstActor);
    EXPECT_TRUE(Scene::findNode("Actor"));
    player->node().setActive(false);
    EXPECT_FALSE(Scene::findNode("Actor"));
    player->loop = false;
    player->node().setActive(true);
    EXPECT_TRUE(player->texture());
    runSeconds(1.1f);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(RenderTest, ScreenAndRenderTextureShowTheSameSideUp) {
    // A red cube in the top right quarter, with a blue one hidden behind it.
    spawnJson(R"({"position": [1000, 500, 0], "scale": 300,
        "MeshRenderer": {"mesh": "Look/Meshes/Cube", "material": {"color": "#ff0000", "shading": "Unlit"}},
        "children": {"Inside": {"scale": 0.8,
            "MeshRenderer": {"mesh": "Look/Meshes/Cube", "material": {"color": "#0000ff", "shading": "Unlit"}}}}})");
    const auto expectRedOnlyAtTopRight = [](const Pixels& pixels) {
        // Four bytes a pixel with red first, and rows counted from the top. The cube at screen
        // height 75 from the bottom is therefore looked for at row 25, and row 75 must stay dark.
        const auto redAt = [&](int x, int y) { return pixels.bytes[(y * pixels.width + x) * 4]; };
        // The blue cube has no red in it, so this also fails if the hidden cube is drawn over the
        // front one.
        EXPECT_GT(redAt(150, 25), 200);
        EXPECT_LT(redAt(150, 75), 20);
        EXPECT_LT(redAt(50, 25), 20);
    };
    expectRedOnlyAtTopRight(Window::offscreen().capture());
    camera->target = std::make_shared<Texture>(200, 100);
    expectRedOnlyAtTopRight(Window::offscreen().capture(*camera));
}

TEST_F(RenderTest, BloomSpillsOnlyFromWhatIsBright) {
    // Squares of about 16 pixels, 50 to the left and to the right of the middle.
    for (const char* cube : {R"([-1000, 0, 0], "MeshRenderer": {"material": {"color": "#ff0000")",
                             R"([1000, 0, 0], "MeshRenderer": {"material": {"color": "#600000")"}) {
        spawnJson(R"({"scale": [320, 320, 1], "position": )" + std::string(cube) +
                  R"(, "shading": "Unlit"}, "mesh": "Look/Meshes/Cube"}})");
    }
    // The same scene is captured without and with bloom, so that the difference is the spill
    // alone.
    const Pixels plain = Window::offscreen().capture();
    Display::bloom = true;
    const Pixels bloomed = Window::offscreen().capture();
    const auto gainAt = [&](int x) {
        const int red = (50 * plain.width + x) * 4;
        return bloomed.bytes[red] - plain.bytes[red];
    };
    // The left square ends near x = 58, so 59 lies just beyond its edge, as 159 does for the dim
    // square on the right. 100 is the middle, out of reach of both.
    EXPECT_GT(gainAt(59), 30);
    EXPECT_EQ(gainAt(100), 0);
    EXPECT_EQ(gainAt(159), 0);
}

}  // namespace
}  // namespace starwake
