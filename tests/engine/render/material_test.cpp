// Materials and renderers: per-renderer copies keep a change on one car; property ids and keywords.
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "render_fixture.h"

using namespace engine;
using rendertest::RenderFixture;

TEST_F(RenderFixture, MaterialsOfOneRendererAreItsOwnCopies) {
    auto lights = std::make_shared<Material>("brakeLights", "Lit");
    lights->setColor("_EmissionColor", {0, 0, 0, 1});
    auto body = std::make_shared<Material>("body");
    auto* carA = eng.createObject("carA")->addComponent<MeshRenderer>();
    auto* carB = eng.createObject("carB")->addComponent<MeshRenderer>();
    carA->setSharedMaterials({body, lights});
    carB->setSharedMaterials({body, lights});

    // Asking for materials() is what makes the copies. The reference looks into carA's own list,
    // so it isn't used after setSharedMaterials replaces that list below.
    const auto& own = carA->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[1], lights);
    EXPECT_EQ(own[1]->name, "brakeLights (Instance)");
    EXPECT_EQ(own[1]->shaderName, "Lit");
    EXPECT_EQ(own[1]->getColor("_EmissionColor"), (Color{0, 0, 0, 1}));  // copied values
    own[1]->setColor("_EmissionColor", {1, 1, 1, 1});
    own[1]->enableKeyword("_EMISSION");

    // The other renderer and the shared material keep their values.
    EXPECT_EQ(lights->getColor("_EmissionColor"), (Color{0, 0, 0, 1}));
    EXPECT_FALSE(lights->isKeywordEnabled("_EMISSION"));
    // carB never asked for materials(), so its slot still holds the very object it was given.
    EXPECT_EQ(carB->sharedMaterials()[1], lights);
    // Asking again returns the same copies, and they are what is drawn.
    auto again = carA->materials()[1];
    EXPECT_EQ(again, own[1]);
    // Once copied, the copies take over the slots, so sharedMaterials() reports them too instead
    // of the originals.
    EXPECT_EQ(carA->sharedMaterials()[1], own[1]);
    EXPECT_TRUE(carA->isInstance(1));
    // New shared materials drop the copies.
    carA->setSharedMaterials({lights});
    // The list now has a single slot, and it holds lights itself until someone asks for a copy
    // again.
    EXPECT_FALSE(carA->isInstance(0));
    EXPECT_EQ(carA->sharedMaterial(), lights);
}

TEST_F(RenderFixture, EmptySlotsAndEmptyListsStayEmpty) {
    auto* r = eng.createObject("r")->addComponent<MeshRenderer>();
    // With no slots at all, material() answers null instead of reading a first element.
    EXPECT_EQ(r->material(), nullptr);
    r->setSharedMaterials({nullptr});
    // A null slot keeps its place in the list and isn't replaced by a fresh material.
    EXPECT_EQ(r->materials()[0], nullptr);
    auto m = std::make_shared<Material>("m");
    r->setSharedMaterial(m);
    // The single-slot getter copies on demand just as materials() does.
    EXPECT_NE(r->material(), m);
}

TEST(MaterialProperties, IdsNameTheSamePropertyEverywhere) {
    int id = Material::propertyToId("_EmissionColor");
    EXPECT_EQ(Material::propertyToId("_EmissionColor"), id);
    EXPECT_NE(Material::propertyToId("Color_C2BC5332"), id);
    EXPECT_EQ(Material::propertyName(id), "_EmissionColor");
    // An id that was never handed out throws instead of giving an empty name.
    EXPECT_THROW(Material::propertyName(-1), std::out_of_range);

    Material m;
    // Written by id and read back by name: both forms must reach the same stored value.
    m.setColor(id, {1, 0.5f, 0, 1});
    EXPECT_EQ(m.getColor("_EmissionColor"), (Color{1, 0.5f, 0, 1}));
    EXPECT_TRUE(m.hasColor("_EmissionColor"));
    m.setFloat("Vector1_D750DA70", 2.5f);
    EXPECT_FLOAT_EQ(m.getFloat(Material::propertyName(Material::propertyToId("Vector1_D750DA70"))), 2.5f);
    // Properties never set read as zero.
    EXPECT_EQ(m.getColor("missing"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(m.getFloat("missing"), 0.0f);
    EXPECT_FALSE(m.hasFloat("missing"));
    m.enableKeyword("_EMISSION");
    // Keywords are on or off, not counted: two enables are undone by one disable.
    m.enableKeyword("_EMISSION");
    m.disableKeyword("_EMISSION");
    EXPECT_FALSE(m.isKeywordEnabled("_EMISSION"));
}
