/*
 * Builds interface widgets as children of a given parent and returns each one for the caller to
 * adjust. addRect does the placing; addImage and addLabel put one graphic on its object, and
 * addButton combines the two, so a change in addRect reaches each widget that takes a placement.
 * addFill takes none and stretches over its parent instead.
 */
#include "content/locations/ui_kit.h"

namespace content {

engine::GameObject* addRect(engine::GameObject& parent, const std::string& name, const placement& p) {
    engine::GameObject* obj = parent.addChild(name);
    auto* rect = obj->addComponent<engine::RectTransform>();
    rect->setAnchors(p.anchor);
    rect->sizeDelta = p.size;
    rect->setAnchoredPosition(p.offset);
    return obj;
}

engine::GameObject* addFill(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* obj = parent.addChild(name);
    auto* rect = obj->addComponent<engine::RectTransform>();
    // Anchors in opposite corners with a zero size delta make the rectangle follow the parent's
    // size.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    rect->setAnchoredPosition({0, 0});
    return obj;
}

engine::Image* addImage(engine::GameObject& parent, const std::string& name, const placement& p, const engine::Color& c) {
    auto* image = addRect(parent, name, p)->addComponent<engine::Image>();
    image->color = c;
    return image;
}

engine::Label* addLabel(engine::GameObject& parent, const std::string& name, const placement& p, const std::string& text,
                        int fontSize, engine::TextAlignment align) {
    auto* label = addRect(parent, name, p)->addComponent<engine::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = align;
    label->color = kTextColor;
    // Text takes no pointer hits, so a caption does not cover the button image under it.
    label->raycastTarget = false;
    return label;
}

engine::Button* addButton(engine::GameObject& parent, const std::string& name, const placement& p, const std::string& caption,
                          const engine::Color& c, const std::string& target, std::function<void()> handler) {
    engine::Image* image = addImage(parent, name, p, c);
    engine::GameObject& obj = image->gameObject();
    addLabel(obj, "label", {{0.5f, 0.5f}, {0, 0}, p.size}, caption, 30);
    auto* button = obj.addComponent<engine::Button>();
    // An empty handler leaves the button without a listener.
    if (handler) button->onClick.addPersistentListener(target, std::move(handler));
    return button;
}

}  // namespace content
