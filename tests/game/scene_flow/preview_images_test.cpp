// The preview pictures under assets/previews: one decodable picture for each of the loader's six
// targets, registered under the name the loader looks for; a folder without them registers
// nothing and says so in the log.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/scene_flow/preview_images.h"
#include "engine/render/sprite.h"
#include "support/engine_fixture.h"
#include "support/run_game.h"

namespace {

class PreviewImages : public testing_support::EngineTest {};

TEST_F(PreviewImages, SixPicturesUnderTheLoadersNames) {
    content::registerPreviewImages(eng().resources());
    std::set<std::string> names;
    for (engine::Sprite* s : eng().resources().loadAll<engine::Sprite>("Preview Scenes Images")) {
        names.insert(s->name);
        EXPECT_TRUE(s->valid()) << s->name;
        EXPECT_GE(s->width, 320) << s->name;
        EXPECT_EQ(s->width * 9, s->height * 16) << s->name << ": the panel's picture is 16:9";
    }
    const std::set<std::string> expected = {"garage_preview_image",        "fuji_mount_preview_image",
                                            "training_base_preview_image", "ravik_city_preview_image",
                                            "velocity_hill_preview_image", "Drift School_preview_image"};
    EXPECT_EQ(names, expected);
    EXPECT_NE(eng().resources().load<engine::Sprite>("Preview Scenes Images/Drift School_preview_image"), nullptr);
}

TEST_F(PreviewImages, AFolderWithoutPicturesRegistersNone) {
    const testing_support::TempDir tmp("slipangle-previews");
    const std::string& empty = tmp.path();
    testing_support::writeFile(empty + "/garage_preview_image.png", "not a picture");
    content::registerPreviewImages(eng().resources(), empty);
    EXPECT_TRUE(eng().resources().loadAll<engine::Sprite>("Preview Scenes Images").empty());
    EXPECT_TRUE(eng().log().contains("garage_preview_image"));
}

}  // namespace
