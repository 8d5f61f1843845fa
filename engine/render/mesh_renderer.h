// Draws its object's mesh (from the mesh filter) with one material per sub-mesh. The list holds
// shared materials until code asks for `materials()`: then each slot gets its own copy, made once,
// so a change through that list (the brake lights of one car) stays on this renderer and leaves
// every other renderer that shared the material alone.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

/// Draws the mesh of the object's mesh filter; the component's enabled flag shows or hides it.
class MeshRenderer : public Component {
public:
    /// The material list as it is drawn, copies included; slots may be null.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return list_; }
    /// Replaces the list with shared materials (earlier copies are dropped).
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> list);
    /// The first material as drawn, or null.
    std::shared_ptr<Material> sharedMaterial() const { return list_.empty() ? nullptr : list_.front(); }
    /// Makes `m` the first material, shared (the list gets one slot when empty).
    void setSharedMaterial(std::shared_ptr<Material> m);
    /// This renderer's own materials: every shared slot is replaced by a copy on first use.
    const std::vector<std::shared_ptr<Material>>& materials();
    /// This renderer's own first material (see materials()), or null.
    std::shared_ptr<Material> material();
    /// True when slot `i` holds this renderer's own copy.
    bool isInstance(std::size_t i) const { return i < own_.size() && own_[i]; }

private:
    std::vector<std::shared_ptr<Material>> list_;
    std::vector<bool> own_;
};

}  // namespace engine
