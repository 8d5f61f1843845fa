/*
 * Turns the engine's cameras, meshes and sun into one picture and puts it in the window. render
 * gathers the drawable items, lets the first camera fill the shadow map, draws solid batches and
 * then see-through items for each camera, and has the picture resolved and perhaps blurred;
 * present then copies the result into the letterbox. The passes talk through members:
 * shadowReady_, lightViewProj_ and litFrame_ must be set before drawBatches uses a lit program.
 * Batches point into the frame's item list, so that list must not change while they live.
 */
#include "engine/backend/sdl_gl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include "engine/backend/sdl_gl/scene_shaders.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_process.h"
#include "engine/render/quality_settings.h"
#include "engine/render/road_marks.h"

namespace engine::glr {

namespace {

Vector3 rgb(const Color& c) { return {c.r, c.g, c.b}; }
Vector3 mix(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
void setVec3(Program& p, const char* name, const Vector3& v) { gl::Uniform3f(p.loc(name), v.x, v.y, v.z); }
// The matrix goes up untransposed, so m.m has to be in GL's column order; drawBatches relies on
// the same layout when it feeds model matrices as four vec4 attributes.
void setMat4(Program& p, const char* name, const Mat4& m) { gl::UniformMatrix4fv(p.loc(name), 1, GL_FALSE, m.m); }

// Inverse of a general 4x4 matrix (cofactors); the identity when it is singular.
Mat4 inverse(const Mat4& a) {
    const float* m = a.m;
    float inv[16];
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] + m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] + m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] - m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // The determinant reuses cofactors computed above, so it needs no expansion of its own. For a
    // uniform scale by 2 with m[15] at 1, det is 8 and inv[0] is 4, which gives the expected 0.5.
    float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    Mat4 out;
    if (std::abs(det) < 1e-20f) return out;
    for (int i = 0; i < 16; ++i) out.m[i] = inv[i] / det;
    return out;
}

// The six planes of a view-projection matrix (a x + b y + c z + d >= 0 inside).
struct Frustum {
    float planes[6][4];
    // A point is inside when -w <= x <= w, and likewise for y and z. Each half of that is one
    // plane: w + x >= 0 is row 3 plus row 0, and w - x >= 0 is row 3 minus row 0.
    explicit Frustum(const Mat4& vp) {
        for (int i = 0; i < 3; ++i)
            for (int s = 0; s < 2; ++s) {
                float* p = planes[i * 2 + s];
                float sign = s == 0 ? 1.0f : -1.0f;
                for (int c = 0; c < 4; ++c) p[c] = vp.at(3, c) + sign * vp.at(i, c);
                // Dividing by the length of the normal turns a plane's value into a distance in
                // world units, which sphereVisible needs in order to compare it with a radius.
                float l = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
                if (l > 0)
                    for (float& v : std::span<float>(p, 4)) v /= l;
            }
    }
    // A sphere is dropped only when it lies wholly behind one plane: with radius 2, a value of
    // -1.5 keeps it and -2.5 drops it. Near a corner of the frustum a sphere just outside can
    // still pass, which costs a draw but loses nothing visible.
    bool sphereVisible(const Vector3& c, float r) const {
        for (const auto& p : planes)
            if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -r) return false;
        return true;
    }
};

}  // namespace

// Reduces a material to the numbers the lit shader takes. A paint colour property, when present,
// switches the whole material to the paint properties; otherwise the general ones are read. A null
// material keeps the defaults of Surface. The shadow, sorting and drawing steps each call this
// again for the same material, so extra cost here is multiplied.
Surface surfaceOf(const Material* m) {
    Surface s;
    if (!m) return s;
    if (m->hasColor(props::kPaintColor)) {
        s.base = m->getColor(props::kPaintColor);
        s.smoothness = std::clamp(m->getFloat(props::kPaintSmoothness), 0.0f, 1.0f);
        // Maps a paint power of 0.5 to 5 onto metal 0 to 1: 0.5 gives 0, 2.75 gives 0.5, and
        // anything from 5 up gives 1.
        s.metal = std::clamp((m->getFloat(props::kPaintPower) - 0.5f) / 4.5f, 0.0f, 1.0f);
        s.specularScale = std::max(m->getFloat(props::kPaintMultiply), 0.0f);
    } else {
        if (m->hasColor(props::kColor)) s.base = m->getColor(props::kColor);
        if (m->hasFloat(props::kGlossiness)) s.smoothness = std::clamp(m->getFloat(props::kGlossiness), 0.0f, 1.0f);
        s.metal = std::clamp(m->getFloat(props::kMetallic), 0.0f, 1.0f);
    }
    s.markings = m->isKeywordEnabled(kRoadMarkingsKeyword);
    if (m->isKeywordEnabled(props::kEmissionKeyword)) {
        Color e = m->getColor(props::kEmissionColor);
        // The base colour tints the glow channel by channel: a base of 0 passes 0.3 of the
        // emission, 0.4 passes 0.9, and from 0.8 up the factor stays at 1.5.
        auto tint = [](float e, float b) { return e * std::min(0.3f + b * 1.5f, 1.5f); };
        s.emission = {tint(e.r, s.base.r), tint(e.g, s.base.g), tint(e.b, s.base.b)};
    }
    return s;
}

// The strongest active volume wins; volumes are not added up or blended. The result is 0 when none
// applies, and finishPicture then skips the blur.
float depthOfFieldStrength() {
    float strength = 0;
    for (PostProcessVolume* v : Engine::current().findObjectsOfType<PostProcessVolume>()) {
        if (!v->isActiveAndEnabled() || !v->profile || v->weight <= 0) continue;
        auto* dof = v->profile->tryGetSettings<DepthOfField>();
        if (!dof || !dof->active) continue;
        // Scaled so that a 50 mm lens at f/5.6 gives 1. A 100 mm lens at f/2.8 gives 4, which the
        // clamp below cuts to 3. The floor on the aperture keeps the division away from zero.
        float lens = std::max(dof->focalLength, 1.0f) / std::max(dof->aperture, 0.1f) / (50.0f / 5.6f);
        // The weight is applied after the clamp, so a fading volume can go below 0.3: at weight
        // 0.1 the weakest lens gives 0.03.
        strength = std::max(strength, std::clamp(lens, 0.3f, 3.0f) * std::min(v->weight, 1.0f));
    }
    return strength;
}

// One mesh to draw this frame. Both pointers are borrowed, the mesh from the mesh cache and the
// material from its renderer; the world sphere serves culling, sorting and the shadow map's
// covered area.
struct SceneRenderer::Item {
    GpuMesh* mesh;
    const Material* material;
    Mat4 model;
    Vector3 center;  // world
    float radius;    // world
    float scale;     // largest axis scale
};

// Instances that share one draw. Ranges are picked for the position of one particular item, so a
// batch with ranges holds just that item. Since empty ranges mean the whole mesh, code whose
// chunks were all rejected must not add a batch at all.
struct SceneRenderer::Batch {
    GpuMesh* mesh;
    const Material* material;
    std::vector<const Item*> items;
    std::size_t firstInstance = 0;
    std::vector<std::pair<GLsizei, GLsizei>> ranges;  // first index and count; empty: the whole mesh
};

namespace {
// The index runs of a chunked item's chunks that `keep` accepts (world centre, radius), with
// neighbouring runs joined into one draw.
// Chunks whose sphere begins beyond `coarseFrom` metres from `eye` are drawn coarse.
template <typename Keep>
std::vector<std::pair<GLsizei, GLsizei>> chunkRanges(const GpuMesh& mesh, const Mat4& model, float scale, Keep&& keep,
                                                     const Vector3& eye = {}, float coarseFrom = 1e30f) {
    std::vector<std::pair<GLsizei, GLsizei>> out;
    for (const MeshChunk& c : mesh.chunks) {
        // Chunk spheres are stored in mesh space. The radius grows by the largest axis scale, so
        // the sphere still encloses its chunk when the axes are scaled unevenly.
        const Vector3 centre = transformPoint(model, c.center);
        const float r = c.radius * scale;
        if (!keep(centre, r)) continue;
        // The distance counts from the near side of the sphere: with a limit of 120, a chunk of
        // radius 30 turns coarse once its centre is more than 150 away. A chunk without coarse
        // indices stays fine at any distance.
        const bool coarse = c.coarseCount > 0 && distance(centre, eye) - r > coarseFrom;
        const GLsizei first = coarse ? c.coarseFirst : c.firstIndex, count = coarse ? c.coarseCount : c.indexCount;
        // Runs join only when this one starts where the last one ended: {0, 300} followed by first
        // 300, count 150 becomes {0, 450}. Any gap starts a new run, and so a new draw call.
        if (!out.empty() && out.back().first + out.back().second == first) out.back().second += count;
        else out.push_back({first, count});
    }
    return out;
}
}  // namespace

// Distance from the eye beyond which large meshes are drawn coarse, metres.
constexpr float kCoarseFrom = 120;

// Inside the class this name hides engine::Light, which is why findSun spells out the namespace
// for the engine's component.
struct SceneRenderer::Light {
    Vector3 direction;  // the way the light travels
    Quaternion rotation;
    Vector3 color;
};

// Built once per frame by render and passed on as const, so all cameras draw the same items at the
// same picture size.
struct SceneRenderer::Scene {
    std::vector<Item> items;  // everything drawable this frame
    Light sun;
    int width = 1, height = 1;  // the picture, pixels
};

// Builds every lit variant up front: four shadow radii, with and without markings, with and
// without highlight, 16 programs in all. useLit can then pick one by key without building anything
// in the middle of a frame. Radius -1 is the variant for drawing without a shadow map.
SceneRenderer::SceneRenderer() {
    // The lit and depth programs get the same attribute slots, so one vertex array per mesh works
    // with all of them.
    const std::vector<std::pair<int, const char*>> meshAttrs = {
        {kAttrPosition, "aPos"}, {kAttrNormal, "aNormal"}, {kAttrModel0, "aModel0"}, {kAttrModel0 + 1, "aModel1"},
        {kAttrModel0 + 2, "aModel2"}, {kAttrModel0 + 3, "aModel3"}};
    for (int radius = -1; radius <= 2; ++radius)
        for (bool markings : {false, true})
            for (bool highlight : {false, true}) {
                const LitVariant v{radius, markings, highlight};
                lit_[static_cast<std::size_t>(v.key())] = std::make_unique<Program>(kMeshVertexShader, meshFragmentShader(v), meshAttrs);
            }
    depth_ = std::make_unique<Program>(kMeshVertexShader, kDepthFragmentShader, meshAttrs);
    sky_ = std::make_unique<Program>(kSkyVertexShader, kSkyFragmentShader, std::vector<std::pair<int, const char*>>{});
    blur_ = std::make_unique<Program>(kFullscreenVertexShader, kBlurFragmentShader, std::vector<std::pair<int, const char*>>{});
    copy_ = std::make_unique<Program>(kFullscreenVertexShader, kCopyFragmentShader, std::vector<std::pair<int, const char*>>{});
    present_ = std::make_unique<Program>(kQuadVertexShader, kPresentFragmentShader, std::vector<std::pair<int, const char*>>{});
    // Core-profile GL needs a vertex array bound for any draw, even one that reads no attributes;
    // this empty one serves the sky and the full-screen passes.
    gl::GenVertexArrays(1, &emptyVao_);
    gl::GenBuffers(1, &instanceVbo_);
}

SceneRenderer::~SceneRenderer() {
    // Target has no destructor of its own, so its GL objects have to be released by hand, with the
    // GL context still current.
    for (Target* t : {&msaa_, &picture_, &half_, &blurA_, &blurB_, &shadow_}) t->release();
    if (instanceVbo_) gl::DeleteBuffers(1, &instanceVbo_);
    if (emptyVao_) gl::DeleteVertexArrays(1, &emptyVao_);
}

Program& SceneRenderer::useLit(const Surface& s) {
    // A material whose highlight would be too faint to matter takes the variant without it: a
    // scale of 1 with smoothness 0.005 falls under the limit.
    const LitVariant v{litFrame_.shadowRadius, s.markings, s.specularScale * s.smoothness > 0.01f};
    const auto key = static_cast<std::size_t>(v.key());
    Program& p = *lit_[key];
    // Uniforms stay with their program, so each one needs the frame's values just once per pass.
    // prepareLitPass raises litPass_, which makes every stored number stale at once, and variants
    // that no batch uses cost no uploads.
    if (litPrepared_[key] != litPass_) {
        litPrepared_[key] = litPass_;
        p.use();
        const LitFrame& f = litFrame_;
        setMat4(p, "uViewProj", f.viewProj);
        setMat4(p, "uLightViewProj", lightViewProj_);
        setVec3(p, "uCamPos", f.eye);
        setVec3(p, "uSunDir", f.sunDirection);
        setVec3(p, "uSunColor", f.sunColor);
        setVec3(p, "uSkyZenith", f.zenith);
        setVec3(p, "uSkyHorizon", f.horizon);
        setVec3(p, "uGround", f.ground);
        setVec3(p, "uAmbientSky", f.ambientSky);
        setVec3(p, "uAmbientGround", f.ambientGround);
        gl::Uniform1f(p.loc("uFogStart"), f.fogStart);
        gl::Uniform1f(p.loc("uFogEnd"), f.fogEnd);
        gl::Uniform1f(p.loc("uShadowTexel"), f.shadowTexel);
        // Texture unit 1 is where prepareLitPass binds the shadow depth.
        gl::Uniform1i(p.loc("uShadow"), 1);
    } else if (litCurrent_ != &p) {
        p.use();
    }
    // litCurrent_ has to match the program GL really has bound. Code that binds another program
    // between lit draws must reset it, as drawSky does, or the next uniforms would go to the wrong
    // program.
    litCurrent_ = &p;
    return p;
}

// `unlit` works as a flag: when it is set, the caller has already bound that program and its
// uniforms, and materials are not read. When it is null, each batch chooses its lit program and
// uploads its own surface values.
void SceneRenderer::drawBatches(std::vector<Batch>& batches, Program* unlit) {
    // Every batch's matrices go into one buffer; each draw points the instance stream at its part.
    std::vector<float> matrices;
    for (Batch& b : batches) {
        // Counted in whole matrices of 16 floats: if 48 floats are already stored, this batch
        // starts at instance 3.
        b.firstInstance = matrices.size() / 16;
        for (const Item* it : b.items) matrices.insert(matrices.end(), it->model.m, it->model.m + 16);
    }
    if (matrices.empty()) return;
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Each call replaces the entire buffer, so the firstInstance values hold only within this
    // call.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(matrices.size() * sizeof(float)), matrices.data(), GL_STREAM_DRAW);
    for (Batch& b : batches) {
        if (b.items.empty()) continue;
        if (!unlit) {
            Surface s = surfaceOf(b.material);
            Program& program = useLit(s);
            gl::Uniform4f(program.loc("uBase"), s.base.r, s.base.g, s.base.b, s.base.a);
            setVec3(program, "uEmission", s.emission);
            gl::Uniform1f(program.loc("uSmooth"), s.smoothness);
            gl::Uniform1f(program.loc("uMetal"), s.metal);
            gl::Uniform1f(program.loc("uSpecScale"), s.specularScale);
            // Smoothness sets the highlight's exponent on a power-of-two scale: 0 gives 2, 0.5
            // gives 64 and 1 gives 2048, so equal steps in smoothness tighten the highlight by
            // equal ratios.
            gl::Uniform1f(program.loc("uExponent"), std::exp2(1.0f + 10.0f * s.smoothness));
        }
        gl::BindVertexArray(b.mesh->vao);
        gl::BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        for (int i = 0; i < 4; ++i) {
            const GLuint slot = static_cast<GLuint>(kAttrModel0 + i);
            gl::EnableVertexAttribArray(slot);
            // One column of the model matrix per slot, 64 bytes from one instance to the next. For
            // firstInstance 3 and i 2 the offset is (48 + 8) * 4 = 224 bytes. The call also ties
            // the slot to the buffer bound at this moment, so the instance buffer must be bound
            // before it.
            gl::VertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, 16 * sizeof(float),
                                    reinterpret_cast<void*>((b.firstInstance * 16 + static_cast<std::size_t>(i) * 4) * sizeof(float)));
            // The slot advances once per instance instead of once per vertex.
            gl::VertexAttribDivisor(slot, 1);
        }
        const auto count = static_cast<GLsizei>(b.items.size());
        if (b.ranges.empty()) {
            gl::DrawElementsInstanced(GL_TRIANGLES, b.mesh->indexCount, GL_UNSIGNED_INT, nullptr, count);
            ++stats_.drawCalls;
            stats_.triangles += b.mesh->indexCount / 3 * count;
        }
        // Does nothing for a whole-mesh batch. GL wants a byte offset here, so a first index of
        // 300 becomes 1200.
        for (auto [first, n] : b.ranges) {
            stats_.triangles += n / 3 * count;
            gl::DrawElementsInstanced(GL_TRIANGLES, n, GL_UNSIGNED_INT,
                                      reinterpret_cast<void*>(static_cast<std::size_t>(first) * sizeof(std::uint32_t)), count);
            ++stats_.drawCalls;
        }
    }
    gl::BindVertexArray(0);
}

// Draws the casters near `focus` into the depth map as the sun sees them. It leaves lightViewProj_
// and shadowReady_ for the lit pass, and also leaves the shadow framebuffer and viewport bound, so
// the caller has to bind its own target again.
void SceneRenderer::renderShadow(const std::vector<Item>& items, const Light& sun, const Vector3& focus, const RenderProfile& profile) {
    shadowReady_ = false;
    ensureShadowTarget(shadow_, profile.shadowMapSize);
    if (profile.shadowMapSize <= 0) return;
    if (shadow_.fbo != shadowFbo_) {
        // A new map holds nothing yet: all of it is cleared once.
        shadowFbo_ = shadow_.fbo;
        shadowUsed_ = {0, 0, shadow_.width, shadow_.height};
    }
    const float half = profile.shadowRange * 0.5f;
    // The light's frame turned with the sun; the focus is snapped to whole shadow texels so the
    // shadow edges do not crawl while the camera moves.
    Mat4 view = viewMatrix({0, 0, 0}, sun.rotation);
    // The light's view only turns and stays at the world origin, so its texel grid is fixed to the
    // world. Were it placed at the camera, the snapping below would have nothing steady to snap
    // to.
    Vector3 c = transformPoint(view, focus);
    // World size of one texel: a range of 80 m on a 1024-pixel map gives about 0.078 m, and the
    // map then moves only in steps of that size.
    const float texel = 2 * half / static_cast<float>(profile.shadowMapSize);
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    // The view looks along negative z, so the focus lies at depth -c.z. The box reaches 200 m to
    // either side of it; 400 m spread over 16 bits is a step of about 6 mm.
    const float d = -c.z;
    Mat4 proj = orthographic(c.x - half, c.x + half, c.y - half, c.y + half, d - 200, d + 200);
    lightViewProj_ = proj * view;

    std::map<std::pair<GpuMesh*, const Material*>, std::size_t> index;
    std::vector<Batch> batches;
    ShadowRect cover;
    for (const Item& it : items) {
        // Surfaces less than half opaque cast no shadow, since a depth map could only give them a
        // full one.
        if (surfaceOf(it.material).base.a < 0.5f) continue;
        // The corner of the square map is 1.414 half-widths from its centre, so 1.45 takes in the
        // corners: for a half-width of 40 m the limit is 58 m plus the caster's radius.
        if (distance(it.center, focus) > half * 1.45f + it.radius) continue;
        // Large meshes (the ground, the road: the chunked ones) receive shadows but cast none;
        // filling the shadow map with them costs more than everything else that casts.
        if (!it.mesh->chunks.empty()) continue;
        // The depth pass reads no materials, so casters that share a mesh go into one batch
        // whatever they are made of.
        auto key = std::make_pair(it.mesh, static_cast<const Material*>(nullptr));
        auto [pos, added] = index.emplace(key, batches.size());
        if (added) batches.push_back({it.mesh, nullptr, {}, 0, {}});
        batches[pos->second].items.push_back(&it);
        ++stats_.shadowCasters;
        // The texels the caster can cover: its sphere seen from the light.
        const Vector3 p = transformPoint(lightViewProj_, it.center);
        const float size = static_cast<float>(shadow_.width);
        // The radius in texels plus a margin of two: 2.5 m on an 80 m, 1024-pixel map is 32 + 2 =
        // 34. A caster at the centre, px 512, then covers 478 to 546.
        const float r = it.radius / (2 * half) * size + 2;
        const float px = (p.x * 0.5f + 0.5f) * size, py = (p.y * 0.5f + 0.5f) * size;
        cover.grow(static_cast<int>(std::floor(px - r)), static_cast<int>(std::floor(py - r)), static_cast<int>(std::ceil(px + r)),
                   static_cast<int>(std::ceil(py + r)));
    }
    // Casters can reach past the edge of the map, while the scissor box below has to describe
    // texels inside it.
    cover.clip(shadow_.width, shadow_.height);
    // Only the texels the casters cover now or covered last frame are cleared and drawn: the
    // rest of the map still holds the far depth from an earlier clear. On a software rasteriser
    // clearing the whole map every frame costs more than drawing the casters.
    ShadowRect clearing = shadowUsed_;
    clearing.grow(cover.x0, cover.y0, cover.x1, cover.y1);
    // Replaced only after last frame's area went into `clearing`; the other way round, the shadows
    // of casters that moved away would stay in the map.
    shadowUsed_ = cover;
    gl::BindFramebuffer(GL_FRAMEBUFFER, shadow_.fbo);
    gl::Viewport(0, 0, shadow_.width, shadow_.height);
    // The depth mask applies to clears as well as draws, so it must be on before the map is
    // cleared.
    gl::DepthMask(GL_TRUE);
    // `clearing` includes `cover`, so when it is empty there are no casters to draw either. The
    // map still counts as ready, because it holds far depth everywhere.
    if (clearing.empty()) {
        shadowReady_ = true;
        return;
    }
    gl::Enable(GL_SCISSOR_TEST);
    gl::Scissor(clearing.x0, clearing.y0, clearing.x1 - clearing.x0, clearing.y1 - clearing.y0);
    gl::Clear(GL_DEPTH_BUFFER_BIT);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LESS);
    gl::Enable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the light, so that a lit surface does not shadow
    // itself through rounding. Steep surfaces are pushed further.
    gl::PolygonOffset(2.0f, 4.0f);
    depth_->use();
    // The depth program shares the lit programs' vertex shader, so the light's matrix stands in
    // for the camera's.
    setMat4(*depth_, "uViewProj", lightViewProj_);
    setMat4(*depth_, "uLightViewProj", lightViewProj_);
    const int calls = stats_.drawCalls;
    const long triangles = stats_.triangles;
    drawBatches(batches, depth_.get());
    stats_.drawCalls = calls;  // the counts are of the lit passes
    stats_.triangles = triangles;
    gl::Disable(GL_POLYGON_OFFSET_FILL);
    // Left on, the scissor test would also confine the scene drawn next to the casters' rectangle.
    gl::Disable(GL_SCISSOR_TEST);
    shadowReady_ = true;
}

// Collects every active mesh with its world matrix and bounding sphere, once per frame and before
// any culling, because the shadow map also needs casters the camera cannot see. Renderers without
// a mesh, or whose mesh the cache does not supply, are left out.
std::vector<SceneRenderer::Item> SceneRenderer::gatherItems(long frame) {
    std::vector<Item> items;
    for (MeshRenderer* renderer : Engine::current().findObjectsOfType<MeshRenderer>()) {
        // Drawn once more, a destroyed car would show beside the new preview that replaces it.
        if (!renderer->isActiveAndEnabled() || renderer->isBeingDestroyed()) continue;
        auto* filter = renderer->gameObject().getComponent<MeshFilter>();
        if (!filter || !filter->mesh) continue;
        GpuMesh* mesh = meshes_.get(filter->mesh, frame);
        if (!mesh) continue;
        const auto& materials = renderer->sharedMaterials();
        // Only the first material is used, and it covers the whole mesh; null is allowed and gives
        // the default surface.
        const Material* material = materials.empty() ? nullptr : materials.front().get();
        Transform& transform = renderer->transform();
        const Vector3 scale = transform.lossyScale();
        Item item{mesh, material, modelMatrix(transform.position(), transform.rotation(), scale), {}, 0, 1};
        item.center = transformPoint(item.model, mesh->center);
        // Mirrored axes have negative scale, hence the absolute values: a scale of (1, -3, 2)
        // gives 3, and a mesh radius of 0.5 becomes 1.5.
        item.scale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        item.radius = mesh->radius * item.scale;
        items.push_back(item);
    }
    // Comes after the loop, so every mesh drawn this frame has already been asked for with the
    // current frame number when the sweep runs.
    if (frame % 120 == 0) meshes_.sweep(frame, 600);
    return items;
}

SceneRenderer::Light SceneRenderer::findSun() {
    // The first active light, else a default one high in the south-west.
    Light sun{Vector3{0.35f, -0.8f, 0.45f}.normalized(), Quaternion::euler(53, -38, 0), {1.0f, 0.96f, 0.88f}};
    // Derived from the rotation so that the two agree: shading uses the direction, while the
    // shadow map uses the rotation.
    sun.direction = sun.rotation * Vector3{0, 0, 1};
    for (engine::Light* light : Engine::current().findObjectsOfType<engine::Light>()) {
        if (!light->isActiveAndEnabled()) continue;
        sun.rotation = light->transform().rotation();
        sun.direction = light->transform().forward();
        // Intensity is multiplied into the colour, so channels may exceed 1.
        sun.color = rgb(light->color) * light->intensity;
        break;
    }
    return sun;
}

struct SceneRenderer::View {
    Vector3 eye;        // camera position, world
    Vector3 forward;    // the way the camera looks
    float far = 0;      // draw distance, metres
    Mat4 viewProj;      // world to clip space
    Vector3 zenith;     // sky colour overhead
    Vector3 horizon;    // sky colour at the horizon
    Vector3 ground;     // colour of the ground below the horizon
};

// Gathers what one camera contributes to the frame. The sky, horizon and ground colours are all
// derived from its background colour, so changing that one colour shifts sky, ambient light and
// fog surroundings together.
SceneRenderer::View SceneRenderer::viewOf(Camera& camera, int width, int height, const RenderProfile& profile) {
    Transform& transform = camera.transform();
    View view;
    view.eye = transform.position();
    view.forward = transform.forward();
    // With a far plane of 1000 and a factor of 0.6 the scene ends at 600 m. The lower bound keeps
    // the far plane at least a metre beyond the near one, so the projection's depth range cannot
    // collapse.
    view.far = std::max(camera.farClipPlane * profile.drawDistanceFactor, camera.nearClipPlane + 1);
    const Mat4 projection = perspective(camera.fieldOfView, static_cast<float>(width) / static_cast<float>(height),
                                        std::max(camera.nearClipPlane, 0.01f), view.far);
    view.viewProj = projection * viewMatrix(view.eye, transform.rotation());
    const Vector3 background = rgb(camera.backgroundColor);
    view.zenith = background;
    // Slightly more than halfway to a pale blue: a background red of 0.2 becomes 0.2 + 0.6 * 0.55
    // = 0.53.
    view.horizon = mix(background, {0.8f, 0.86f, 0.92f}, 0.55f);
    view.ground = mix(background * 0.5f, {0.3f, 0.28f, 0.25f}, 0.6f);
    return view;
}

// Culls the items for one camera and splits the rest into solid batches and a see-through list.
// Both outputs keep pointers into `items`.
void SceneRenderer::sortVisible(const std::vector<Item>& items, const View& view, std::vector<Batch>& opaque,
                                std::vector<const Item*>& seeThrough) {
    // Visible items into instanced batches; see-through ones drawn after, farthest first.
    const Frustum frustum(view.viewProj);
    const Vector3& eye = view.eye;
    const float far = view.far;
    // Maps mesh and material to a position in `opaque`. The positions hold only until the sort at
    // the end, so no lookup may follow it.
    std::map<std::pair<GpuMesh*, const Material*>, std::size_t> index;
    for (const Item& item : items) {
        // The near side of the sphere decides: at a draw distance of 600, an item 610 m away with
        // radius 20 still reaches 590 and stays.
        if (distance(item.center, eye) - item.radius > far || !frustum.sphereVisible(item.center, item.radius)) {
            ++stats_.culled;
            continue;
        }
        // Tested before the chunks, so a see-through mesh goes on the sorted list whole, even if
        // it is a chunked one.
        if (surfaceOf(item.material).transparent()) {
            ++stats_.drawn;
            seeThrough.push_back(&item);
            continue;
        }
        if (!item.mesh->chunks.empty()) {
            auto ranges = chunkRanges(
                *item.mesh, item.model, item.scale,
                [&](const Vector3& centre, float radius) { return distance(centre, eye) - radius <= far && frustum.sphereVisible(centre, radius); },
                eye, kCoarseFrom);
            // This check must stay ahead of the push: a batch with empty ranges would draw the
            // whole mesh instead of none of it.
            if (ranges.empty()) {
                ++stats_.culled;
                continue;
            }
            ++stats_.drawn;
            // Not entered in `index`, because these ranges fit this item alone and another
            // instance must not join the batch.
            opaque.push_back({item.mesh, item.material, {&item}, 0, std::move(ranges)});
            continue;
        }
        ++stats_.drawn;
        auto [pos, added] = index.emplace(std::make_pair(item.mesh, item.material), opaque.size());
        if (added) opaque.push_back({item.mesh, item.material, {}, 0, {}});
        // Every batch ends up with at least one item, which the sort below relies on when it reads
        // the front one.
        opaque[pos->second].items.push_back(&item);
    }
    std::sort(seeThrough.begin(), seeThrough.end(),
              [&](const Item* a, const Item* b) { return distance(a->center, eye) > distance(b->center, eye); });
    // Small things first, the ground last: what stands on the ground hides it from the depth
    // test before the ground's pixels are lit.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Batch& a, const Batch& b) { return a.items.front()->radius < b.items.front()->radius; });
}

// Freezes the values shared by all lit draws of one camera. It has to run after renderShadow,
// whose outcome picks the shader variant, and before drawBatches, which uploads the values through
// useLit.
void SceneRenderer::prepareLitPass(const View& view, const Light& sun, const RenderProfile& profile) {
    ++litPass_;
    litCurrent_ = nullptr;
    LitFrame& lit = litFrame_;
    lit.viewProj = view.viewProj;
    lit.eye = view.eye;
    lit.sunDirection = sun.direction;
    lit.sunColor = sun.color;
    lit.zenith = view.zenith;
    lit.horizon = view.horizon;
    lit.ground = view.ground;
    // The light from the sky and the ground, mostly without their tint and never too dim, so
    // that a face turned from the sun still shows its own colour.
    auto fill = [](const Vector3& colour, float least) {
        // Brightness weighted by how strongly the eye sees each channel; the small floor avoids
        // dividing by zero for black.
        const float luma = std::max(0.3f * colour.x + 0.59f * colour.y + 0.11f * colour.z, 1e-3f);
        // Keeps 30 percent of the tint, then scales up whatever is too dim: with a floor of 0.55,
        // a luma of 0.2 is multiplied by 2.75, while one of 0.8 is left as it is.
        return mix(Vector3{luma, luma, luma}, colour, 0.3f) * (std::max(luma, least) / luma);
    };
    lit.ambientSky = fill(mix(view.horizon, view.zenith, 0.5f), 0.55f);
    lit.ambientGround = fill(view.ground, 0.3f);
    // At a draw distance of 600 m the fog runs from 330 m to 600 m, so things fade out before the
    // far plane cuts them off.
    lit.fogStart = view.far * 0.55f;
    lit.fogEnd = view.far;
    // The filter as the shader reads it: one tap, four, or nine for any wider radius.
    const int filter = profile.shadowFilterRadius == 0 || profile.shadowFilterRadius == 1 ? profile.shadowFilterRadius : 2;
    // Without a finished map, -1 selects the programs that look up no shadow, and texture unit 1
    // is left empty below.
    lit.shadowRadius = shadowReady_ ? filter : -1;
    lit.shadowTexel = shadow_.width > 0 ? 1.0f / static_cast<float>(shadow_.width) : 0.0f;
    gl::ActiveTexture(GL_TEXTURE1);
    gl::BindTexture(GL_TEXTURE_2D, shadowReady_ ? shadow_.depth : 0);
    // Back to unit 0, which the later texture binds in the blur take for granted.
    gl::ActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::drawSky(const View& view, const Light& sun) {
    // After the solid scene, on the far plane: the depth test leaves it only the pixels nothing
    // covers.
    gl::DepthFunc(GL_LEQUAL);
    // The sky leaves the depth buffer alone, so see-through items drawn after it are still tested
    // against the solid scene only.
    gl::DepthMask(GL_FALSE);
    sky_->use();
    // The inverse leads from clip space back to the world, which is how a screen position yields a
    // viewing direction.
    setMat4(*sky_, "uInvViewProj", inverse(view.viewProj));
    setVec3(*sky_, "uSunDir", sun.direction);
    setVec3(*sky_, "uSunColor", sun.color);
    setVec3(*sky_, "uSkyZenith", view.zenith);
    setVec3(*sky_, "uSkyHorizon", view.horizon);
    setVec3(*sky_, "uGround", view.ground);
    gl::BindVertexArray(emptyVao_);
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
    gl::BindVertexArray(0);
    // Restores the state the rest of the frame expects; with depth writes left off, a later depth
    // clear would have no effect.
    gl::DepthFunc(GL_LESS);
    gl::DepthMask(GL_TRUE);
    // The sky's program is bound now, so useLit must bind its own again even if the next batch
    // uses the same one as before.
    litCurrent_ = nullptr;
}

// Blends the sorted items over the finished solid scene. Each is drawn on its own, because
// grouping them by mesh would break the order from far to near.
void SceneRenderer::drawSeeThrough(const std::vector<const Item*>& seeThrough) {
    if (seeThrough.empty()) return;
    gl::Enable(GL_BLEND);
    // Alpha has its own factors so that the picture stays opaque: 0.5 drawn over 1 gives 0.5 + 0.5
    // = 1, where the colour factors would give 0.75.
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested but no longer written, so solid things hide these items while the
    // items do not hide each other.
    gl::DepthMask(GL_FALSE);
    std::vector<Batch> one(1);
    for (const Item* item : seeThrough) {
        one[0] = {item->mesh, item->material, {item}, 0, {}};
        drawBatches(one, nullptr);
    }
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);
}

// Draws one camera in a fixed order: shadow map, solid batches, sky, see-through items. Later
// cameras draw over the first one's colours.
void SceneRenderer::drawCamera(Camera& camera, bool firstCamera, const Scene& scene, const Target& target, const RenderProfile& profile) {
    ++stats_.cameras;
    const View view = viewOf(camera, scene.width, scene.height, profile);
    if (firstCamera && profile.shadowMapSize > 0) {
        // The first camera's shadow map serves every camera of the frame.
        renderShadow(scene.items, scene.sun, view.eye + view.forward * (profile.shadowRange * 0.35f), profile);
        // renderShadow left its own framebuffer and viewport in place, so the scene's are set
        // again.
        gl::BindFramebuffer(GL_FRAMEBUFFER, target.fbo);
        gl::Viewport(0, 0, scene.width, scene.height);
    }
    if (!firstCamera) {
        gl::DepthMask(GL_TRUE);
        // Only depth is cleared, so this camera draws in front of what is already there without
        // erasing it.
        gl::Clear(GL_DEPTH_BUFFER_BIT);
    }
    std::vector<Batch> opaque;
    std::vector<const Item*> seeThrough;
    sortVisible(scene.items, view, opaque, seeThrough);
    prepareLitPass(view, scene.sun, profile);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LESS);
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_CULL_FACE);
    gl::Disable(GL_BLEND);
    drawBatches(opaque, nullptr);
    // With depth cleared, a second sky would cover the earlier camera's picture.
    if (firstCamera) drawSky(view, scene.sun);
    drawSeeThrough(seeThrough);
}

// Leaves the finished image in picture_ or, when depth of field is active, its blurred copy in
// blurA_; showBlurred_ tells present which to show.
void SceneRenderer::finishPicture(int width, int height, const RenderProfile& profile) {
    gl::ActiveTexture(GL_TEXTURE1);
    // Unbinds the shadow map, so that it is not still set as a texture when the next frame draws
    // into it.
    gl::BindTexture(GL_TEXTURE_2D, 0);
    gl::ActiveTexture(GL_TEXTURE0);
    if (profile.msaaSamples > 0) {
        gl::BindFramebuffer(GL_READ_FRAMEBUFFER, msaa_.fbo);
        gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, picture_.fbo);
        // Averages the samples into the plain picture texture. Source and destination rectangles
        // are equal, as GL requires when resolving multisampled colour.
        gl::BlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    gl::Disable(GL_DEPTH_TEST);
    const float strength = depthOfFieldStrength();
    showBlurred_ = strength > 0;
    if (showBlurred_) blur(strength);
    stats_.blurred = showBlurred_;
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws a whole frame into off-screen targets and leaves the window itself to present. The quality
// level is read anew each time, so a change takes effect on the next frame.
void SceneRenderer::render(int width, int height, long frame) {
    stats_ = SceneStats{};
    const RenderProfile profile = renderProfileFor(Engine::current().service<QualitySettings>().qualityLevel());
    const Scene scene{gatherItems(frame), findSun(), std::max(width, 1), std::max(height, 1)};
    // With multisampling, depth lives in msaa_ and the picture only receives the resolved colour,
    // so it needs no depth buffer.
    ensureColorTarget(picture_, scene.width, scene.height, profile.msaaSamples == 0);
    ensureMultisampleTarget(msaa_, scene.width, scene.height, profile.msaaSamples);
    const Target& target = profile.msaaSamples > 0 ? msaa_ : picture_;

    shadowReady_ = false;
    // renderShadow is skipped at levels without shadows, so an old map is freed here.
    if (profile.shadowMapSize <= 0) ensureShadowTarget(shadow_, 0);
    gl::BindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    gl::Viewport(0, 0, scene.width, scene.height);
    gl::DepthMask(GL_TRUE);
    gl::ClearColor(0.08f, 0.08f, 0.09f, 1);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    bool firstCamera = true;
    // With no camera the cleared background is still finished and can be presented.
    for (Camera* camera : Camera::allCameras()) {
        drawCamera(*camera, firstCamera, scene, target, profile);
        firstCamera = false;
    }
    finishPicture(scene.width, scene.height, profile);
}

// Blurs the picture through smaller copies: shrink into blurA_, then alternate between blurA_ and
// blurB_. At 1080 lines a strength of 1 gives a spread of 6 and half size; a strength of 2 gives
// 12 and quarter size.
void SceneRenderer::blur(float strength) {
    // The wanted spread, in pixels of the picture: about 6 at 1080 lines for the default lens.
    const float sigma = 6.0f * strength * static_cast<float>(picture_.height) / 1080.0f;
    // Blurring a smaller copy keeps the taps close together (no banding) and the cost low; a wide
    // blur works on a quarter-size copy, a light one on a half-size one.
    const int shrink = sigma > 6 ? 4 : 2;
    const int hw = std::max(picture_.width / 2, 1), hh = std::max(picture_.height / 2, 1);
    const int w = std::max(picture_.width / shrink, 1), h = std::max(picture_.height / shrink, 1);
    ensureColorTarget(blurA_, w, h, false);
    ensureColorTarget(blurB_, w, h, false);
    gl::Disable(GL_BLEND);
    gl::BindVertexArray(emptyVao_);
    copy_->use();
    gl::Uniform1i(copy_->loc("uTex"), 0);
    GLuint source = picture_.color;
    if (shrink == 4) {
        // Halve twice, so every picture pixel counts (bilinear reads of a 2 x 2 block each).
        ensureColorTarget(half_, hw, hh, false);
        gl::BindFramebuffer(GL_FRAMEBUFFER, half_.fbo);
        gl::Viewport(0, 0, hw, hh);
        // Bound after ensureColorTarget, which binds a texture of its own whenever it rebuilds the
        // target.
        gl::BindTexture(GL_TEXTURE_2D, source);
        gl::DrawArrays(GL_TRIANGLES, 0, 3);
        source = half_.color;
    }
    gl::BindFramebuffer(GL_FRAMEBUFFER, blurA_.fbo);
    gl::Viewport(0, 0, w, h);
    gl::BindTexture(GL_TEXTURE_2D, source);
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
    // Rounds of the nine-tap kernel at its own spacing (a spread of about 1.75 texels each; wider
    // spacing would ripple): spreads add in quadrature, so the rounds go with the square.
    const float perRound = sigma / static_cast<float>(shrink) / 1.75f;
    // A spread of 6 at half size is 6 / 2 / 1.75 = 1.71 per round; squared that is 2.94, so three
    // rounds. A spread of 18 at quarter size would need seven and is held to four.
    const int rounds = std::clamp(static_cast<int>(std::ceil(perRound * perRound)), 1, 4);
    blur_->use();
    gl::Uniform1i(blur_->loc("uTex"), 0);
    // Each round blurs across from A to B, then down from B back to A, which costs far fewer taps
    // than a square kernel. It must end in blurA_, the texture present reads.
    for (int round = 0; round < rounds; ++round) {
        gl::BindFramebuffer(GL_FRAMEBUFFER, blurB_.fbo);
        gl::Uniform2f(blur_->loc("uStep"), 1.0f / static_cast<float>(w), 0);
        gl::BindTexture(GL_TEXTURE_2D, blurA_.color);
        gl::DrawArrays(GL_TRIANGLES, 0, 3);
        gl::BindFramebuffer(GL_FRAMEBUFFER, blurA_.fbo);
        gl::Uniform2f(blur_->loc("uStep"), 0, 1.0f / static_cast<float>(h));
        gl::BindTexture(GL_TEXTURE_2D, blurB_.color);
        gl::DrawArrays(GL_TRIANGLES, 0, 3);
    }
    gl::BindVertexArray(0);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Copies the latest finished picture into the window, scaled to the letterbox rectangle. It may
// run before the first render; the window is then simply cleared to black.
void SceneRenderer::present(const Letterbox& box) {

    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::Viewport(0, 0, box.windowWidth, box.windowHeight);
    const GLint x0 = static_cast<GLint>(std::lround(box.x)), y0 = static_cast<GLint>(std::lround(box.y));
    // The far edges are the rounded start plus the rounded size: x 240.4 and width 1439.6 give 240
    // and 1680.
    const GLint x1 = x0 + static_cast<GLint>(std::lround(box.width())), y1 = y0 + static_cast<GLint>(std::lround(box.height()));
    // Bars only where the picture leaves some: clearing the whole window is a pass of its own.
    if (!picture_.fbo || x0 > 0 || y0 > 0 || x1 < box.windowWidth || y1 < box.windowHeight) {
        gl::ClearColor(0, 0, 0, 1);
        gl::Clear(GL_COLOR_BUFFER_BIT);
    }
    if (!picture_.fbo) return;
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_BLEND);
    gl::Viewport(x0, y0, x1 - x0, y1 - y0);
    present_->use();
    gl::Uniform1i(present_->loc("uTex"), 0);
    gl::ActiveTexture(GL_TEXTURE0);
    // The viewport does the scaling, and the texture's linear filter smooths it when the sizes
    // differ.
    gl::BindTexture(GL_TEXTURE_2D, showBlurred_ ? blurA_.color : picture_.color);
    gl::BindVertexArray(emptyVao_);
    gl::DrawArrays(GL_TRIANGLES, 0, 6);
    gl::BindVertexArray(0);
    // The full-window viewport is put back, so drawing that follows is not confined to the
    // letterbox.
    gl::Viewport(0, 0, box.windowWidth, box.windowHeight);
}

}  // namespace engine::glr
