// Painting a material with a paint preset sets the paint shader's four properties from the preset.
#include <gtest/gtest.h>

#include "game/car_setup/paint_material.h"

namespace {

TEST(PaintMaterial, SetsColourAsFractionsAndTheThreeFloatsUnchanged) {
    game::carPaintCore paint;
    paint.targetColor = {255, 0, 0, 128};
    paint.power = 2.5f;
    paint.multiply = 0.35f;
    paint.smoothness = 0.9f;
    engine::Material material("body (Instance)", "CarPaint");
    material.setFloat("Other", 7);

    game::paintMaterial(material, paint);

    engine::Color c = material.getColor("Color_C2BC5332");
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, 0.0f);
    EXPECT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
    EXPECT_EQ(material.getFloat("Vector1_D750DA70"), 2.5f);
    EXPECT_EQ(material.getFloat("Vector1_B2D0DF3D"), 0.35f);
    EXPECT_EQ(material.getFloat("Vector1_6F644E96"), 0.9f);
    EXPECT_EQ(material.floats().size(), 4u);  // nothing else touched
    EXPECT_EQ(material.colors().size(), 1u);
}

}  // namespace
