// Interface text laid out with the DejaVu face the window draws with: line breaks and wrapping,
// alignment, the ink box, and best fit shrinking a label only as far as its rectangle asks.
#include <gtest/gtest.h>

#include "engine/ui/font_face.h"
#include "engine/ui/text_layout.h"

namespace {

using namespace engine;

FontFace& face() { return FontFace::interfaceFont(); }

TextBlock lay(const std::string& text, int px, float w, float h, TextAlignment a = TextAlignment::UpperLeft, bool wrap = true) {
    return layOutText(face(), {{text, Color{1, 1, 1, 1}}}, px, w, h, a, wrap);
}

TEST(TextLayout, MeasuresWithTheFontsOwnAdvances) {
    // DejaVu's digits share one advance: "STAGE 1" and "STAGE 2" are as wide at every size.
    for (int px : {12, 14, 17, 30}) {
        SCOPED_TRACE(px);
        EXPECT_EQ(lay("STAGE 1", px, 1000, 100).ink.width, lay("STAGE 2", px, 1000, 100).ink.width);
        EXPECT_GT(lay("STAGE 1", px, 1000, 100).ink.width, 3.5f * static_cast<float>(px));
    }
    EXPECT_FALSE(lay("   ", 20, 100, 100).inked());
    EXPECT_TRUE(lay("   ", 20, 1, 1).inside(1, 1)) << "nothing inked lies nowhere";
}

TEST(TextLayout, WrapsBetweenWordsOnlyWhenAskedAndBreaksAtNewlines) {
    const float one = lay("CONFIG 10 REV", 28, 1000, 200).ink.height;
    const TextBlock wrapped = lay("CONFIG 10 REV", 28, 120, 200);
    EXPECT_GT(wrapped.ink.height, 2 * one) << "three words on three lines";
    EXPECT_LE(wrapped.ink.xMax(), 121.0f);
    const TextBlock whole = lay("CONFIG 10 REV", 28, 120, 200, TextAlignment::UpperLeft, false);
    EXPECT_EQ(whole.ink.height, one) << "kept on one line, overflowing";
    EXPECT_FALSE(whole.inside(120, 200));
    EXPECT_GT(lay("A\nB", 28, 1000, 200, TextAlignment::UpperLeft, false).ink.height, 1.5f * one);
}

TEST(TextLayout, AlignmentPlacesTheInkInItsRectangle) {
    const TextBlock left = lay("GAS", 40, 400, 100, TextAlignment::MiddleLeft);
    const TextBlock centre = lay("GAS", 40, 400, 100, TextAlignment::MiddleCenter);
    const TextBlock right = lay("GAS", 40, 400, 100, TextAlignment::LowerRight);
    EXPECT_LT(left.ink.x, 3.0f);
    EXPECT_NEAR(centre.ink.center().x, 200.0f, 2.0f);
    EXPECT_NEAR(centre.ink.center().y, 50.0f, 6.0f);
    EXPECT_GT(right.ink.xMax(), 396.0f);
    EXPECT_GT(right.ink.yMax(), 80.0f);
    for (const TextBlock* b : {&left, &centre, &right}) EXPECT_TRUE(b->inside(400, 100));
}

TEST(TextLayout, BestFitShrinksOnlyWhatDoesNotFit) {
    Label label;
    label.text = "SUSPENSION";
    label.fontSize = 22;
    label.alignment = TextAlignment::MiddleCenter;
    label.wordWrap = false;
    // A tab 116 units wide at the reference scale and at a 4:3 screen's.
    for (float scale : {1.0f, 800.0f / 1920}) {
        SCOPED_TRACE(scale);
        const float w = 116 * scale, h = 70 * scale;
        label.bestFit = false;
        const TextBlock plain = layOutLabel(face(), label, w, h, scale);
        EXPECT_FALSE(plain.inside(w, h)) << "the tab is too narrow for the caption at its size";
        label.bestFit = true;
        const TextBlock fitted = layOutLabel(face(), label, w, h, scale);
        EXPECT_TRUE(fitted.inside(w, h));
        EXPECT_LT(fitted.pixelSize, plain.pixelSize);
        // The largest size that fits: one pixel more would not.
        EXPECT_FALSE(lay("SUSPENSION", fitted.pixelSize + 1, w, h, TextAlignment::MiddleCenter, false).inside(w, h));
    }
    label.text = "GAS";
    EXPECT_EQ(layOutLabel(face(), label, 116, 70, 1).pixelSize, 22) << "a caption that fits keeps its size";
    // Never below the smallest size: then the text overflows and the layout must give it room.
    label.text = "A CAPTION FAR TOO LONG FOR ANY TAB";
    label.minFontSize = 18;
    const TextBlock floor = layOutLabel(face(), label, 116, 70, 1);
    EXPECT_EQ(floor.pixelSize, 18);
    EXPECT_FALSE(floor.inside(116, 70));
}

}  // namespace
