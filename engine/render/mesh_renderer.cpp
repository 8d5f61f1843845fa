/*
 * Keeps a material list and a parallel list of flags marking this renderer's own copies; both must
 * stay the same length. Setting a shared material clears its flag, so the next materials() call
 * copies it.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

void MeshRenderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
    list_ = std::move(list);
    own_.assign(list_.size(), false);
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> m) {
    if (list_.empty()) {
        list_.push_back(std::move(m));
        own_.push_back(false);
    } else {
        list_[0] = std::move(m);
        own_[0] = false;
    }
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
    for (std::size_t i = 0; i < list_.size(); ++i) {
        // Skipping flagged slots keeps earlier copies and the changes made to them.
        if (own_[i] || !list_[i]) continue;
        auto copy = std::make_shared<Material>(*list_[i]);
        copy->name += " (Instance)";
        list_[i] = std::move(copy);
        own_[i] = true;
    }
    return list_;
}

std::shared_ptr<Material> MeshRenderer::material() {
    // This copies every shared slot, not just the first.
    const auto& m = materials();
    return m.empty() ? nullptr : m.front();
}

}  // namespace engine
