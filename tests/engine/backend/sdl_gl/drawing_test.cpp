// What the window shows: the scene through its camera with the world's handedness, materials
// (plain, car paint, brake-light emission), the quality levels, the render resolution, the
// depth-of-field blur of the scene alone, and the interface on top.
#include <filesystem>

#include <stb/stb_image.h>

#include "engine/render/post_process.h"
#include "engine/render/quality_settings.h"
#include "engine/render/road_marks.h"
#include "engine/render/screen.h"
#include "test_scene.h"
#include "support/temp_dir.h"
#include "support/window_fixture.h"

using namespace engine;

namespace wintest {

namespace {

// A lit ground with a red car-paint box in the middle, a green box to the world's +x side, and a
// blue panel with a label in the bottom-left corner of the canvas.
struct DrawingTest : SceneWindowTest {
    MeshRenderer* box = nullptr;
    MeshRenderer* lamp = nullptr;
    GameObject* canvas = nullptr;
    void SetUp() override {
        const bool open = openScene([this](Scene& s) {
            addCamera(s, {0, 2, -6}, {18.43f, 0, 0});
            addSun(s, {50, 30, 0});
            addMesh(s, "ground", planeMesh(60), plainMaterial({0.45f, 0.47f, 0.42f, 1}), {0, -1, 0});
            box = addMesh(s, "box", boxMesh({2, 2, 2}), paintMaterial({0.8f, 0.1f, 0.1f, 1}, 2.5f, 1.2f, 0.8f), {0, 0, 0});
            addMesh(s, "right_box", boxMesh({1, 1, 1}), plainMaterial({0.1f, 0.7f, 0.1f, 1}), {3, 0, 0});
            lamp = addMesh(s, "lamp", boxMesh({0.6f, 0.3f, 0.1f}), plainMaterial({0.35f, 0.02f, 0.02f, 1}), {-2.2f, 0.6f, -1.2f});
            canvas = addCanvas(s);
            auto* panel = addWidget(*canvas, "panel", 0, 0, 420, 210)->addComponent<Image>();
            panel->color = {0.1f, 0.2f, 0.9f, 1};
            auto* label = addWidget(*canvas, "label", 0, 0, 420, 210)->addComponent<Label>();
            label->text = "PANEL";
            label->fontSize = 60;
            label->alignment = TextAlignment::MiddleCenter;
        });
        if (!open) return;
        frames(2);
    }
};

bool reddish(const Rgb& c) { return c.r > c.g + 40 && c.r > c.b + 40; }
bool greenish(const Rgb& c) { return c.g > c.r + 30 && c.g > c.b + 30; }

}  // namespace

TEST_F(DrawingTest, SceneAndInterfaceAreDrawnWhereTheyBelong) {
    EXPECT_GT(distinctColours(), 20) << "not a blank picture";
    EXPECT_TRUE(reddish(pixel(320, 180))) << "the painted box fills the middle of the view";
    // The world's +x is on the right of a camera looking along +z.
    bool rightHasGreen = false, leftHasGreen = false;
    for (int x = 0; x < kWidth; x += 4)
        for (int y = 120; y < 240; y += 4) {
            if (!greenish(pixel(x, y))) continue;
            (x > kWidth / 2 ? rightHasGreen : leftHasGreen) = true;
        }
    EXPECT_TRUE(rightHasGreen);
    EXPECT_FALSE(leftHasGreen);
    // The panel covers the bottom-left 140 x 70 pixels (a third of its canvas size).
    Rgb p = pixel(10, kHeight - 10);
    EXPECT_GT(p.b, 180);
    EXPECT_LT(p.r, 60);
    // Its label writes light pixels in the middle of the panel.
    int light = 0;
    for (int x = 20; x < 120; ++x)
        for (int y = kHeight - 50; y < kHeight - 20; ++y)
            if (pixel(x, y).r > 200 && pixel(x, y).g > 200) ++light;
    EXPECT_GT(light, 40);
}

TEST_F(DrawingTest, PaintColourAndHighlightShowOnTheCar) {
    auto& paint = *box->materials()[0];
    paint.setColor("Color_C2BC5332", {0.1f, 0.15f, 0.85f, 1});
    frames(1);
    Rgb c = pixel(320, 180);
    EXPECT_GT(c.b, c.r + 40) << "the new paint is blue";
    const auto glossy = picture();
    paint.setFloat("Vector1_6F644E96", 0.1f);  // smoothness
    paint.setFloat("Vector1_D750DA70", 0.6f);  // power
    frames(1);
    EXPECT_GT(difference(glossy, picture(), 200, 100, 240, 140), 0.5) << "smoothness and power shape the look";
}

TEST_F(DrawingTest, BrakeLightGlowsOnlyWithItsKeyword) {
    auto& m = *lamp->materials()[0];
    m.setColor("_EmissionColor", {1, 1, 1, 1});
    frames(1);
    const auto dark = picture();
    m.enableKeyword("_EMISSION");
    frames(1);
    const auto lit = picture();
    // The lamp sits left of the box; compare the brightness of its area.
    auto brightness = [](const std::vector<unsigned char>& p) {
        long sum = 0;
        for (int y = 120; y < 200; ++y)
            for (int x = 40; x < 240; ++x) sum += p[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4];
        return sum;
    };
    EXPECT_GT(brightness(lit), brightness(dark) + 2000);
}

TEST_F(DrawingTest, PaintKeepsItsHueUnderADeepBlueSky) {
    // The face the camera sees is turned away from the sun: lit by the sky alone, a metallic red
    // under a saturated blue sky must stay a clear red, neither dark brown nor purple.
    Camera::main()->backgroundColor = {0.05f, 0.2f, 0.9f, 1};
    auto& paint = *box->materials()[0];
    paint.setFloat("Vector1_D750DA70", 3.5f);  // power: strongly metallic
    frames(1);
    for (int x : {300, 320, 340}) {
        const Rgb c = pixel(x, 180);
        EXPECT_GT(c.r, 120) << "at x " << x << ": " << c.r << " " << c.g << " " << c.b;
        EXPECT_GT(c.r, 2 * c.b) << "at x " << x;
        EXPECT_GT(c.r, 2 * c.g) << "at x " << x;
    }
}

TEST_F(DrawingTest, RoadMarkingsShowOnlyWithTheirKeyword) {
    // A 10 m wide strip on the ground running away from the camera, with its marking coordinates.
    auto strip = std::make_shared<Mesh>();
    for (float z : {-2.0f, 60.0f})
        for (float x : {-5.0f, 0.0f, 5.0f}) {
            strip->vertices.push_back({x, 0, z});
            strip->normals.push_back({0, 1, 0});
            strip->uvs.push_back(roadMark(x, 5, z));
        }
    strip->indices = {0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5};
    std::shared_ptr<Material> road = plainMaterial({0.22f, 0.22f, 0.24f, 1});
    MeshRenderer* r = nullptr;
    loadScene([&](Scene& s) {
        addCamera(s, {0, 2, -6}, {10, 0, 0});
        addSun(s, {50, 30, 0});
        r = addMesh(s, "road", strip, road, {0, 0.0f, 0});
    });
    frames(2);
    const auto plain = picture();
    road->enableKeyword(kRoadMarkingsKeyword);
    frames(1);
    const auto marked = picture();
    // The edge lines near the camera's feet and the centre dashes: light pixels on the road.
    auto light = [](const std::vector<unsigned char>& p) {
        int n = 0;
        for (std::size_t i = 0; i + 3 < p.size(); i += 4)
            if (p[i] > 150 && p[i + 1] > 150 && p[i + 2] > 140) ++n;
        return n;
    };
    EXPECT_EQ(light(plain), 0);
    EXPECT_GT(light(marked), 300);
    ASSERT_NE(r, nullptr);
}

TEST_F(DrawingTest, DepthOfFieldBlursTheSceneButNotTheInterface) {
    GameObject* v = engine_->createObject("volume");
    auto* volume = v->addComponent<PostProcessVolume>();
    volume->profile = std::make_shared<PostProcessProfile>();
    auto& dof = volume->profile->addSettings<DepthOfField>();
    dof.active = false;
    frames(1);
    const auto sharp = picture();
    EXPECT_FALSE(window_->report().blurred);
    dof.active = true;
    frames(1);
    const auto blurred = picture();
    EXPECT_TRUE(window_->report().blurred);
    // The edges of the box and the ground in the upper half soften.
    EXPECT_GT(difference(sharp, blurred, 200, 60, 240, 200), 1.0);
    EXPECT_LT(sharpness(blurred, 200, 60, 240, 200), sharpness(sharp, 200, 60, 240, 200) * 0.6);
    // The panel and its text stay exactly as they were.
    EXPECT_EQ(difference(sharp, blurred, 0, kHeight - 68, 138, 68), 0.0);
}

TEST_F(DrawingTest, EachQualityLevelLooksDifferent) {
    std::vector<std::vector<unsigned char>> shots;
    for (int level = 1; level <= 4; ++level) {
        engine_->service<QualitySettings>().setQualityLevel(level);
        frames(2);
        shots.push_back(picture());
    }
    for (std::size_t i = 0; i + 1 < shots.size(); ++i) {
        int changed = 0;
        for (std::size_t k = 0; k + 3 < shots[i].size(); k += 4)
            for (int c = 0; c < 3; ++c)
                if (std::abs(shots[i][k + static_cast<std::size_t>(c)] - shots[i + 1][k + static_cast<std::size_t>(c)]) > 12) {
                    ++changed;
                    break;
                }
        EXPECT_GT(changed, 150) << "level " << i + 1 << " and " << i + 2 << " look the same";
    }
}

TEST_F(DrawingTest, RenderResolutionIsScaledIntoTheWindow) {
    engine_->service<Screen>().setResolution(kWidth / 2, kHeight / 2, false);
    frames(1);
    EXPECT_EQ(window_->report().renderWidth, kWidth / 2);
    EXPECT_TRUE(reddish(pixel(320, 180))) << "the half-size picture still fills the window";
    EXPECT_GT(pixel(10, kHeight - 10).b, 180) << "the interface keeps its place";
    // A 4:3 render resolution shows with black bars at the sides.
    engine_->service<Screen>().setResolution(480, 360, false);
    frames(1);
    Rgb bar = pixel(20, 180);
    EXPECT_EQ(bar.r + bar.g + bar.b, 0);
    EXPECT_TRUE(reddish(pixel(320, 180)));
}

TEST_F(DrawingTest, AnObjectDestroyedThisFrameIsNoLongerDrawn) {
    ASSERT_TRUE(reddish(pixel(320, 180)));
    // Destroyed in the frame's own update, as a page destroys the car preview it replaces: the
    // object goes only at the end of the frame, but that frame already shows it gone.
    struct Destroyer : Component {
        Ref<GameObject> target;
        void update() override {
            if (target) Engine::current().destroy(target.get());
        }
    };
    Destroyer* d = engine_->find("right_box")->addComponent<Destroyer>();
    d->target = &box->gameObject();
    frames(1);
    EXPECT_FALSE(reddish(pixel(320, 180))) << "the box is not in the frame of its destruction";
}

TEST_F(DrawingTest, ScreenshotIsAPngOfTheShownFrame) {
    const testing_support::TempDir tmp("slipangle-shot");
    const std::filesystem::path path = tmp / "shot.png";
    window_->requestScreenshot(path.string());
    EXPECT_TRUE(window_->pendingScreenshots());
    frames(1);
    EXPECT_FALSE(window_->pendingScreenshots());
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    // The saved picture is the shown one.
    const auto shown = picture();
    long same = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) same += data[i] == shown[i];
    EXPECT_EQ(same, static_cast<long>(shown.size()));
    stbi_image_free(data);

    window_->requestScreenshot("/nonexistent-folder/shot.png");
    frames(1);
    ASSERT_EQ(window_->failedScreenshots().size(), 1u);
}

}  // namespace wintest
