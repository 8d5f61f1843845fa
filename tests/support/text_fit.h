// A check of the interface as it would be drawn now, at the current render resolution, with the
// font metrics the window draws with: every label's inked text inside its own rectangle and on the
// screen, and under no widget drawn after it that hides it (another text, or an image at least
// half opaque).
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

/// Render resolutions the interface must read at, pixels: the smallest supported window and the
/// two common 16:9 ones.
inline constexpr std::pair<int, int> kCheckedScreens[] = {{800, 600}, {1280, 720}, {1920, 1080}};

/// Sets the render resolution to `width` x `height` pixels, as the settings applier does.
void setScreen(int width, int height);

/// One line per fault of the interface now shown, each naming the label, its text and what is
/// wrong; empty when every text reads.
std::vector<std::string> textFaults();

}  // namespace testing_support
