/*
 * Builds interface objects in code: each builder adds a child to the given parent and returns a
 * pointer that the caller goes on to wire, recolour or fill. The image, label, button and slider
 * builders all get their object from uiObject, so placement is decided in one spot, and uiButton
 * also uses uiLabel for its caption. Nothing is kept between calls.
 */
#include "content/garage/garage_widgets.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace content {

engine::GameObject* uiObject(engine::GameObject& parent, const std::string& name, box b) {
    engine::GameObject* g = parent.addChild(name);
    auto* rt = g->addComponent<engine::RectTransform>();
    // Both anchors and the pivot sit at a lower-left corner, so sizeDelta is the plain width and
    // height and the position is the offset between the two corners, whatever the parent's size.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->sizeDelta = {b.w, b.h};
    rt->setAnchoredPosition({b.x, b.y});
    return g;
}

engine::Image* uiImage(engine::GameObject& parent, const std::string& name, box b, const game::color32& colour, bool raycast) {
    auto* img = uiObject(parent, name, b)->addComponent<engine::Image>();
    img->color = game::toColor(colour);
    img->raycastTarget = raycast;
    return img;
}

engine::Label* uiLabel(engine::GameObject& parent, const std::string& name, box b, const std::string& text, int fontSize,
                       engine::TextAlignment align, const game::color32& colour) {
    auto* label = uiObject(parent, name, b)->addComponent<engine::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = align;
    label->color = game::toColor(colour);
    // A caption lies over its button, so it must let touches through to the button's image.
    label->raycastTarget = false;
    // One line each, drawn smaller where a long text or a small screen leaves too little room.
    label->wordWrap = false;
    label->bestFit = true;
    label->minFontSize = kMinFontSize;
    return label;
}

engine::Button* uiButton(engine::GameObject& parent, const std::string& name, box b, const std::string& caption,
                         const std::string& target, std::function<void()> onClick, const game::color32& background,
                         const std::string& labelName) {
    engine::GameObject* g = uiObject(parent, name, b);
    auto* img = g->addComponent<engine::Image>();
    img->color = game::toColor(background);
    auto* button = g->addComponent<engine::Button>();
    // An empty function adds no listener; a caller may pass nullptr and bind its own to the
    // returned button.
    if (onClick) button->onClick.addPersistentListener(target, std::move(onClick));
    if (!caption.empty()) {
        // The caption keeps clear of the button's edges.
        const float margin = std::min(kCaptionMargin, b.w * 0.1f);
        // A 210 by 75 button gets a margin of min(10, 21) = 10, a label 190 wide and a font size
        // of min(30, 33.75) = 30.
        uiLabel(*g, labelName.empty() ? name + "_caption" : labelName, {margin, 0, b.w - 2 * margin, b.h}, caption,
                static_cast<int>(std::min(30.0f, b.h * 0.45f)));
    }
    return button;
}

engine::Slider* uiSlider(engine::GameObject& parent, const std::string& name, box b, float min, float max, float value) {
    engine::GameObject* g = uiObject(parent, name, b);
    auto* track = g->addComponent<engine::Image>();
    track->color = game::toColor({255, 255, 255, 60});
    auto* slider = g->addComponent<engine::Slider>();
    slider->setMinValue(min);
    slider->setMaxValue(max);
    slider->setValueWithoutNotify(value);
    return slider;
}

std::string bindingName(const std::string& component, const std::string& handler, const std::string& argument) {
    // The parentheses stay when the argument is empty: "tuningCore" and "savePreset" give
    // "tuningCore.savePreset()".
    return component + "." + handler + "(" + argument + ")";
}

}  // namespace content
