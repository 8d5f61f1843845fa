/*
 * Creates the objects that outlive scene loads, and wraps the same creation in a short-lived
 * engine so that a save folder can be edited.
 */
#include "support/game/game_objects.h"

#include "content/game_content.h"
#include "engine/platform/data_folder.h"
#include "game/ads/ovaro_ads_core.h"
#include "game/common/static_resets.h"

namespace testing_support {

game::core& createGameState(engine::Engine& eng) {
    engine::GameObject* object = eng.createObject("core");
    game::core* state = object->addComponent<game::core>();
    eng.dontDestroyOnLoad(object);
    return *state;
}

void createPersistentObjects(engine::Engine& eng) {
    createGameState(eng);
    engine::GameObject* ads = eng.createObject("ovaroAdsCoreObject");
    ads->addComponent<game::ovaroAdsCore>();
    eng.dontDestroyOnLoad(ads);
}

void withSavedGame(const std::string& dataDir, const std::function<void(game::core&)>& change) {
    game::resetAllStatics();
    {
        // Lives in its own block, so it is destroyed before the second reset.
        engine::Engine eng;
        eng.log().setSink(nullptr);
        engine::DataFolder::setPersistentRoot(dataDir);
        content::registerResources(eng);
        eng.addScene({"empty", [](engine::Scene&) {}});
        eng.loadSceneNow(0);
        // The folder, resources and scene are set up first because the state loads the save as
        // soon as it is created.
        change(createGameState(eng));
        engine::DataFolder::setPersistentRoot({});
    }
    game::resetAllStatics();
}

}  // namespace testing_support
