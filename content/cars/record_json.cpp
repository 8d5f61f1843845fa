/*
 * Converts JSON into paint and wheel presets, and finds registered presets by name. Parsing runs
 * inside a wrapper that turns the JSON library's exceptions into std::runtime_error, so callers
 * have one type to catch. Lookups go from name to resource path to store, and throw instead of
 * returning null. A wheel preset uses such a lookup for its rim paint, so paints have to be
 * registered before wheels are parsed.
 */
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
    // Only JSON exceptions get the prefix; a std::runtime_error thrown inside f passes through
    // unchanged, as it already carries its own message.
    try {
        return f();
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(what + ": " + e.what());
    }
}

std::uint8_t channel(const nlohmann::json& v) {
    // Read as int and checked before narrowing: 300 cast straight to a byte would wrap to 44.
    const int level = v.get<int>();
    if (level < 0 || level > 255) throw std::runtime_error("colour channel outside 0..255: " + std::to_string(level));
    return static_cast<std::uint8_t>(level);
}

}  // namespace

std::shared_ptr<game::carPaintCore> paintPresetFromJson(const nlohmann::json& j) {
    return withContext("paint preset", [&] {
        auto preset = std::make_shared<game::carPaintCore>();
        preset->colorName = j.at("colorName").get<std::string>();
        preset->name = preset->colorName;
        const nlohmann::json& channels = j.at("targetColor");
        // Tested before the indexing below, which does no bounds check on a const array.
        if (!channels.is_array() || channels.size() != 4)
            throw std::runtime_error("paint preset " + preset->colorName + ": targetColor needs four channels");
        preset->targetColor = {channel(channels[0]), channel(channels[1]), channel(channels[2]), channel(channels[3])};
        preset->power = j.at("power").get<float>();
        preset->multiply = j.at("multiply").get<float>();
        preset->smoothness = j.at("smoothness").get<float>();
        if (j.contains("price")) preset->price = j.at("price").get<std::int32_t>();
        return preset;
    });
}

std::shared_ptr<game::wheelSetup> wheelPresetFromJson(const nlohmann::json& j, const engine::Resources& store) {
    return withContext("wheel preset", [&] {
        auto wheels = std::make_shared<game::wheelSetup>();
        wheels->wheelName = j.at("wheelName").get<std::string>();
        wheels->name = wheels->wheelName;
        wheels->wheelMesh = j.at("wheelMesh").get<std::string>();
        // Points at the store's own preset, so the paint must outlive this wheel set.
        wheels->wheelColor = &paintPresetByName(store, j.at("wheelColor").get<std::string>());
        if (j.contains("price")) wheels->price = j.at("price").get<std::int32_t>();
        return wheels;
    });
}

const game::carPaintCore& paintPresetByName(const engine::Resources& store, const std::string& colorName) {
    const auto path = paintPresetPath(colorName);
    // The path is an optional, empty when the name selects no paint folder, so it must be tested
    // before it is dereferenced.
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
