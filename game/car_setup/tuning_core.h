// The tuning workshop on the garage page: fifteen sliders over the previewed car's parameter
// record, whose ranges widen with the variant's tuning stage.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/wheel.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "game/common/scene_listener.h"
#include "game/common/tuning_ranges.h"

namespace game {

struct carDefaultParameters;

/// What the workshop's purchases need of the garage screen that holds the workshop.
class workshopListener {
public:
    virtual ~workshopListener() = default;
    /// A purchase lowered the wallet: the wallet label shows the new amount.
    virtual void update_wallet() = 0;
};

/// The tuning workshop: five tabs (suspension, brakes, steering, wheels, paint) over the car that the
/// garage previews. Moving a slider changes the live car (all but the steering angle) and the
/// car's current record; save stores the fifteen values per car and writes them to the save file.
class tuningCore : public engine::Component {
public:
    using sliderRef = engine::Ref<engine::Slider>;    ///< a workshop slider
    using labelRef = engine::Ref<engine::Label>;      ///< a value label
    using objectRef = engine::Ref<engine::GameObject>;  ///< a panel or button object

    /// Cached instance for `Instance`.
    static engine::Ref<tuningCore> instance;
    /// The cached workshop, else the one found by type (null when the scene has none).
    static tuningCore* Instance();
    /// The garage screen, handed in when it wakes (class-wide, as the screen and the workshop
    /// wake in either order); empty once its scene is gone.
    static sceneListener<workshopListener> garageScreen;

    objectRef buyBttnForGarage;       ///< buy button of the wheels and paint tabs
    labelRef buyBttnForGarageText;    ///< its caption
    objectRef suspensionPanel;        ///< suspension tab
    sliderRef frontTrackWidth;        ///< front track-width offset, metres
    sliderRef rearTrackWidth;         ///< rear track-width offset, metres
    sliderRef frontDistance;          ///< front suspension travel, metres
    sliderRef rearDistance;           ///< rear suspension travel, metres
    sliderRef frontCamberAngel;       ///< front camber, degrees
    sliderRef rearCamberAngel;        ///< rear camber, degrees
    sliderRef frontSpring;            ///< front spring rate, N/m
    sliderRef rearSpring;             ///< rear spring rate, N/m
    sliderRef frontDamping;           ///< front damper rate, N·s/m
    sliderRef rearDamping;            ///< rear damper rate, N·s/m
    labelRef frontTrackWidthText;     ///< front track offset, centimetres
    labelRef rearTrackWidthText;      ///< rear track offset, centimetres
    labelRef frontDistanceText;       ///< front travel, centimetres
    labelRef rearDistanceText;        ///< rear travel, centimetres
    labelRef frontCamberAngleText;    ///< front camber, degrees
    labelRef rearCamberAngleText;     ///< rear camber, degrees
    labelRef frontSpringText;         ///< front spring, kN/m
    labelRef rearSpringText;          ///< rear spring, kN/m
    labelRef frontDampingText;        ///< front damper, hundreds of N·s/m
    labelRef rearDampingText;         ///< rear damper, hundreds of N·s/m
    objectRef brakesSettingsPanel;    ///< brakes tab
    sliderRef brakeTorqueSlider;      ///< brake torque, N·m
    labelRef brakeTorqueText;         ///< brake torque, hundreds of N·m
    objectRef steeringSettingsPanel;  ///< steering tab
    sliderRef maxSteerAngleSlider;            ///< maximum steering angle, degrees
    sliderRef steeringSensetivitySlider;      ///< steering sensitivity
    sliderRef antiRollFrontHorizontalSlider;  ///< front anti-roll force, N
    sliderRef antiRollRearHorizontalSlider;   ///< rear anti-roll force, N
    labelRef maxSteerAngleText;               ///< steering angle, degrees
    labelRef steeringSensetivityText;         ///< steering sensitivity
    labelRef antiRollFrontHorizontalText;     ///< front anti-roll, hundreds of N
    labelRef antiRollRearHorizontalText;      ///< rear anti-roll, hundreds of N
    objectRef changeWheelsPanel;      ///< wheels tab
    objectRef carPaintPanel;          ///< paint tab
    objectRef bodyPaintBttn;          ///< body sub-tab button (with an image)
    labelRef bodyPaintBttnText;       ///< its label
    objectRef rimsPaintBttn;          ///< rims sub-tab button (with an image)
    labelRef rimsPaintBttnText;       ///< its label
    engine::Vector3 frontTrackDefaultPos;  ///< factory position of the front-left wheel, metres
    engine::Vector3 rearTrackDefaultPos;   ///< factory position of the rear-left wheel, metres
    engine::SuspensionSpring frontSpringState;  ///< working copy of the front-left spring (rate, damper, target)
    engine::SuspensionSpring rearSpringState;   ///< working copy of the rear-left spring
    std::string objToBuy = "body";    ///< what the buy button buys: "body", "rims" or "wheels"
    bool isSettingRanges = false;     ///< set while ranges change; the slider handler then does nothing

    /// Stores itself as the instance, loads the previewed car's values and opens the suspension tab.
    void awake() override;

    // Tabs.
    /// Suspension tab.
    void suspensionsSettingsPanel_setActive();
    /// Brakes tab.
    void brakesSettingsPanel_setActive();
    /// Steering tab.
    void steeringSettingsPanel_setActive();
    /// Wheels tab.
    void changeWheelsPanel_setActive();
    /// Paint tab.
    void carPaintPanel_setActive();

    /// Ranges by the previewed key's stage, then slider values from the car's current record.
    void getDefParam();
    /// Stock ranges.
    void setMinAndMaxForStock();
    /// Stage 1 ranges.
    void setMinAndMaxForStage_1();
    /// Stage 2 ranges.
    void setMinAndMaxForStage_2();
    /// Stage 3 ranges.
    void setMinAndMaxForStage_3();

    /// The slider handler, bound to each slider's value change: the live car (all but the steering
    /// angle), the slider's value label and the car's current record take the slider's value.
    void onSliderMoved(tuningSliderIndex which);
    /// The workshop field that holds slider `which`.
    sliderRef& sliderAt(tuningSliderIndex which);
    /// The workshop field that holds the value label of slider `which`.
    labelRef& valueLabelAt(tuningSliderIndex which);
    /// The text the value label of slider `which` shows for `value` (in the slider's own units).
    static std::string valueText(tuningSliderIndex which, float value);

    /// Save: the fifteen slider values into the per-car tables, then to the save file.
    void savePreset();
    /// Reset: the sliders back to the car's factory values (nothing stored).
    void resetToDefParam();

    // Paint and wheels (paint_and_wheels.cpp).
    /// Body sub-tab: the buy button buys body paint.
    void bodyPaintBttn_SetActive();
    /// Rims sub-tab: the buy button buys rim paint.
    void rimsPaintBttn_SetActive();
    /// Shows the buy button with the paint's price when the shown paint differs from the owned one.
    void checkColorOnSet();
    /// Shows the buy button with the set's price when the shown wheels differ from the owned ones.
    void checkWheelsOnSet();
    /// The buy button: body paint, rim paint or wheels, by `objToBuy`, when the wallet allows; the
    /// item and the lowered wallet reach the save file together.
    void buyNewItem();

private:
    void applyRanges(int stage);
    void setSliderValues(const std::array<float, kTuningSliderCount>& values);
    /// Takes the factory wheel places and the spring copies from the previewed car; returns its factory record.
    const carDefaultParameters& takeFactoryPlaces();
    void showTab(const objectRef& tab);
    void openSliderTab(const objectRef& tab);
    static engine::Image& partOfImage(const objectRef& obj);
};

}  // namespace game
