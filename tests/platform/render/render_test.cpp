#include "base/errors.h"
#include "platform/host/offscreen_host.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/world_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace Kestrava::Engine {
namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};

/// A square of one metre that faces the camera, in the scenery shader's tinted channel.
Mesh Square() {
    Mesh mesh{.parts = {{.indices = {0, 1, 2, 0, 2, 3}}}};
    for (const Vec2 corner : {Vec2{-1, 1}, {1, 1}, {1, -1}, {-1, -1}})
        mesh.vertices.push_back({.position = {corner / 2.0f, 0}, .normal = -WorldForward, .channel = 1});
    return mesh;
}

/// The square, with its top edge on the bone "Tip", its bottom edge half on "Root" and half on "Tip".
SkinnedModel BendingSquare() {
    const BoneWeights tip{{1}, {1}};
    const BoneWeights shared{{0, 1}, {0.5f, 0.5f}};
    const SkinnedMesh mesh{Square(), {tip, tip, shared, shared}};
    return {{{"Root", {0, 0, 0}}, {"Tip", {0, 0.5f, 0}}}, {mesh, mesh, mesh}};
}

/// 200 x 100 pixels at 25 to the metre, centred on the origin.
struct Drawing : testing::Test {
    OffscreenHost host{{200, 100}};
    Scene& scene = host.GetScene();
    Camera& camera = scene.CreateObject("Camera").AddComponent<Camera>();

    Drawing() { camera.orthographicSize = 2; }

    MeshRenderer& AddRedSquare() {
        const Material material{"scenery", {{"_BaseMap", Texture{}}, {"_BaseColor", Color{1, 0, 0, 1}}}};
        return scene.CreateObject("Square").AddComponent<MeshRenderer>(std::make_shared<Mesh>(Square()), material);
    }

    Pixel PixelAt(Vec3 point) {
        const PixelSize onScreen = camera.WorldToScreenPoint(point);
        return host.Capture().At(onScreen.x, 99 - onScreen.y);
    }

    bool ShowsAnything() {
        return std::ranges::any_of(host.Capture().pixels, [](Pixel pixel) { return pixel != Black; });
    }
};

TEST_F(Drawing, ViewportConversionsUndoEachOtherOnAPitchedCamera) {
    camera.GetTransform().SetRotation(FromEuler({15, 0, 0}));
    camera.GetTransform().SetPosition({1, 2, -8});
    const Vec3 point{5, 1, 0.5f};
    const Vec3 inViewport = camera.WorldToViewportPoint(point);
    EXPECT_FLOAT_EQ(inViewport.x, 1);
    EXPECT_LT(glm::distance(camera.ViewportToWorldPoint(inViewport), point), 1e-4f);
}

TEST_F(Drawing, SceneryStaysInPlaceAsTheCameraPansWithinAndBeyondTheBackdrop) {
    AddRedSquare();
    for (const Vec2 pan : {Vec2{0, 0}, {1.01f, 0.2f}, {-3.3f, -1.2f}}) {
        camera.GetTransform().SetPosition({pan, -5});
        EXPECT_EQ(PixelAt({0.42f, 0.42f, 0}), Red) << pan.x;
        EXPECT_EQ(PixelAt({0.58f, 0.42f, 0}), Black) << pan.x;
        EXPECT_EQ(PixelAt({0.42f, 0.58f, 0}), Black) << pan.x;
    }
}

TEST_F(Drawing, SceneryStaysInPlaceWhileTheCameraZoomsFromFrameToFrame) {
    AddRedSquare();
    host.Capture();
    // Zooming out, then in again, then standing still: one picture a frame, as the game draws.
    for (const float size : {2.1f, 2.3f, 2.45f, 2.2f, 1.8f, 1.8f}) {
        camera.orthographicSize = size;
        host.Step();
        const Image picture = host.Capture();
        const auto at = [&](Vec2 point) {
            const PixelSize onScreen = camera.WorldToScreenPoint({point, 0});
            return picture.At(onScreen.x, 99 - onScreen.y);
        };
        EXPECT_EQ(at({0.4f, 0.4f}), Red) << size;
        EXPECT_EQ(at({-0.4f, -0.4f}), Red) << size;
        EXPECT_EQ(at({0.6f, 0.4f}), Black) << size;
        EXPECT_EQ(at({-0.4f, -0.6f}), Black) << size;
    }
}

/// A grid of small red squares after the camera zooms from 2 to 2.3, drawn as the game draws, a frame at a time, or
/// only at the end, which paints the backdrop at once.
Image SquaresAfterAZoom(bool drawEveryFrame) {
    OffscreenHost host{{200, 100}};
    Camera& camera = host.GetScene().CreateObject("Camera").AddComponent<Camera>();
    const Material material{"scenery", {{"_BaseMap", Texture{}}, {"_BaseColor", Color{1, 0, 0, 1}}}};
    const auto square = std::make_shared<Mesh>(Square());
    for (int column = -6; column <= 6; ++column) {
        for (int row = -3; row <= 3; ++row) {
            GameObject& object = host.GetScene().CreateObject("Square");
            object.GetTransform().SetPosition({column * 0.6f, row * 0.55f, 0});
            object.GetTransform().SetLocalScale(Vec3(0.3f));
            object.AddComponent<MeshRenderer>(square, material);
        }
    }
    for (const float size : {2.0f, 2.1f, 2.2f, 2.3f}) {
        camera.orthographicSize = size;
        host.Step();
        if (drawEveryFrame)
            host.Draw();
    }
    for (int frame = 0; frame < 60; ++frame) {
        host.Step();
        if (drawEveryFrame)
            host.Draw();
    }
    return host.Capture();
}

TEST(Backdrop, ThePictureThatAZoomLeavesBehindIsPaintedOverFramesAsItWouldBeAtOnce) {
    EXPECT_EQ(SquaresAfterAZoom(true).pixels, SquaresAfterAZoom(false).pixels);
}

// In the game's frames, new scenery is painted a band at a time while the old picture still shows, so that no frame
// pays for all of it.
TEST_F(Drawing, NewSceneryShowsOnceItsPictureIsDoneAndAsIfPaintedAtOnce) {
    MeshRenderer& square = AddRedSquare();
    square.GetTransform().SetLocalScale(Vec3(3));
    const auto next = [&] {
        host.Step();
        return PixelAt({});
    };
    next();
    square.overrides.Set("_BaseColor", Color{0, 1, 0, 1});
    int framesToShow = 0;
    while (next() == Red && framesToShow < 100)
        ++framesToShow;
    EXPECT_GT(framesToShow, 1);
    EXPECT_LT(framesToShow, 20);
    EXPECT_EQ(PixelAt({}), Green);
    const Image drawnOverFrames = host.Capture();
    square.overrides.Set("_BaseColor", Color{0, 0, 1, 1});
    PixelAt({});
    square.overrides.Set("_BaseColor", Color{0, 1, 0, 1});
    EXPECT_EQ(host.Capture().pixels, drawnOverFrames.pixels);
}

TEST_F(Drawing, TheBackdropShowsEveryChangeToTheScenery) {
    MeshRenderer& square = AddRedSquare();
    EXPECT_EQ(PixelAt({}), Red);
    square.overrides.Set("_BaseColor", Color{0, 1, 0, 1});
    EXPECT_EQ(PixelAt({}), Green);
    square.GetTransform().SetPosition({0, 1, 0});
    EXPECT_EQ(PixelAt({}), Black);
    square.GetObject().SetActive(false);
    EXPECT_FALSE(ShowsAnything());
}

TEST_F(Drawing, TheVisibleRectangleCutsThePictureWithoutMovingIt) {
    AddRedSquare();
    camera.visibleRect = Rect{100, 30, 500, 40};
    EXPECT_EQ(PixelAt({0.3f, 0, 0}), Red);
    EXPECT_EQ(PixelAt({-0.3f, 0, 0}), Black);
    EXPECT_EQ(PixelAt({0.6f, 0, 0}), Black);
    camera.visibleRect = Rect{};
    EXPECT_FALSE(ShowsAnything());
}

TEST_F(Drawing, TextIsCentredOnItsObjectAndFades) {
    auto& label = scene.CreateObject("Label").AddComponent<WorldText>();
    label.GetTransform().SetPosition({2, 1, 0});
    label.text = "Н";
    label.fontSize = 40;
    label.color = {1, 0, 0, 1};
    EXPECT_EQ(PixelAt({2, 1, 0}), Red);
    label.color.a = 0;
    EXPECT_FALSE(ShowsAnything());
}

TEST_F(Drawing, ParticlesLiveOnGameTime) {
    const ParticleTemplate& effect = ParticleTemplate::Named("heavy_hit");
    scene.CreateObject("Sparks").AddComponent<ParticleSystem>(effect).Play();
    scene.GetTime().SetScale(0);
    host.Run(2 * effect.Lifetime());
    EXPECT_TRUE(ShowsAnything());
    scene.GetTime().SetScale(1);
    host.Run(effect.Lifetime() + 0.05);
    EXPECT_FALSE(ShowsAnything());
}

TEST(ParticleTemplate, BadDataIsRefusedWithItsFileAndLine) {
    const std::map<std::string, std::string> good{
        {"shape", R"("glow")"}, {"lifetime", "0.1"}, {"size", "0.3"}, {"from", R"("FFFFFF")"}, {"to", R"("FFFFFF00")"}};
    const auto burst = [&](const std::string& key, const std::string& value) {
        std::map<std::string, std::string> fields = good;
        fields[key] = value;
        std::string text = "{";
        for (const auto& [name, field] : fields)
            text += (text.size() > 1 ? ", \"" : "\"") + name + "\": " + field;
        return text + "}";
    };
    EXPECT_EQ(ParticleTemplate::Read("[\n" + burst("count", "3") + "\n]", "hit.json").bursts.at(0).count, 3);
    const std::pair<std::string, std::string> broken[] = {
        {"lifetime", "[]"},   {"lifetime", "[0.2, 0.1]"}, {"count", "1e30"}, {"count", "-1"},      {"count", "2.5"},
        {"size", R"("big")"}, {"shape", R"("cube")"},     {"from", "7"},     {"gravity", "1e999"}, {"spread", "null"},
    };
    for (const auto& [key, value] : broken) {
        const std::string text = "[\n" + burst("count", "1") + ",\n" + burst(key, value) + "\n]";
        try {
            ParticleTemplate::Read(text, "hit.json");
            ADD_FAILURE() << key << ": " << value << " was taken";
        } catch (const FormatError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("hit.json:3: ")) << error.what();
        }
    }
}

// A figure's paint is kept from frame to frame, yet a figure whose palette changes shows its new colours at once.
TEST_F(Drawing, AFigureShowsTheColoursOfItsPaletteAsItChanges) {
    const SkinnedModel model = BendingSquare();
    GameObject& root = scene.CreateObject("Root");
    root.CreateChild("Tip").GetTransform().SetLocalPosition({0, 0.5f, 0});
    auto& figure = root.AddComponent<SkinnedMeshRenderer>(
        model, root, std::vector<Material>{Material{"fighter", {{"_BaseMap", Texture{}}}}});
    // Skin painted in the skin colour alone.
    figure.overrides = {{"_SkinReferenceColor", Color{1, 1, 1, 1}},
                        {"_SkinStrength", 1.0f},
                        {"_SkinDetailMin", 1.0f},
                        {"_SkinDetailMax", 1.0f}};
    for (const Color skin : {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{1, 0, 0, 1}}) {
        figure.overrides.Set("_SkinColor", skin);
        host.Draw();
        const Pixel centre = PixelAt({0, 0, 0});
        EXPECT_EQ(centre[0] > centre[1], skin.r > skin.g) << int(centre[0]) << ", " << int(centre[1]);
    }
}

/// A red floor seen from above at a slant, with the shadow of a square figure standing on it and, in the first frame
/// if `withOther`, of another figure that then leaves: the pictures of the first and second frames. Only a figure's
/// far side from the light casts, so the figures face away from it, and from the camera.
std::pair<Image, Image> FloorShadows(bool withOther) {
    OffscreenHost host{{200, 100}};
    Scene& scene = host.GetScene();
    Camera& camera = scene.CreateObject("Camera").AddComponent<Camera>();
    camera.orthographicSize = 2;
    camera.GetTransform().SetRotation(FromEuler({40, 0, 0}));
    camera.GetTransform().SetPosition({0, 5, -6});
    const Material paint{"scenery", {{"_BaseMap", Texture{}}, {"_BaseColor", Color{1, 0, 0, 1}}}};
    auto& floor = scene.CreateObject("Floor").AddComponent<MeshRenderer>(std::make_shared<Mesh>(Square()), paint);
    floor.GetTransform().SetRotation(FromEuler({90, 0, 0}));
    floor.GetTransform().SetLocalScale(Vec3(8));
    const SkinnedModel model = BendingSquare();
    const auto addFigure = [&](float x) -> GameObject& {
        GameObject& root = scene.CreateObject("Root");
        root.GetTransform().SetPosition({x, 0.5f, 0});
        root.GetTransform().SetRotation(FromEuler({0, 180, 0}));
        root.CreateChild("Tip").GetTransform().SetLocalPosition({0, 0.5f, 0});
        root.AddComponent<SkinnedMeshRenderer>(model, root,
                                               std::vector<Material>{Material{"fighter", {{"_BaseMap", Texture{}}}}});
        return root;
    };
    addFigure(0.5f);
    GameObject* other = withOther ? &addFigure(-1.5f) : nullptr;
    Image first = host.Capture();
    if (other != nullptr)
        other->SetActive(false);
    return {std::move(first), host.Capture()};
}

// The shadow map is handed over to the floor's shader only where casters are or were, which must leave no shadow
// behind where a caster was, even as the map is aimed anew at those that stay.
TEST(ShadowMap, AFigureThatLeavesTakesItsShadowAlong) {
    const auto [bothFigures, afterOneLeft] = FloorShadows(true);
    const auto [oneFigure, oneFigureStill] = FloorShadows(false);
    EXPECT_NE(bothFigures.pixels, oneFigure.pixels);
    EXPECT_EQ(afterOneLeft.pixels, oneFigureStill.pixels);
}

TEST(SkinnedMeshRenderer, VerticesFollowTheirBonesByWeight) {
    const SkinnedModel model = SkinnedModel::FromBytes(BendingSquare().ToBytes());
    Scene scene;
    GameObject& root = scene.CreateObject("Root");
    EXPECT_THROW(SkinnedMeshRenderer(model, root, {}), MissingComponentError);

    root.CreateChild("Tip").GetTransform().SetLocalPosition({1, 0.5f, 0});
    root.GetTransform().SetLocalScale(Vec3(2));
    std::vector<PosedVertex> posed;
    root.AddComponent<SkinnedMeshRenderer>(model, root, std::vector<Material>{}).Skin(ModelDetail::Close, posed);
    EXPECT_EQ(posed.at(1).position, Vec3(3, 1, 0));
    EXPECT_EQ(posed.at(2).position, Vec3(2, -1, 0));
}

// A figure drawn skins only the vertices of the parts it shows, which must come out as skinning them all does.
TEST(SkinnedMeshRenderer, SkinningOnlyTheShownPartsLeavesTheOthersAlone) {
    SkinnedModel model = BendingSquare();
    for (SkinnedMesh& detail : model.details) {
        // Two shown parts share their vertices, and an optional one has two of its own, on either side of theirs.
        detail.mesh.vertices.push_back(detail.mesh.vertices[1]);
        detail.weights.push_back(detail.weights[2]);
        detail.mesh.parts = {{.indices = {1, 2, 3}}, {.option = "hat", .indices = {0, 4, 2}}, {.indices = {3, 2, 1}}};
    }
    Scene scene;
    GameObject& root = scene.CreateObject("Root");
    root.CreateChild("Tip").GetTransform().SetLocalPosition({1, 0.5f, 0});
    root.GetTransform().SetLocalScale(Vec3(2));
    auto& figure = root.AddComponent<SkinnedMeshRenderer>(model, root, std::vector<Material>{});
    std::vector<PosedVertex> all;
    figure.Skin(ModelDetail::Close, all);
    const PosedVertex untouched{Vec3(7), Vec3(7)};
    for (const bool wearsHat : {false, true}) {
        figure.options = wearsHat ? std::vector<std::string>{"hat"} : std::vector<std::string>{};
        std::vector<PosedVertex> shown(all.size(), untouched);
        figure.Skin(ModelDetail::Close, shown, true);
        for (std::size_t index = 0; index < all.size(); ++index) {
            const PosedVertex& expected = (index == 0 || index == 4) && !wearsHat ? untouched : all[index];
            EXPECT_EQ(shown[index].position, expected.position) << index << wearsHat;
            EXPECT_EQ(shown[index].normal, expected.normal) << index << wearsHat;
        }
    }
}

TEST(SkinnedModel, AFileCutShortIsRefused) {
    const std::string bytes = BendingSquare().ToBytes();
    for (std::size_t size = 0; size < bytes.size(); size += 7)
        EXPECT_THROW(SkinnedModel::FromBytes(bytes.substr(0, size)), FormatError) << size;
}

} // namespace
} // namespace Kestrava::Engine
