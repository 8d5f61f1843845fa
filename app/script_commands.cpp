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
    engine::GameObject* g = engine::Engine::current().find(name);
    if (!g) throw engine::ScriptError("no active widget named '" + name + "'");
    return *g;
}

float number(const std::string& text) {
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(v)) throw engine::ScriptError("needs a finite number, got '" + text + "'");
    return v;
}

engine::EventSystem& events() { return engine::Engine::current().service<engine::EventSystem>(); }

void note(const std::string& what, const std::string& name) {
    engine::logLine("script: " + what + " '" + name + "' did nothing: the widget is not interactable");
}
}  // namespace

void addScriptCommands(engine::ScriptRunner& runner) {
    runner.addCommand("tap", [](const std::string& a) {
        if (!events().tap(widget(a))) note("tap", a);
    });
    runner.addCommand("down", [](const std::string& a) {
        if (!events().press(widget(a))) note("down", a);
    });
    runner.addCommand("up", [](const std::string& a) {
        engine::GameObject* g = engine::Engine::current().findIncludingInactive(a);
        if (!g) throw engine::ScriptError("no widget named '" + a + "'");
        events().release(*g);
    });
    runner.addCommand("slide", [](const std::string& a) {
        // "slide NAME VALUE": moves a slider as a finger would, so its value-changed event runs.
        auto sp = a.find_last_of(' ');
        if (sp == std::string::npos) throw engine::ScriptError("needs a slider name and a value");
        engine::GameObject& g = widget(a.substr(0, sp));
        auto* slider = g.getComponent<engine::Slider>();
        if (!slider) throw engine::ScriptError("'" + g.name + "' is not a slider");
        if (!events().setSliderValue(*slider, number(a.substr(sp + 1)))) note("slide", g.name);
    });
    runner.addCommand("tilt", [](const std::string& a) {
        auto& input = engine::Engine::current().service<engine::Input>();
        engine::Vector3 acc = input.acceleration();
        acc.x = number(a);
        input.setAcceleration(acc);
    });
    runner.addCommand("pause-app", [](const std::string&) { engine::Engine::current().applicationPause(true); });
    runner.addCommand("resume-app", [](const std::string&) { engine::Engine::current().applicationPause(false); });
    runner.addCommand("state", [](const std::string& a) {
        if (a.empty()) throw engine::ScriptError("needs a file name");
        game::core* state = game::core::Instance();
        if (!state) throw engine::ScriptError("the game state does not exist yet");
        game::writeStateFile(*state, a);
    });
    runner.addCommand("print", [](const std::string& a) {
        engine::GameObject* g = engine::Engine::current().findIncludingInactive(a);
        if (!g) throw engine::ScriptError("no object named '" + a + "'");
        std::string text;
        if (auto* label = g->getComponent<engine::Label>()) text = label->text;
        else text = g->activeInHierarchy() ? "active" : "inactive";
        std::printf("%s: %s\n", a.c_str(), text.c_str());
        std::fflush(stdout);
    });
    runner.addCommand("screenshot", [&runner](const std::string& a) {
        if (a.empty()) throw engine::ScriptError("needs a file name");
        // Without a window there is no picture; the run goes on so one script serves both loops.
        if (!engine::GameWindow::current()) {
            engine::logLine("script: screenshot '" + a + "' skipped: no window");
            return;
        }
        // The picture is of the game as the lines before left it: the frame of this line still
        // shows what they replace (a car preview is destroyed at its end), so the next frame is
        // taken, and the script waits for it, so that the lines after are not in it.
        bool requested = false;
        runner.holdWhile([a, requested]() mutable {
            if (!requested) {
                requested = true;
                return engine::requestScreenshot(a);
            }
            return engine::screenshotPending();
        });
    });
    runner.addCommand("say", [](const std::string& a) {
        // A line for the person watching a scripted session (a summary of where the script is).
        std::printf("%s\n", a.c_str());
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
