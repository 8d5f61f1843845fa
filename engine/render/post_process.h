// Post-processing of a scene: a volume holds a profile of effect overrides, each with an on/off
// flag. The backend blurs the scene behind the interface while an active depth-of-field override
// is in an enabled volume.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {

/// Base of the effect overrides of a profile.
class PostProcessEffectSettings {
public:
    virtual ~PostProcessEffectSettings() = default;
    /// True while the override takes effect.
    bool active = true;
};

/// Depth of field: blurs what lies away from the focus distance.
class DepthOfField : public PostProcessEffectSettings {
public:
    /// Distance that stays sharp, metres.
    float focusDistance = 10;
    /// Aperture, f-stops: lower blurs more.
    float aperture = 5.6f;
    /// Focal length of the lens, millimetres: longer blurs more.
    float focalLength = 50;
};

/// A list of effect overrides, at most one of each kind.
class PostProcessProfile {
public:
    /// The override of kind T, or null.
    template <typename T>
    T* tryGetSettings() const {
        for (auto& s : settings_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    /// The override of kind T, added when missing.
    template <typename T>
    T& addSettings() {
        if (T* t = tryGetSettings<T>()) return *t;
        settings_.push_back(std::make_unique<T>());
        return static_cast<T&>(*settings_.back());
    }

private:
    std::vector<std::unique_ptr<PostProcessEffectSettings>> settings_;
};

/// Applies its profile to the picture (everywhere when global).
class PostProcessVolume : public Component {
public:
    /// True when the volume applies everywhere, not only inside its bounds.
    bool isGlobal = true;
    /// Strength of the volume's effects, 0..1.
    float weight = 1;
    /// The effect overrides; null for none.
    std::shared_ptr<PostProcessProfile> profile;
};

}  // namespace engine
