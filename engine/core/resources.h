// The resource store: templates that build fresh object trees and shared data assets, found by
// path or by folder, so the game loads cars, paints and panels by name.
#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/game_object.h"

namespace engine {

/// A template (prefab): builds a fresh, detached object tree each time it is called.
using Template = std::function<std::unique_ptr<GameObject>()>;

/// Resources stored with the application, by path ("Cars/kanjo/kanjo", "carPaintSettings/metallic/x").
class Resources {
public:
    /// Registers a template under `path`.
    void addTemplate(const std::string& path, Template t) { templates_[path] = std::move(t); }
    /// Registers a data asset under `path`; its name becomes the last path element.
    void addAsset(const std::string& path, std::shared_ptr<DataAsset> a);
    /// The template at `path`, or null.
    const Template* loadTemplate(const std::string& path) const {
        auto it = templates_.find(path);
        return it == templates_.end() ? nullptr : &it->second;
    }
    /// The data asset of type T at `path`, or null when absent or of another type.
    template <typename T>
    T* load(const std::string& path) const {
        auto it = assets_.find(path);
        return it == assets_.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    /// Every data asset of type T at `folder` or below, ordered by path.
    template <typename T>
    std::vector<T*> loadAll(const std::string& folder) const {
        std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
        std::vector<T*> out;
        for (auto it = assets_.lower_bound(prefix); it != assets_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
            if (auto* t = dynamic_cast<T*>(it->second.get())) out.push_back(t);
        return out;
    }
    /// Paths of every registered template, ordered.
    std::vector<std::string> templatePaths() const;

private:
    std::map<std::string, Template> templates_;
    std::map<std::string, std::shared_ptr<DataAsset>> assets_;
};

}  // namespace engine
