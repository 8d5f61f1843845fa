// GLSL of the scene passes: lit meshes, the shadow depth pass, the sky, the blur and the copy to
// the window. Instanced: every mesh vertex stream is drawn with a stream of object matrices.
#pragma once
#include <string>

namespace engine::glr {

/// Attribute slots shared by the mesh and instance streams.
enum SceneAttribute { kAttrPosition = 0, kAttrNormal = 1, kAttrUv = 2, kAttrModel0 = 3 };

/// Vertex shader of the lit and depth passes.
extern const char* const kMeshVertexShader;
/// The switches of the lit pass that hold for a whole draw, each combination its own program.
struct LitVariant {
    int shadowRadius = -1;   ///< shadow filter radius (0 one tap, 1 four, 2 nine); -1: no shadow
    bool markings = false;   ///< draws road markings from the marking coordinates
    bool highlight = false;  ///< adds the highlight and the sky's reflection
    /// A small number naming the combination, for looking its program up.
    int key() const { return (shadowRadius + 1) * 4 + (markings ? 2 : 0) + (highlight ? 1 : 0); }
};
/// How many combinations there are: LitVariant::key() runs from 0 to one less.
inline constexpr int kLitVariantCount = 16;
/// Fragment shader of the lit pass for one combination of switches.
std::string meshFragmentShader(const LitVariant& variant);
/// Fragment shader of the shadow depth pass.
extern const char* const kDepthFragmentShader;
/// Full-screen triangle vertex shader (sky, blur, copy).
extern const char* const kFullscreenVertexShader;
/// Full-screen triangle on the far plane, for the sky.
extern const char* const kSkyVertexShader;
/// Sky gradient with the sun.
extern const char* const kSkyFragmentShader;
/// One direction of a separable Gaussian blur.
extern const char* const kBlurFragmentShader;
/// Plain texture copy.
extern const char* const kCopyFragmentShader;
/// Two triangles over the viewport (six vertices), for showing the picture in the window.
extern const char* const kQuadVertexShader;
/// The picture as it is, alpha included (the scene's picture is opaque throughout).
extern const char* const kPresentFragmentShader;

}  // namespace engine::glr
