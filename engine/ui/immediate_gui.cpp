/*
 * Labels queue in call order until the input phase of the next frame, when the hook registered by
 * the constructor empties the list.
 */
#include "engine/ui/immediate_gui.h"

namespace engine {

ImmediateGui::ImmediateGui() {
    Engine::current().addFrameHook(FramePhase::Input, [this] { clear(); });
}

void ImmediateGui::label(const Rect& rect, std::string text, const GuiStyle& style) {
    labels_.push_back({rect, std::move(text), style});
}

}  // namespace engine
