/*
 * Fills the resource store with paints, wheel sets and factory records read from disk. Each preset
 * file is parsed, its resource path is derived from its location, and that path must equal the one
 * its name gives, because later lookups go by name alone. The three steps depend on each other in
 * order. An error throws midway, leaving what was already registered in the store.
 */
#include "content/cars/setup_assets.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/cars/factory_records.h"
#include "game/state/preset_paths.h"
#include "content/cars/record_json.h"

namespace content {

using game::kPaintPresetFolder;
using game::paintPresetPath;
using game::kWheelPresetFolder;
using game::wheelPresetPath;
using game::factoryRecordPath;

namespace {

namespace fs = std::filesystem;

// JSON files under `dir`, sorted, so registration does not depend on the directory order.
std::vector<fs::path> jsonFilesUnder(const fs::path& dir) {
    std::vector<fs::path> files;
    // A missing folder yields an empty list, not an error; the gap shows up only when a later
    // lookup by name fails.
    if (!fs::is_directory(dir)) return files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Resource path of a file: its path below the assets folder, without ".json", '/'-separated.
std::string resourcePathOf(const fs::path& file, const fs::path& root) {
    // For example, <root>/wheelsToSet/fiveSpoke.json becomes "wheelsToSet/fiveSpoke".
    // generic_string gives forward slashes on every platform, which the comparison with the preset
    // paths needs.
    return fs::relative(file, root).replace_extension().generic_string();
}

}  // namespace

nlohmann::json readJsonFile(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

void registerCarSetupAssets(engine::Resources& store, const fs::path& assetsRoot) {
    for (const fs::path& file : jsonFilesUnder(assetsRoot / kPaintPresetFolder)) {
        auto paint = paintPresetFromJson(readJsonFile(file));
        const std::string path = resourcePathOf(file, assetsRoot);
        // paintPresetPath returns an optional; an empty one compares unequal to any string, so a
        // name without a finish word is rejected here too.
        if (paintPresetPath(paint->colorName) != path)
            throw std::runtime_error(file.string() + ": paint " + paint->colorName + " is not where its name puts it");
        store.addAsset(path, std::move(paint));
    }
    // Parsing a wheel looks up its rim paint in the store, so the paint loop must have finished.
    for (const fs::path& file : jsonFilesUnder(assetsRoot / kWheelPresetFolder)) {
        auto wheel = wheelPresetFromJson(readJsonFile(file), store);
        const std::string path = resourcePathOf(file, assetsRoot);
        if (wheelPresetPath(wheel->wheelName) != path)
            throw std::runtime_error(file.string() + ": wheel set " + wheel->wheelName + " is not where its name puts it");
        store.addAsset(path, std::move(wheel));
    }
    std::set<std::string> keys;
    for (auto& record : buildFactoryRecords(readJsonFile(assetsRoot / kFactoryTuningFile), store)) {
        if (!keys.insert(record->carName).second)
            throw std::runtime_error("two factory records for " + record->carName);
        // Worked out before the move below, which empties `record`.
        const std::string path = factoryRecordPath(record->carName);
        store.addAsset(path, std::move(record));
    }
}

}  // namespace content
