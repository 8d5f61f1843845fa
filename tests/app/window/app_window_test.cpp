// The game binary without --headless: it opens its window, and both the screenshot option and the
// script's screenshot command save PNG pictures of what it shows; headless, the command is
// skipped and the script goes on.
#include <filesystem>

#include <stb/stb_image.h>

#include "support/run_game.h"
#include "support/window_fixture.h"

namespace {

// Distinct colours of a PNG file (4 bits a channel), or -1 when it cannot be read.
int colours(const std::string& path) {
    int w = 0, h = 0, n = 0;
    unsigned char* p = stbi_load(path.c_str(), &w, &h, &n, 3);
    if (!p) return -1;
    std::vector<bool> seen(4096);
    int count = 0;
    for (int i = 0; i < w * h; ++i) {
        int key = (p[i * 3] >> 4) << 8 | (p[i * 3 + 1] >> 4) << 4 | (p[i * 3 + 2] >> 4);
        if (!seen[static_cast<std::size_t>(key)]) {
            seen[static_cast<std::size_t>(key)] = true;
            ++count;
        }
    }
    stbi_image_free(p);
    return count;
}

}  // namespace

TEST(AppWindow, ScreenshotOptionAndCommandSavePictures) {
    if (!wintest::displayAvailable()) GTEST_SKIP() << "no display";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const testing_support::TempDir tmp("slipangle-app-window");
    const std::string& dir = tmp.path();
    testing_support::writeFile(dir + "/tour.txt", "wait 1\nscreenshot " + dir + "/scripted.png\nwait 0.5\nquit\n");
    auto r = testing_support::runGame({"--data-dir", dir, "--script", dir + "/tour.txt", "--screenshot", dir + "/start.png",
                                       "--screenshot-at", "0.5", "--log", dir + "/log.txt"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_GT(colours(dir + "/start.png"), 4) << "the start scene: backdrop, ring and title";
    EXPECT_GT(colours(dir + "/scripted.png"), 4);
    EXPECT_NE(testing_support::readFile(dir + "/log.txt").find("window: 1280 x 720"), std::string::npos);

    testing_support::writeFile(dir + "/headless.txt", "screenshot " + dir + "/never.png\nprint Canvas\nquit\n");
    r = testing_support::runGame({"--headless", "--data-dir", dir, "--script", dir + "/headless.txt", "--log", dir + "/log2.txt"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir + "/never.png"));
    EXPECT_NE(r.out.find("Canvas:"), std::string::npos) << "the script went on";
    EXPECT_NE(testing_support::readFile(dir + "/log2.txt").find("skipped: no window"), std::string::npos);
}
