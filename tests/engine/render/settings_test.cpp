// Quality levels, screen and frame pacing, cameras, depth of field, meshes and the listener.
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/post_process.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "render_fixture.h"

using namespace engine;
using rendertest::RenderFixture;

TEST_F(RenderFixture, QualityLevelsOneToFourAreTheFourPlayerChoices) {
    auto& q = eng.service<QualitySettings>();
    const std::pair<int, const char*> levels[] = {{1, "low"}, {2, "medium"}, {3, "high"}, {4, "ultra"}};
    for (auto [index, name] : levels) {
        q.setQualityLevel(index, true);
        EXPECT_EQ(q.qualityLevel(), index);
        EXPECT_EQ(q.qualityLevelName(), name);
    }
    // Only the four loop calls have happened so far; the out-of-range ones come after this check.
    EXPECT_EQ(q.setQualityLevelCalls(), 4);
    // Levels past the top clamp to the highest: 9 becomes 4. The second argument is remembered and
    // read back by lastApplyExpensiveChanges().
    q.setQualityLevel(9, false);
    EXPECT_EQ(q.qualityLevel(), 4);
    EXPECT_FALSE(q.lastApplyExpensiveChanges());
    // Negative levels clamp to 0, which lies below the four levels offered to players.
    q.setQualityLevel(-2);
    EXPECT_EQ(q.qualityLevel(), 0);
}

TEST_F(RenderFixture, DisplayRefreshOfZeroCountsAsSixtyAndRenderResolutionFollowsUntilSet) {
    auto& s = eng.service<Screen>();
    EXPECT_EQ(s.currentResolution(), (Resolution{1920, 1080, 60}));
    struct Case { Resolution reported, expect; };
    // A refresh rate of zero or less is replaced by 60; the size and positive rates pass through
    // untouched.
    const Case cases[] = {
        {{2340, 1080, 0}, {2340, 1080, 60}},
        {{2340, 1080, -1}, {2340, 1080, 60}},
        {{3040, 1440, 90}, {3040, 1440, 90}},
        {{2560, 1440, 120}, {2560, 1440, 120}},
    };
    for (const Case& c : cases) {
        s.setDisplayMode(c.reported);
        EXPECT_EQ(s.currentResolution(), c.expect);
        EXPECT_EQ(s.width(), c.expect.width);
    }
    EXPECT_EQ(s.currentResolution().toString(), "2560 x 1440 @ 120Hz");
    // From here the render size is pinned, so the display mode set next no longer changes width or
    // height.
    s.setResolution(2048, 1152, true);
    s.setDisplayMode({3840, 2160, 60});
    EXPECT_EQ(s.width(), 2048);
    EXPECT_EQ(s.height(), 1152);
    // Display mode changes aren't counted: five were made, against one setResolution.
    EXPECT_EQ(s.setResolutionCalls(), 1);
}

TEST_F(RenderFixture, FrameLimitOnlyWithoutVerticalSync) {
    auto& app = eng.service<Application>();
    app.targetFrameRate = 30;
    // Zero means no limit. The target of 30 is ignored while vertical sync paces the frames.
    EXPECT_EQ(app.frameLimitSeconds(), 0.0f);  // vertical sync on by default
    app.vSyncCount = 0;
    // The limit is the time one frame should take: 1 / 30, about 0.033 s.
    EXPECT_FLOAT_EQ(app.frameLimitSeconds(), 1.0f / 30);
    // A negative target also means no limit, even with vertical sync off.
    app.targetFrameRate = -1;
    EXPECT_EQ(app.frameLimitSeconds(), 0.0f);
}

TEST_F(RenderFixture, MainCameraIsTheTaggedActiveOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* side = eng.createObject("side")->addComponent<Camera>();
    side->depth = 2;
    // A camera without the MainCamera tag isn't picked, even when it is the only one.
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* mainObj = eng.createObject("ZylCamera");
    mainObj->tag = "MainCamera";
    auto* mainCam = mainObj->addComponent<Camera>();
    EXPECT_EQ(Camera::main(), mainCam);
    // side was created first and still comes second, so creation order doesn't decide the list;
    // side has depth 2.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{mainCam, side}));
    eng.service<Screen>().setResolution(2340, 1080, true);
    // Aspect follows the render resolution: 2340 / 1080 = 2.1667.
    EXPECT_NEAR(mainCam->aspect(), 2.1667f, 1e-3f);
    mainObj->setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderFixture, DepthOfFieldSwitchIsIdempotent) {
    auto* volume = eng.createObject("PostProcess")->addComponent<PostProcessVolume>();
    EXPECT_EQ(volume->profile, nullptr);
    volume->profile = std::make_shared<PostProcessProfile>();
    EXPECT_EQ(volume->profile->tryGetSettings<DepthOfField>(), nullptr);
    DepthOfField& dof = volume->profile->addSettings<DepthOfField>();
    EXPECT_EQ(&volume->profile->addSettings<DepthOfField>(), &dof);  // at most one of a kind
    // Each state is set twice to show that repeating it changes nothing. Writing through the
    // lookup and reading through dof also proves both reach one object.
    for (bool on : {true, true, false, false}) {
        volume->profile->tryGetSettings<DepthOfField>()->active = on;
        EXPECT_EQ(dof.active, on);
    }
}

TEST(MeshModel, BoundsAndValidity) {
    Mesh m;
    // A mesh with no vertices has default bounds and still counts as valid.
    EXPECT_EQ(m.bounds(), Bounds{});
    EXPECT_TRUE(m.valid());
    m.vertices = {{-1, 0, 2}, {3, 4, 2}, {1, -2, 6}};
    m.indices = {0, 1, 2};
    // The corners are the smallest and largest value per axis: (-1, -2, 2) and (3, 4, 6). Their
    // midpoint is (1, 1, 4) and their difference (4, 6, 4).
    Bounds b = m.bounds();
    EXPECT_EQ(b.center, (Vector3{1, 1, 4}));
    EXPECT_EQ(b.size(), (Vector3{4, 6, 4}));
    EXPECT_TRUE(m.valid());
    m.indices = {0, 1, 3};
    EXPECT_FALSE(m.valid());  // index past the vertices
    m.indices = {0, 1};
    EXPECT_FALSE(m.valid());  // not whole triangles
    // Whole triangles again, so the normals are the only reason left for the mesh to be invalid:
    // one normal for three vertices.
    m.indices = {0, 1, 2};
    m.normals = {{0, 1, 0}};
    EXPECT_FALSE(m.valid());  // normals for some vertices only
}

TEST_F(RenderFixture, ListenerVolumeClampsAndPauseSilencesSources) {
    auto& listener = eng.service<AudioListener>();
    // Volume is held between 0 and 1. The last pair leaves the listener at 1, which the source's
    // effective volume below relies on.
    const std::pair<float, float> volumes[] = {{0.3f, 0.3f}, {-1, 0}, {2, 1}};
    for (auto [set, expect] : volumes) {
        listener.setVolume(set);
        EXPECT_FLOAT_EQ(listener.volume(), expect);
    }
    auto* engineSound = eng.createObject("car")->addComponent<AudioSource>();
    engineSound->volume = 0.5f;
    engineSound->play();
    EXPECT_FLOAT_EQ(engineSound->effectiveVolume(), 0.5f);
    listener.setPaused(true);
    // Pausing the listener mutes the source without stopping it: effective volume drops to 0 while
    // isPlaying() stays true.
    EXPECT_FALSE(engineSound->audible());
    EXPECT_EQ(engineSound->effectiveVolume(), 0.0f);
    EXPECT_TRUE(engineSound->isPlaying());
}

TEST_F(RenderFixture, MeshFilterHoldsCodeBuiltAndStoreOwnedMeshes) {
    auto* filter = eng.createObject("wheel")->addComponent<MeshFilter>();
    EXPECT_EQ(filter->mesh, nullptr);
    auto stored = std::make_shared<Mesh>();
    eng.resources().addAsset("wheels/rim_a", stored);
    filter->setStoreMesh(eng.resources().load<Mesh>("wheels/rim_a"));
    EXPECT_EQ(filter->mesh.get(), stored.get());
    EXPECT_EQ(stored.use_count(), 2);  // the store and this test; the filter does not own it
    // A weak pointer watches the mesh without owning it, so it shows when the last owner lets go.
    std::weak_ptr<Mesh> built;
    {
        auto road = std::make_shared<Mesh>();
        built = road;
        filter->mesh = road;
    }
    EXPECT_FALSE(built.expired());  // the filter keeps a code-built mesh alive
    // Setting a store mesh, even null, also gives up the code-built one. The local pointer is
    // already gone, so the filter was its last owner.
    filter->setStoreMesh(nullptr);
    EXPECT_TRUE(built.expired());
}
