#include "app/script_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "content/test_aid_commands.h"
#include "engine/backend/sdl_gl/windowed.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "game/state/core.h"
#include "game/state/state_dump.h"

namespace app {

namespace {
engine::GameObject& widget(const std::string& name) {
    if (name.empty()) throw engine::ScriptError("needs the name of a widget");
    engine::GameObject* found = engine::Engine::current().find(name);
    if (!found) throw engine::ScriptError("no active widget named '" + name + "'");
    return *found;
}

float number(const std::string& text) {
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value)) throw engine::ScriptError("needs a finite number, got '" + text + "'");
    return value;
}

engine::EventSystem& events() { return engine::Engine::current().service<engine::EventSystem>(); }

void note(const std::string& what, const std::string& name) {
    engine::logLine("script: " + what + " '" + name + "' did nothing: the widget is not interactable");
}
}  // namespace

void addScriptCommands(engine::ScriptRunner& runner) {
    runner.addCommand("tap", [](const std::string& arg) {
        if (!events().tap(widget(arg))) note("tap", arg);
    });
    runner.addCommand("down", [](const std::string& arg) {
        if (!events().press(widget(arg))) note("down", arg);
    });
    runner.addCommand("up", [](const std::string& arg) {
        engine::GameObject* object = engine::Engine::current().findIncludingInactive(arg);
        if (!object) throw engine::ScriptError("no widget named '" + arg + "'");
        events().release(*object);
    });
    runner.addCommand("slide", [](const std::string& arg) {
        // "slide NAME VALUE": moves a slider as a finger would, so its value-changed event runs.
        auto space = arg.find_last_of(' ');
        if (space == std::string::npos) throw engine::ScriptError("needs a slider name and a value");
        engine::GameObject& object = widget(arg.substr(0, space));
        auto* slider = object.getComponent<engine::Slider>();
        if (!slider) throw engine::ScriptError("'" + object.name + "' is not a slider");
        if (!events().setSliderValue(*slider, number(arg.substr(space + 1)))) note("slide", object.name);
    });
    runner.addCommand("tilt", [](const std::string& arg) {
        auto& input = engine::Engine::current().service<engine::Input>();
        engine::Vector3 acceleration = input.acceleration();
        acceleration.x = number(arg);
        input.setAcceleration(acceleration);
    });
    runner.addCommand("pause-app", [](const std::string&) { engine::Engine::current().applicationPause(true); });
    runner.addCommand("resume-app", [](const std::string&) { engine::Engine::current().applicationPause(false); });
    runner.addCommand("state", [](const std::string& arg) {
        if (arg.empty()) throw engine::ScriptError("needs a file name");
        game::core* state = game::core::Instance();
        if (!state) throw engine::ScriptError("the game state does not exist yet");
        game::writeStateFile(*state, arg);
    });
    runner.addCommand("print", [](const std::string& arg) {
        engine::GameObject* object = engine::Engine::current().findIncludingInactive(arg);
        if (!object) throw engine::ScriptError("no object named '" + arg + "'");
        std::string text;
        if (auto* label = object->getComponent<engine::Label>()) text = label->text;
        else text = object->activeInHierarchy() ? "active" : "inactive";
        std::printf("%s: %s\n", arg.c_str(), text.c_str());
        std::fflush(stdout);
    });
    runner.addCommand("screenshot", [&runner](const std::string& arg) {
        if (arg.empty()) throw engine::ScriptError("needs a file name");
        // Without a window there is no picture; the run goes on so one script serves both loops.
        if (!engine::GameWindow::current()) {
            engine::logLine("script: screenshot '" + arg + "' skipped: no window");
            return;
        }
        // The picture is of the game as the lines before left it: the frame of this line still
        // shows what they replace (a car preview is destroyed at its end), so the next frame is
        // taken, and the script waits for it, so that the lines after are not in it.
        bool requested = false;
        runner.holdWhile([arg, requested]() mutable {
            if (!requested) {
                requested = true;
                return engine::requestScreenshot(arg);
            }
            return engine::screenshotPending();
        });
    });
    runner.addCommand("say", [](const std::string& arg) {
        // A line for the person watching a scripted session (a summary of where the script is).
        std::printf("%s\n", arg.c_str());
        std::fflush(stdout);
    });
    runner.addCommand("wait-for-scene", [&runner](const std::string& a) {
        // "wait-for-scene NAME": the script goes on once the scene NAME is loaded and has run a
        // frame (its objects have started), however long the start-up or the change took, so a
        // script need not guess a time. A name that is no scene of the game is an error at once.
        const auto& scenes = engine::Engine::current().buildList();
        if (std::none_of(scenes.begin(), scenes.end(), [&a](const engine::SceneDefinition& s) { return s.name == a; }))
            throw engine::ScriptError("no scene named '" + a + "'");
        bool ranAFrame = false;
        runner.holdWhile([a, ranAFrame]() mutable {
            const engine::Scene* scene = engine::Engine::current().activeScene();
            const bool loaded = scene && scene->name() == a;
            if (loaded && ranAFrame) return false;
            ranAFrame = loaded;  // asked before each frame: loaded now, it has run one when next asked
            return true;
        });
    });
    runner.addCommand("quit", [&runner](const std::string&) { runner.requestQuit(); });
    content::addScriptCommands(runner);
}

}  // namespace app
