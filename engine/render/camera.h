// The cameras and the sun of a scene, as data the backend draws with.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// A perspective camera looking along its object's forward axis.
class Camera : public Component {
public:
    /// Vertical field of view, degrees.
    float fieldOfView = 60;
    /// Nearest distance drawn, metres.
    float nearClipPlane = 0.3f;
    /// Farthest distance drawn, metres.
    float farClipPlane = 1000;
    /// Colour the picture is cleared to before drawing.
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    /// Drawing order among cameras: higher draws later, on top.
    float depth = 0;
    /// Width over height of the render resolution.
    float aspect() const;
    /// The first active, enabled camera on an object tagged "MainCamera", or null.
    static Camera* main();
    /// Every active, enabled camera, lowest depth first.
    static std::vector<Camera*> allCameras();
};

/// Kinds of light.
enum class LightType { Directional };

/// A light; a directional one shines along its object's forward axis.
class Light : public Component {
public:
    /// Kind of light.
    LightType type = LightType::Directional;
    /// Colour of the light.
    Color color{1, 1, 1, 1};
    /// Brightness factor.
    float intensity = 1;
};

}  // namespace engine
