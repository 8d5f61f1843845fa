/*
 * Hands the engine the game's scenes as pairs of a name and a builder, then the resources and
 * advert placements those scenes draw on, and last installs the drift check. Each builder receives
 * the scene to fill, so registering a scene builds nothing by itself here. The order of the
 * addScene calls follows the build list: the start scene, the garage, then the locations.
 */
#include "content/game_content.h"

#include "content/cars/car_templates.h"
#include "content/garage/garage_scene.h"
#include "content/locations/location_scene.h"
#include "content/scene_flow/loading_panel.h"
#include "content/scene_flow/preview_images.h"
#include "content/start_scene.h"
#include "engine/platform/local_ad_network.h"
#include "game/ads/ovaro_ads_core.h"
#include "game/garage/fps_counter.h"
#include "game/garage/render_test_overlay.h"
#include "game/location/drift_check.h"
#include "content/cars/setup_assets.h"

namespace content {

void registerResources(engine::Engine& engine) {
    registerLoadingPanel(engine.resources());
    registerPreviewImages(engine.resources());
    content::registerCarSetupAssets(engine.resources(), SLIPANGLE_ASSETS_DIR);
    registerCarTemplates(engine.resources());
}

void registerAdPlacements(engine::Engine& engine) {
    auto& network = engine.service<engine::LocalAdNetwork>();
    network.addPlacement(game::ovaroAdsCore::testDrivePlacement, engine::PlacementKind::Rewarded);
    network.addPlacement(game::ovaroAdsCore::increaseRewardPlacement, engine::PlacementKind::Rewarded);
    network.addPlacement(game::ovaroAdsCore::tryAgainPlacement, engine::PlacementKind::Interstitial);
    network.addPlacement(game::ovaroAdsCore::garageEnterPlacement, engine::PlacementKind::Interstitial);
}

void registerGame(engine::Engine& engine, const gameOptions& options) {
    // Copied out of the options because the scene builders keep the flag after this call returns,
    // when a defaulted `options` no longer exists.
    const bool overlays = options.developerOverlays;
    engine.addScene({"Starting Scene", [overlays](engine::Scene& s) {
                         buildStartScene(s);
                         // Built once per process: the one frame-rate overlay, kept from here on.
                         if (overlays) s.createRoot("fpsCounter")->addComponent<game::fpsCounter>();
                     }});
    engine.addScene({"Garage", &buildGarageScene});
    // The array's order becomes the build order, so a name inserted in the middle shifts the
    // locations after it.
    for (const char* name : kLocationScenes)
        engine.addScene({name, [name, overlays](engine::Scene& s) {
                             // The captured pointer stays valid because the names are string
                             // literals.
                             buildLocationScene(s, name);
                             if (overlays) s.createRoot("render_test_overlay")->addComponent<game::render_test_overlay>();
                         }});
    registerResources(engine);
    registerAdPlacements(engine);
    // The drift check runs on every car from the first physics step, the garage's included.
    game::installDriftCheck();
}

}  // namespace content
