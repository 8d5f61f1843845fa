// Paint and wheels on a real previewed car: previews on the live car, the buy button's captions,
// buying at the exact price and one credit short, and what a purchase stores and writes.
#include <array>

#include "game/car_setup/paint_and_wheels.h"
#include "game/car_setup/paint_material.h"
#include "game/common/ordered_map.h"
#include "workshop_fixture.h"

namespace {

using testing_support::WorkshopTest;

class PaintWheelsTest : public WorkshopTest {
protected:
    void SetUp() override {
        WorkshopTest::SetUp();
        openWorkshopOn("hachiroku");
    }
    /// The four drawn wheels, FL, FR, RL, RR.
    std::array<engine::GameObject*, 4> wheels() {
        return {car().fl_obj.get(), car().fr_obj.get(), car().rl_obj.get(), car().rr_obj.get()};
    }
    /// The colour a material shows under the paint shader's colour property.
    static engine::Color paintOf(const engine::Material& m) { return m.getColor(std::string(game::kPaintColorProperty)); }
    /// The colour of the paint preset named `name`.
    engine::Color presetColour(const std::string& name) {
        return game::toColor(object("paint_" + name).getComponent<game::setNewColorBttn>()->newColorSettings->targetColor);
    }
    std::string owned(const game::OrderedMap<std::string>& table) { return table.at("hachiroku"); }
};

void expectColour(const engine::Color& a, const engine::Color& b) {
    EXPECT_FLOAT_EQ(a.r, b.r);
    EXPECT_FLOAT_EQ(a.g, b.g);
    EXPECT_FLOAT_EQ(a.b, b.b);
}

TEST_F(PaintWheelsTest, BodySwatchPreviewsAndOffersThePaint) {
    tap("carPaintPanel_setActive()");
    EXPECT_EQ(workshop().objToBuy, "body");
    EXPECT_FALSE(shown("buyBttnForGarage"));  // the car shows what it owns
    const std::string ownedBody = owned(state().carColors_Data);
    const std::string ownedRims = owned(state().wheelsColorOnCars_Data);
    ASSERT_NE(ownedBody, "goldChrome");

    tap("paint_goldChrome");
    EXPECT_EQ(car().currentBodyColor->colorName, "goldChrome");
    expectColour(paintOf(bodyMaterial()), presetColour("goldChrome"));
    EXPECT_TRUE(shown("buyBttnForGarage"));
    EXPECT_EQ(text("buyBttnForGarageText"), "PAINT FOR Cr. 1500");  // no group separator
    // The rims keep their paint while the body sub-tab is chosen.
    EXPECT_EQ(record().currentWheelsColor->colorName, ownedRims);

    // The swatch of the owned paint hides the button again.
    tap("paint_" + ownedBody);
    EXPECT_FALSE(shown("buyBttnForGarage"));
}

TEST_F(PaintWheelsTest, RimSwatchPaintsTheFourWheels) {
    tap("carPaintPanel_setActive()");
    tap("rimsPaintBttn");
    EXPECT_EQ(workshop().objToBuy, "rims");
    const std::string ownedBody = car().currentBodyColor->colorName;
    tap("paint_skyBlueChrome");
    EXPECT_EQ(record().currentWheelsColor->colorName, "skyBlueChrome");
    for (engine::GameObject* w : wheels()) expectColour(paintOf(rimMaterial(*w)), presetColour("skyBlueChrome"));
    EXPECT_EQ(car().currentBodyColor->colorName, ownedBody);
    EXPECT_EQ(text("buyBttnForGarageText"), "PAINT FOR Cr. 1500");
    EXPECT_TRUE(shown("buyBttnForGarage"));
}

TEST_F(PaintWheelsTest, SubTabColours) {
    tap("carPaintPanel_setActive()");
    tap("rimsPaintBttn");
    const auto image = [&](const char* n) { return object(n).getComponent<engine::Image>()->color; };
    const auto label = [&](const char* n) { return object(n).getComponent<engine::Label>()->color; };
    expectColour(image("rimsPaintBttn"), game::toColor({231, 231, 231, 160}));
    EXPECT_FLOAT_EQ(image("rimsPaintBttn").a, 160 / 255.0f);
    expectColour(label("rimsPaintBttnText"), game::toColor({0, 0, 0, 255}));
    expectColour(image("bodyPaintBttn"), game::toColor({0, 0, 0, 160}));
    expectColour(label("bodyPaintBttnText"), game::toColor({219, 219, 219, 255}));
    tap("bodyPaintBttn");
    EXPECT_EQ(workshop().objToBuy, "body");
    expectColour(image("bodyPaintBttn"), game::toColor({231, 231, 231, 160}));
    expectColour(label("rimsPaintBttnText"), game::toColor({219, 219, 219, 255}));
}

TEST_F(PaintWheelsTest, ASwatchOnTheWheelsTabPaintsNothing) {
    tap("changeWheelsPanel_setActive()");
    tap("wheels_deepDish");
    ASSERT_TRUE(shown("buyBttnForGarage"));
    const std::string body = car().currentBodyColor->colorName;
    const engine::Color rim = paintOf(rimMaterial(*car().fl_obj));
    object("paint_redMetallic").getComponent<game::setNewColorBttn>()->setNewMaterial();
    EXPECT_EQ(car().currentBodyColor->colorName, body);
    expectColour(paintOf(rimMaterial(*car().fl_obj)), rim);
    EXPECT_FALSE(shown("buyBttnForGarage"));
}

TEST_F(PaintWheelsTest, WheelChoicePreviewsTheSetWithItsOwnRimPaint) {
    tap("changeWheelsPanel_setActive()");
    EXPECT_EQ(workshop().objToBuy, "wheels");
    EXPECT_FALSE(shown("buyBttnForGarage"));
    const std::string rimsBefore = record().currentWheelsColor->colorName;
    engine::Mesh* deepDish = eng().resources().load<engine::Mesh>("wheels/deepDish");
    ASSERT_NE(deepDish, nullptr);

    tap("wheels_deepDish");
    EXPECT_EQ(record().currentWheels->wheelName, "deepDish");
    EXPECT_EQ(record().currentWheelsColor->colorName, rimsBefore);  // the record keeps its rim paint
    for (engine::GameObject* w : wheels()) {
        EXPECT_EQ(w->getComponent<engine::MeshFilter>()->mesh.get(), deepDish);
        expectColour(paintOf(rimMaterial(*w)), presetColour("goldChrome"));
    }
    EXPECT_EQ(text("buyBttnForGarageText"), "BUY FOR Cr. 4200");  // no group separator

    // The same choice again changes nothing, and leaves the button as it was.
    object("buyBttnForGarageText").getComponent<engine::Label>()->text = "untouched";
    tap("wheels_deepDish");
    EXPECT_EQ(text("buyBttnForGarageText"), "untouched");
    EXPECT_TRUE(shown("buyBttnForGarage"));

    // A set priced by default offers 2500.
    tap("wheels_meshClassic");
    EXPECT_EQ(text("buyBttnForGarageText"), "BUY FOR Cr. 2500");
    // Back on the owned set the button hides; the next tab switch restores what is owned.
    tap("wheels_" + owned(state().wheelsOnCars_Data));
    EXPECT_FALSE(shown("buyBttnForGarage"));
    tap("wheels_deepDish");
    tap("suspensionsSettingsPanel_setActive()");
    EXPECT_EQ(record().currentWheels->wheelName, owned(state().wheelsOnCars_Data));
    EXPECT_NE(car().fl_obj->getComponent<engine::MeshFilter>()->mesh.get(), deepDish);
}

TEST_F(PaintWheelsTest, BuyingWheelsAtTheExactPriceMakesTheirPaintTheRimPaint) {
    tap("carPaintPanel_setActive()");
    tap("rimsPaintBttn");
    tap("paint_skyBlueChrome");
    state().wallet = 1500;
    tap("buyBttnForGarage");
    ASSERT_EQ(owned(state().wheelsColorOnCars_Data), "skyBlueChrome");  // rims owned in sky blue first
    EXPECT_EQ(saved<std::int32_t>("wallet"), 0);

    tap("changeWheelsPanel_setActive()");
    tap("wheels_fiveSpoke");  // its own paint is silverChrome, at 3000
    state().wallet = 2999;
    tap("buyBttnForGarage");
    EXPECT_EQ(state().wallet, 2999);  // one credit short: nothing, the caption stays
    EXPECT_EQ(owned(state().wheelsOnCars_Data), "stockSteel");
    EXPECT_TRUE(shown("buyBttnForGarage"));
    EXPECT_EQ(text("buyBttnForGarageText"), "BUY FOR Cr. 3000");

    state().wallet = 3000;
    tap("buyBttnForGarage");
    EXPECT_EQ(state().wallet, 0);
    EXPECT_EQ(text("wallet_text"), "Cr. 0");
    EXPECT_FALSE(shown("buyBttnForGarage"));
    EXPECT_EQ(owned(state().wheelsOnCars_Data), "fiveSpoke");
    EXPECT_EQ(owned(state().wheelsColorOnCars_Data), "silverChrome");
    // The per-car tables are in the file at once, and the lowered wallet with them.
    EXPECT_EQ(saved<std::int32_t>("wallet"), 0);
    EXPECT_EQ(saved<game::OrderedMap<std::string>>("wheelsOnCars_Data").at("hachiroku"), "fiveSpoke");
    EXPECT_EQ(saved<game::OrderedMap<std::string>>("wheelsColorOnCars_Data").at("hachiroku"), "silverChrome");
    // The next applier run shows the bought set in its own paint.
    tap("suspensionsSettingsPanel_setActive()");
    EXPECT_EQ(record().currentWheelsColor->colorName, "silverChrome");
    expectColour(paintOf(rimMaterial(*car().rr_obj)), presetColour("silverChrome"));
}

TEST_F(PaintWheelsTest, BuyingBodyPaintStoresOnlyTheBodyPaint) {
    const std::string rims = owned(state().wheelsColorOnCars_Data), set = owned(state().wheelsOnCars_Data);
    tap("carPaintPanel_setActive()");
    tap("paint_goldChrome");
    state().wallet = 1499;
    tap("buyBttnForGarage");
    EXPECT_EQ(state().wallet, 1499);
    EXPECT_NE(owned(state().carColors_Data), "goldChrome");
    EXPECT_EQ(text("buyBttnForGarageText"), "PAINT FOR Cr. 1500");

    state().wallet = 1500;
    tap("buyBttnForGarage");
    EXPECT_EQ(state().wallet, 0);
    EXPECT_EQ(owned(state().carColors_Data), "goldChrome");
    EXPECT_EQ(owned(state().wheelsColorOnCars_Data), rims);
    EXPECT_EQ(owned(state().wheelsOnCars_Data), set);
    EXPECT_FALSE(shown("buyBttnForGarage"));
    EXPECT_EQ(saved<game::OrderedMap<std::string>>("carColors_Data").at("hachiroku"), "goldChrome");
    EXPECT_EQ(saved<game::OrderedMap<std::string>>("wheelsColorOnCars_Data").at("hachiroku"), rims);
    // The price reaches the file with the item: a crash now cannot hand the paint over for free.
    EXPECT_EQ(saved<std::int32_t>("wallet"), 0);
}

}  // namespace
