// The platform's display report: a refresh rate of 0 Hz counts as 60 Hz.
#include <gtest/gtest.h>

#include "engine/platform/display.h"

using namespace engine;

TEST(Display, HeadlessDefaultAndZeroRefresh) {
    Engine eng;
    eng.log().setSink(nullptr);
    auto& display = eng.service<Display>();
    EXPECT_EQ(display.currentResolution(), Display::headlessMode());
    EXPECT_EQ(display.currentResolution(), (Resolution{1920, 1080, 60}));
    display.report(2340, 1080, 0);
    EXPECT_EQ(display.currentResolution(), (Resolution{2340, 1080, 60}));
    display.report(2340, 1080, 90);
    EXPECT_EQ(display.currentResolution().refreshRate, 90);
}
