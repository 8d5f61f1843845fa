#include "content/cars/record_json.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/state/preset_paths.h"

namespace content {

using game::paintPresetPath;
using game::wheelPresetPath;

namespace {

// nlohmann's own errors name no file or record; rethrow with the record's name.
template <typename F>
auto withContext(const std::string& what, F f) {
    try {
        return f();
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(what + ": " + e.what());
    }
}

std::uint8_t channel(const nlohmann::json& v) {
    const int c = v.get<int>();
    if (c < 0 || c > 255) throw std::runtime_error("colour channel outside 0..255: " + std::to_string(c));
    return static_cast<std::uint8_t>(c);
}

}  // namespace

std::shared_ptr<game::carPaintCore> paintPresetFromJson(const nlohmann::json& j) {
    return withContext("paint preset", [&] {
        auto p = std::make_shared<game::carPaintCore>();
        p->colorName = j.at("colorName").get<std::string>();
        p->name = p->colorName;
        const nlohmann::json& c = j.at("targetColor");
        if (!c.is_array() || c.size() != 4)
            throw std::runtime_error("paint preset " + p->colorName + ": targetColor needs four channels");
        p->targetColor = {channel(c[0]), channel(c[1]), channel(c[2]), channel(c[3])};
        p->power = j.at("power").get<float>();
        p->multiply = j.at("multiply").get<float>();
        p->smoothness = j.at("smoothness").get<float>();
        if (j.contains("price")) p->price = j.at("price").get<std::int32_t>();
        return p;
    });
}

std::shared_ptr<game::wheelSetup> wheelPresetFromJson(const nlohmann::json& j, const engine::Resources& store) {
    return withContext("wheel preset", [&] {
        auto w = std::make_shared<game::wheelSetup>();
        w->wheelName = j.at("wheelName").get<std::string>();
        w->name = w->wheelName;
        w->wheelMesh = j.at("wheelMesh").get<std::string>();
        w->wheelColor = &paintPresetByName(store, j.at("wheelColor").get<std::string>());
        if (j.contains("price")) w->price = j.at("price").get<std::int32_t>();
        return w;
    });
}

const game::carPaintCore& paintPresetByName(const engine::Resources& store, const std::string& colorName) {
    const auto path = paintPresetPath(colorName);
    if (!path) throw std::runtime_error("paint name without a finish word: " + colorName);
    const game::carPaintCore* p = store.load<game::carPaintCore>(*path);
    if (!p) throw std::runtime_error("no paint preset at " + *path);
    return *p;
}

const game::wheelSetup& wheelPresetByName(const engine::Resources& store, const std::string& wheelName) {
    const std::string path = wheelPresetPath(wheelName);
    const game::wheelSetup* w = store.load<game::wheelSetup>(path);
    if (!w) throw std::runtime_error("no wheel preset at " + path);
    return *w;
}

}  // namespace content
