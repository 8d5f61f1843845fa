/*
 * Stores shader values by name and numbers the names in one process-wide table. Ids are only a
 * shorthand: the id overloads turn them back into names before touching a material's maps.
 */
#include "engine/render/material.h"

#include <stdexcept>
#include <vector>

namespace engine {

namespace {
// names[id] is the name that byName maps to id, so both must grow together and entries must never
// be removed or reordered.
struct PropertyIds {
    std::map<std::string, int> byName;
    std::vector<std::string> names;
};
PropertyIds& ids() {
    static PropertyIds table;
    return table;
}
}  // namespace

Material::Material(std::string n, std::string shader) : name(std::move(n)), shaderName(std::move(shader)) {}

int Material::propertyToId(const std::string& n) {
    PropertyIds& t = ids();
    auto it = t.byName.find(n);
    if (it != t.byName.end()) return it->second;
    int id = static_cast<int>(t.names.size());
    t.names.push_back(n);
    t.byName.emplace(n, id);
    return id;
}

// The reference points into a growing vector, so registering a new name later can invalidate it.
const std::string& Material::propertyName(int id) {
    PropertyIds& t = ids();
    if (id < 0 || id >= static_cast<int>(t.names.size()))
        throw std::out_of_range("unknown material property id " + std::to_string(id));
    return t.names[static_cast<std::size_t>(id)];
}

Color Material::getColor(const std::string& n) const {
    auto it = colors_.find(n);
    return it == colors_.end() ? Color{0, 0, 0, 0} : it->second;
}

float Material::getFloat(const std::string& n) const {
    auto it = floats_.find(n);
    return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace engine
