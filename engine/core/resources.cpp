/*
 * Stores assets by path, replacing an earlier one at the same path, and lists template paths in
 * map order.
 */
#include "engine/core/resources.h"

namespace engine {

void Resources::addAsset(const std::string& path, std::shared_ptr<DataAsset> a) {
    // A name already set is kept; an unnamed asset at "paint/red" becomes "red".
    if (a->name.empty()) {
        auto slash = path.find_last_of('/');
        a->name = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    assets_[path] = std::move(a);
}

std::vector<std::string> Resources::templatePaths() const {
    std::vector<std::string> out;
    for (auto& [p, t] : templates_) out.push_back(p);
    return out;
}

}  // namespace engine
