// The visible widgets: coloured images (with a fill amount for progress circles and bars) and text
// labels. Both are graphics: they are drawn in the canvas order and, when `raycastTarget` is set,
// catch touches for the widgets on them and above them.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;
class RectTransform;
struct Sprite;

/// Base of everything drawn on a canvas.
class Graphic : public Component {
public:
    /// Tint, red, green, blue and opacity in 0..1.
    Color color{1, 1, 1, 1};
    /// True when the widget catches touches (also while fully transparent).
    bool raycastTarget = true;
    /// The layout rectangle on the same object, or null.
    RectTransform* rectTransform() const;
    /// The nearest canvas at or above the object, or null.
    Canvas* canvas() const;
};

/// How an image is filled.
enum class ImageType { Simple, Filled };
/// Direction in which a filled image grows with its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// A picture or a plain coloured rectangle.
class Image : public Graphic {
public:
    /// Simple pictures are drawn whole; filled ones only up to the fill amount.
    ImageType type = ImageType::Simple;
    /// How a filled image grows.
    FillMethod fillMethod = FillMethod::Radial360;
    /// Name of the picture, for the backend (empty: a plain rectangle in `color`).
    std::string spriteName;
    /// The picture; owned by the resource store, null for a plain rectangle.
    const Sprite* sprite() const { return sprite_; }
    /// Shows `s` (null: none); the name follows the sprite's.
    void setSprite(const Sprite* s);
    /// Share of a filled image that is drawn, 0..1.
    float fillAmount() const { return fillAmount_; }
    /// Sets the drawn share, clamped into 0..1.
    void setFillAmount(float f);

private:
    const Sprite* sprite_ = nullptr;
    float fillAmount_ = 1;
};

/// Where a label's text sits in its rectangle.
enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// A run of text in one colour, from a label's colour tags.
struct TextRun {
    std::string text;  ///< the characters
    Color color;       ///< their colour
    bool operator==(const TextRun&) const = default;
};

/// Splits text with colour tags ("<color=#d9d9d944>000</color> km/h") into runs; text outside
/// tags takes `base`. A tag that is not a well-formed colour tag stays in the text as written.
std::vector<TextRun> parseColorTags(std::string_view text, const Color& base);

/// A text label.
class Label : public Graphic {
public:
    /// The text shown.
    std::string text;
    /// Font size, canvas units.
    int fontSize = 14;
    /// Placement of the text in the rectangle.
    TextAlignment alignment = TextAlignment::UpperLeft;
    /// True when colour tags in the text are drawn as colours rather than shown.
    bool richText = true;
    /// True when lines break between words that would pass the right edge; false keeps each line
    /// of the text (lines end only at '\n') whole.
    bool wordWrap = true;
    /// True when the text is drawn smaller, down to `minFontSize`, where it would not fit its
    /// rectangle at `fontSize` (a caption in a small window, a long name).
    bool bestFit = false;
    /// Smallest font size best fit may choose, canvas units.
    int minFontSize = 10;
    /// The text split into coloured runs (one run in `color` when rich text is off).
    std::vector<TextRun> runs() const;
    /// The characters that are drawn, tags removed.
    std::string plainText() const;
};

}  // namespace engine
