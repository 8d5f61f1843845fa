// GLSL of the scene passes: lit meshes, the shadow depth pass, the sky, the blur and the copy to
// the window. Instanced: every mesh vertex stream is drawn with a stream of object matrices.
#pragma once

namespace engine::glr {

/// Attribute slots shared by the mesh and instance streams.
enum SceneAttribute { kAttrPosition = 0, kAttrNormal = 1, kAttrUv = 2, kAttrModel0 = 3 };

/// Vertex shader of the lit and depth passes.
extern const char* const kMeshVertexShader;
/// Fragment shader of the lit pass.
extern const char* const kMeshFragmentShader;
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
