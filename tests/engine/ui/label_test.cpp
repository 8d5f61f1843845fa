// Colour tags in labels, as the dashboard writes them, and malformed tags shown as text.
#include "engine/ui/graphic.h"
#include "support/ui_fixture.h"

using namespace engine;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
const Color kGrey{0xd9 / 255.0f, 0xd9 / 255.0f, 0xd9 / 255.0f, 0x44 / 255.0f};
// Six digits carry no alpha, so the colour is opaque.
const Color kRed{1, 0, 0, 1};
}  // namespace

TEST(ColorTags, SplitIntoRuns) {
    struct Case { const char* text; std::vector<TextRun> expect; };
    // Tags nest: a close returns to the colour outside it, so "d" is red again. A malformed tag
    // stays in the text and doesn't split the run.
    const Case cases[] = {
        {"<color=#d9d9d944>000</color> km/h", {{"000", kGrey}, {" km/h", kWhite}}},
        {"123 km/h", {{"123 km/h", kWhite}}},
        {"a<color=#ff0000>b<color=#d9d9d944>c</color>d</color>e",
         {{"a", kWhite}, {"b", kRed}, {"c", kGrey}, {"d", kRed}, {"e", kWhite}}},
        {"<color=#ff0000>open to the end", {{"open to the end", kRed}}},
        {"x</color>y", {{"x</color>y", kWhite}}},                    // close without open
        {"<color=red>n</color>", {{"<color=red>n</color>", kWhite}}},  // names are not colours here
        {"<color=#12345>n", {{"<color=#12345>n", kWhite}}},           // wrong length
        {"1 < 2", {{"1 < 2", kWhite}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseColorTags(c.text, kWhite), c.expect);
    }
}

TEST(ColorTags, LabelPlainTextAndRichTextOff) {
    GameObject g("label");
    auto* l = g.addComponent<Label>();
    l->text = "<color=#d9d9d944>00</color>5 km/h";
    // Only the tags are dropped, so "00" and "5 km/h" join up.
    EXPECT_EQ(l->plainText(), "005 km/h");
    l->richText = false;
    // With rich text off, the same string comes back with its tags intact.
    EXPECT_EQ(l->plainText(), "<color=#d9d9d944>00</color>5 km/h");
}
