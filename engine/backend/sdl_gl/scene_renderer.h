// Draws the 3D scene: every active mesh renderer with its material, seen by each active camera
// (lowest depth first), lit by the first directional light (or a default sun) under a sky made
// from the camera's background colour. The picture is made at the render resolution with the
// quality level's shadows, anti-aliasing and draw distance, blurred while a depth-of-field
// override is on, and then copied into the window where the letterbox puts it. Renderers sharing
// a mesh and a material are drawn in one instanced call.
#pragma once
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/backend/sdl_gl/gl_math.h"
#include "engine/backend/sdl_gl/letterbox.h"
#include "engine/backend/sdl_gl/gpu_mesh_cache.h"
#include "engine/backend/sdl_gl/quality_profile.h"
#include "engine/backend/sdl_gl/render_targets.h"
#include "engine/backend/sdl_gl/scene_shaders.h"
#include "engine/backend/sdl_gl/shader.h"
#include "engine/render/material.h"

namespace engine {
class Camera;
}

namespace engine::glr {

/// Material property names the renderer reads.
namespace props {
inline constexpr const char* kPaintColor = "Color_C2BC5332";       ///< car paint colour
inline constexpr const char* kPaintPower = "Vector1_D750DA70";     ///< car paint power
inline constexpr const char* kPaintMultiply = "Vector1_B2D0DF3D";  ///< car paint multiply
inline constexpr const char* kPaintSmoothness = "Vector1_6F644E96";  ///< car paint smoothness
inline constexpr const char* kColor = "_Color";                    ///< base colour of other materials
inline constexpr const char* kGlossiness = "_Glossiness";          ///< smoothness of other materials
inline constexpr const char* kMetallic = "_Metallic";              ///< metal share of other materials
inline constexpr const char* kEmissionColor = "_EmissionColor";    ///< emitted colour
inline constexpr const char* kEmissionKeyword = "_EMISSION";       ///< switches the emission on
}  // namespace props

/// How a material looks to the lighting.
struct Surface {
    Color base{0.7f, 0.7f, 0.7f, 1};  ///< diffuse colour and opacity
    Vector3 emission;                  ///< light given off, added to the lit colour
    float smoothness = 0;              ///< 0 rough (matte, no highlight) .. 1 mirror: sharpness of the highlight
    float metal = 0;                   ///< 0 .. 1: share of the colour that is reflection
    float specularScale = 1;           ///< strength of highlight and reflection
    bool markings = false;             ///< draws road markings from the mesh's marking coordinates (road_marks.h)
    /// True when the surface lets the scene behind show through.
    bool transparent() const { return base.a < 0.999f; }
};

/// The surface of a material (null: plain grey). The road-markings keyword switches the markings on. A plain material is matte unless it sets its
/// smoothness ("_Glossiness"). Car paint, recognised by its colour property,
/// takes its smoothness directly, its metal share from the power (0.5 none .. 5 chrome) and its
/// highlight strength from the multiply; the emission shows only while its keyword is on and is
/// tinted by the base colour, as the lamp's colour would tint it.
Surface surfaceOf(const Material* material);

/// Counts of the last picture.
struct SceneStats {
    int drawCalls = 0;     ///< instanced calls of the lit passes
    long triangles = 0;    ///< triangles sent to the lit passes
    int drawn = 0;         ///< renderers drawn, summed over cameras
    int culled = 0;        ///< renderers outside the view or the draw distance
    int shadowCasters = 0; ///< renderers drawn into the shadow map
    bool blurred = false;  ///< the depth-of-field blur was applied
    int cameras = 0;       ///< cameras drawn
};

/// The scene renderer; needs a current GL context.
class SceneRenderer {
public:
    /// Builds the shaders (throws std::runtime_error when the driver refuses one).
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    /// Draws the running engine's scene into the off-screen picture of `width` x `height` pixels.
    void render(int width, int height, long frame);
    /// Copies the last picture into the window's framebuffer at the letterbox (bars black).
    void present(const Letterbox& box);
    /// Counts of the last render.
    const SceneStats& stats() const { return stats_; }

private:
    struct Item;
    struct Batch;
    struct Light;
    struct View;
    struct Scene;
    // The steps of a picture, in the order render() takes them.
    /// Every active mesh renderer with its mesh uploaded, once per frame.
    std::vector<Item> gatherItems(long frame);
    /// The first active light, else a default sun.
    static Light findSun();
    /// Where `camera` stands and looks, its draw distance and its sky colours.
    static View viewOf(Camera& camera, int width, int height, const RenderProfile& profile);
    /// Draws the scene as `camera` sees it into `target` (the shadow map first for the first camera).
    void drawCamera(Camera& camera, bool firstCamera, const Scene& scene, const Target& target, const RenderProfile& profile);
    /// The items `view` sees: solid ones into instanced batches, small first; see-through ones farthest first.
    void sortVisible(const std::vector<Item>& items, const View& view, std::vector<Batch>& opaque, std::vector<const Item*>& seeThrough);
    /// Sets the values every lit draw of the camera shares and binds the shadow map.
    void prepareLitPass(const View& view, const Light& sun, const RenderProfile& profile);
    /// The sky where nothing solid was drawn.
    void drawSky(const View& view, const Light& sun);
    /// The see-through items blended over the solid scene, in the order given.
    void drawSeeThrough(const std::vector<const Item*>& seeThrough);
    /// Resolves the anti-aliased picture and blurs it while a depth-of-field override is on.
    void finishPicture(int width, int height, const RenderProfile& profile);
    /// The lit pass's values shared by every draw of one camera.
    struct LitFrame {
        Mat4 viewProj;                                  // world to clip space
        Vector3 eye, sunDirection, sunColor;            // world position; the way the light travels; its colour
        Vector3 zenith, horizon, ground;                // sky and ground colours
        Vector3 ambientSky, ambientGround;              // fill light from above and below
        float fogStart = 0, fogEnd = 0;                 // metres from the eye
        float shadowTexel = 0;                          // one shadow-map texel in map units
        int shadowRadius = -1;                          // shadow filter radius; -1: no shadow this pass
    };
    /// Makes the lit program for `surface` current, with the camera's values set on it once a pass.
    Program& useLit(const Surface& surface);
    /// Draws `batches` instanced; with `unlit` (the depth pass) no material is set, else each
    /// batch's material picks its lit program.
    void drawBatches(std::vector<Batch>& batches, Program* unlit);
    void renderShadow(const std::vector<Item>& items, const Light& sun, const Vector3& focus, const RenderProfile& profile);
    void blur(float strength);

    std::array<std::unique_ptr<Program>, kLitVariantCount> lit_;  // one lit program a combination of switches (LitVariant::key)
    std::array<long, kLitVariantCount> litPrepared_{};           // the pass whose values each lit program holds
    long litPass_ = 0;                             // counts camera passes
    Program* litCurrent_ = nullptr;                // the lit program in use, null after another program
    LitFrame litFrame_;
    std::unique_ptr<Program> depth_, sky_, blur_, copy_, present_;
    GLuint emptyVao_ = 0;
    GLuint instanceVbo_ = 0;
    MeshCache meshes_;
    Target msaa_, picture_, half_, blurA_, blurB_, shadow_;
    /// A rectangle of shadow-map texels, x0 and y0 inside, x1 and y1 past the end.
    struct ShadowRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        void grow(int ax, int ay, int bx, int by) {
            if (bx <= ax || by <= ay) return;
            if (empty()) *this = {ax, ay, bx, by};
            else *this = {std::min(x0, ax), std::min(y0, ay), std::max(x1, bx), std::max(y1, by)};
        }
        void clip(int w, int h) {
            x0 = std::clamp(x0, 0, w), x1 = std::clamp(x1, 0, w), y0 = std::clamp(y0, 0, h), y1 = std::clamp(y1, 0, h);
        }
    };
    Mat4 lightViewProj_;
    GLuint shadowFbo_ = 0;   // the shadow map whose covered texels `shadowUsed_` holds
    ShadowRect shadowUsed_;  // texels of the map drawn into last frame (the rest holds the far depth)
    bool shadowReady_ = false;
    bool showBlurred_ = false;
    SceneStats stats_;
};

/// The depth-of-field blur strength of the running scene: 0 when no enabled volume has an active
/// depth-of-field override, else about 1 for the default lens, more for a longer lens or a wider
/// aperture, times the volume's weight.
float depthOfFieldStrength();

}  // namespace engine::glr
