// The interface as drawn: progress rings, control tints, sliders, option selectors, labels with
// colour tags and the DejaVu glyphs, immediate-mode labels, and the advert panel of the local
// advert network with its close button.
#include "engine/backend/sdl_gl/advert_overlay.h"
#include "engine/platform/local_ad_network.h"
#include "engine/render/screen.h"
#include "engine/ui/option_selector.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/text_layout.h"
#include "test_scene.h"
#include "support/window_fixture.h"

using namespace engine;

namespace wintest {

namespace {

constexpr Color kBackdrop{0.05f, 0.05f, 0.05f, 1};

// A black canvas; widgets are added by each case. Render resolution = window, so one canvas unit
// is a third of a pixel.
struct WidgetsTest : SceneWindowTest {
    GameObject* canvas = nullptr;
    void SetUp() override {
        const bool open = openScene([this](Scene& s) {
            canvas = addCanvas(s);
            addWidget(*canvas, "backdrop", 0, 0, 1920, 1080)->addComponent<Image>()->color = kBackdrop;
        });
        if (!open) return;
    }
    // Pixel at canvas point (x, y) from the bottom-left.
    Rgb at(float x, float y) const { return pixel(static_cast<int>(x / 3), kHeight - 1 - static_cast<int>(y / 3)); }
    // Pixels brighter than the backdrop inside a canvas rectangle.
    int lit(float x, float y, float w, float h) const {
        int n = 0;
        for (int py = static_cast<int>((1080 - y - h) / 3); py < static_cast<int>((1080 - y) / 3); ++py)
            for (int px = static_cast<int>(x / 3); px < static_cast<int>((x + w) / 3); ++px) {
                Rgb c = pixel(px, py);
                if (c.r + c.g + c.b > 120) ++n;
            }
        return n;
    }
};

}  // namespace

TEST_F(WidgetsTest, RadialProgressRingGrowsClockwiseFromTheTop) {
    auto* ring = addWidget(*canvas, "ring", 660, 240, 600, 600)->addComponent<Image>();
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->color = {1, 0.6f, 0.1f, 1};
    ring->setFillAmount(0.25f);
    frames(1);
    const float cx = 960, cy = 540, r = 258;  // on the ring, between its inner and outer edge
    EXPECT_GT(at(cx + r * 0.7071f, cy + r * 0.7071f).r, 200) << "upper right quarter is filled";
    EXPECT_LT(at(cx - r * 0.7071f, cy - r * 0.7071f).r, 40) << "lower left is not";
    EXPECT_LT(at(cx, cy).r, 40) << "the middle of a ring is empty";
    ring->setFillAmount(1);
    frames(1);
    EXPECT_GT(at(cx - r * 0.7071f, cy - r * 0.7071f).r, 200);
}

TEST_F(WidgetsTest, ControlsShowPressedAndNotInteractableTints) {
    struct Case { const char* name; bool interactable; bool pressed; };
    const Case cases[] = {{"normal", true, false}, {"pressed", true, true}, {"disabled", false, false}};
    float x = 100;
    std::vector<float> xs;
    for (const Case& c : cases) {
        GameObject* g = addWidget(*canvas, c.name, x, 400, 300, 300);
        g->addComponent<Image>()->color = {1, 1, 1, 1};
        g->addComponent<Button>()->interactable = c.interactable;
        xs.push_back(x);
        x += 600;
    }
    frames(1);
    // Hold the middle one down with the mouse.
    pushMouseButton(static_cast<int>((xs[1] + 150) / 3), kHeight - static_cast<int>(550 / 3), true);
    frames(2);
    const int normal = at(xs[0] + 150, 550).g, pressed = at(xs[1] + 150, 550).g, disabled = at(xs[2] + 150, 550).g;
    EXPECT_GT(normal, 240);
    EXPECT_LT(pressed, normal - 30);
    EXPECT_GT(pressed, 150);
    EXPECT_LT(disabled, pressed) << "half transparent over the dark backdrop";
    pushMouseButton(static_cast<int>((xs[1] + 150) / 3), kHeight - static_cast<int>(550 / 3), false);
    frames(2);
    EXPECT_GT(at(xs[1] + 150, 550).g, 240) << "released: normal again";
}

TEST_F(WidgetsTest, SliderFillsUpToItsValue) {
    GameObject* g = addWidget(*canvas, "slider", 300, 500, 1200, 60);
    g->addComponent<Image>()->color = {0.3f, 0.3f, 0.3f, 1};
    auto* slider = g->addComponent<Slider>();
    slider->setValueWithoutNotify(0.5f);
    frames(1);
    Rgb filled = at(300 + 1200 * 0.3f, 530), empty = at(300 + 1200 * 0.85f, 530);
    EXPECT_GT(filled.r, empty.r + 80) << "the fill runs from the left to the value";
    EXPECT_GT(at(300 + 1200 * 0.5f, 530).r, 220) << "the handle sits at the value";
}

TEST_F(WidgetsTest, OptionSelectorShowsItsChoice) {
    auto* sel = addWidget(*canvas, "selector", 600, 500, 720, 120)->addComponent<OptionSelector>();
    sel->options = {"", "80%"};
    frames(1);
    EXPECT_EQ(lit(600, 500, 720, 120), 0) << "an empty choice writes nothing";
    sel->setIndex(1);
    frames(1);
    EXPECT_GT(lit(600, 500, 720, 120), 30);
}

TEST_F(WidgetsTest, ColourTagsColourTheirRunsAndTheDotRenders) {
    auto* label = addWidget(*canvas, "label", 100, 600, 1700, 200)->addComponent<Label>();
    label->fontSize = 120;
    label->alignment = TextAlignment::MiddleLeft;
    label->text = "<color=#ff2020ff>MMMM</color><color=#20ff20ff>MMMM</color>";
    frames(1);
    // Four M at 40 pixels take about 138 pixels from x 33: red up to about 171, green after.
    int redLeft = 0, greenLeft = 0, redRight = 0, greenRight = 0;
    for (int px = 34; px < 320; ++px) {
        if (px >= 160 && px < 182) continue;
        for (int py = 100; py < 170; ++py) {
            Rgb c = pixel(px, py);
            bool red = c.r > 150 && c.g < 100, green = c.g > 150 && c.r < 100;
            (px < 160 ? redLeft : redRight) += red;
            (px < 160 ? greenLeft : greenRight) += green;
        }
    }
    EXPECT_GT(redLeft, 50);
    EXPECT_GT(greenRight, 50);
    EXPECT_EQ(greenLeft, 0);
    EXPECT_EQ(redRight, 0);
    // The dashboard's grey padding: the tag's opacity 0x44 keeps it faint.
    label->text = "<color=#d9d9d944>00</color>";
    frames(1);
    int faint = 0, bright = 0;
    for (int px = 34; px < 200; ++px)
        for (int py = 100; py < 170; ++py) {
            Rgb c = pixel(px, py);
            if (c.r > 40) ++faint;
            if (c.r > 120) ++bright;
        }
    EXPECT_GT(faint, 20);
    EXPECT_EQ(bright, 0);
    // U+22C5, the dot of "N\u22C5m", draws as a glyph of its own.
    label->text = "\xE2\x8B\x85";
    frames(1);
    EXPECT_GT(lit(100, 600, 1700, 200), 3);
}

TEST_F(WidgetsTest, ImmediateModeLabelsGoOnTopFromTheTopLeft) {
    // A label handed over in the immediate-mode pass: rectangles from the TOP-left, render pixels.
    struct Overlay : Component {
        void onGui() override {
            GuiStyle style;
            style.fontSize = 30;
            style.textColor = {0, 0, 0.5f, 1};
            Engine::current().service<ImmediateGui>().label({0, 0, 640, 7}, "88.8 ms (11 fps)", style);
        }
    };
    addWidget(*canvas, "cover", 0, 0, 1920, 1080)->addComponent<Image>()->color = {1, 1, 1, 1};
    engine_->createObject("overlay")->addComponent<Overlay>();
    frames(2);
    int top = 0, bottom = 0;
    for (int px = 0; px < 300; ++px)
        for (int py = 0; py < kHeight; ++py) {
            Rgb c = pixel(px, py);
            if (c.b > 100 && c.r < 60) (py < 40 ? top : bottom) += 1;
        }
    EXPECT_GT(top, 50) << "dark blue text over the canvas at the top";
    EXPECT_EQ(bottom, 0);
}

TEST_F(WidgetsTest, AdvertPanelCoversTheGameAndClosesFromItsButton) {
    auto& network = engine_->service<LocalAdNetwork>();
    network.setMode(AdNetworkMode::AlwaysReady);
    network.addPlacement("rewardedVideo", PlacementKind::Rewarded);
    network.initialize("1234567", true);
    frames(2);
    ASSERT_TRUE(network.isReady("rewardedVideo"));
    network.show("rewardedVideo");
    frames(2);
    ASSERT_TRUE(network.showing());
    EXPECT_GT(lit(0, 0, 1920, 1080), 2000) << "the test card and its texts";
    // A click away from the close button changes nothing and reaches no widget.
    pushMouseButton(320, 300, true);
    pushMouseButton(320, 300, false);
    frames(2);
    EXPECT_TRUE(network.showing());
    // The close button: top-right corner of the panel.
    Letterbox box = Letterbox::fit(kWidth, kHeight, kWidth, kHeight);
    Rect close = AdvertOverlay::closeButton(box);
    const int x = static_cast<int>(close.x + close.width / 2), y = kHeight - static_cast<int>(close.y + close.height / 2);
    pushMouseButton(x, y, true);
    pushMouseButton(x, y, false);
    frames(2);
    EXPECT_FALSE(network.showing()) << "a rewarded advert closes early (as skipped)";
}

}  // namespace wintest

namespace wintest {

TEST_F(WidgetsTest, ABestFitCaptionIsDrawnInsideItsRectangleAsTheLayoutMeasuresIt) {
    // A caption too long for its box at its own size: drawn as is it spills out on both sides.
    auto* label = addWidget(*canvas, "caption", 600, 480, 420, 120)->addComponent<Label>();
    label->text = "SUSPENSION";
    label->fontSize = 90;
    label->alignment = TextAlignment::MiddleCenter;
    label->wordWrap = false;
    auto spill = [&] { return lit(300, 480, 300, 120) + lit(1020, 480, 300, 120); };
    frames(1);
    EXPECT_GT(spill(), 20);
    label->bestFit = true;
    frames(1);
    EXPECT_EQ(spill(), 0);
    EXPECT_GT(lit(600, 480, 420, 120), 100);
    // The pixels drawn are where the headless layout puts the ink.
    const TextBlock block = layOutLabel(FontFace::interfaceFont(), *label, 140, 40, 1.0f / 3);
    ASSERT_TRUE(block.inside(140, 40));
    const int left = 200 + static_cast<int>(block.ink.x), right = 200 + static_cast<int>(block.ink.xMax());
    int outside = 0, inside = 0;
    for (int px = 180; px < 360; ++px)
        for (int py = kHeight - 200; py < kHeight - 160; ++py) {
            Rgb c = pixel(px, py);
            if (c.r + c.g + c.b <= 120) continue;
            (px >= left - 1 && px <= right + 1 ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

}  // namespace wintest
