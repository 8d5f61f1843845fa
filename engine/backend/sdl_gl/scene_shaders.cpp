#include "engine/backend/sdl_gl/scene_shaders.h"

#include <string>

namespace engine::glr {

const char* const kMeshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aMark;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec3 uCamPos;
uniform float uFogStart;
uniform float uFogEnd;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vLight;
out float vFog;
out vec2 vMark;
void main() {
    vMark = aMark;
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(model) * aNormal;
    vLight = uLightViewProj * world;
    // Fog changes slowly across a triangle: worked out per vertex.
    float f = clamp((distance(uCamPos, world.xyz) - uFogStart) / max(uFogEnd - uFogStart, 1.0), 0.0, 1.0);
    vFog = f * f * (3.0 - 2.0 * f);
    gl_Position = uViewProj * world;
}
)";

// Lighting: a hemisphere of sky and ground light, the sun with its shadow, a highlight whose
// sharpness follows the smoothness, and a reflection of the sky whose strength follows the metal
// share and the highlight factor (the paint's power, multiply and smoothness arrive as these).
// The ambient light comes in from the renderer with most of its tint taken out, and a metal's
// reflection takes the sky's brightness, not its colour: a paint keeps its own colour under a
// blue sky. A road material draws its markings from the marking coordinates (road_marks.h):
// edge lines, centre dashes, and red and white kerb stripes, each edge smoothed over a pixel and
// a line thinner than a pixel faded rather than broken up.
// Kept lean: on a software rasteriser this shader is most of the frame. The switches that hold
// for a whole draw (markings, highlight, the shadow filter) are compile-time ones, one program
// for each combination: a software rasteriser runs both sides of an ordinary branch under a
// mask, so a road-marking or highlight branch would cost every pixel of every draw.
namespace {
const char* const kMeshFragmentShader = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vLight;
in float vFog;
in vec2 vMark;
uniform vec3 uCamPos;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uBase;
uniform vec3 uEmission;
uniform float uSmooth;
uniform float uMetal;
uniform float uSpecScale;
uniform float uExponent;
uniform sampler2DShadow uShadow;
uniform float uShadowTexel;
out vec4 oColor;

#if SHADOW_ON
float shadowAt() {
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float ref = p.z - 0.0008;
#if SHADOW_RADIUS == 0
    return texture(uShadow, vec3(p.xy, ref));
#elif SHADOW_RADIUS == 1
    {
        // Four filtered taps a texel apart: an edge fades over about three texels. Two of them
        // first: where both read fully lit or fully shadowed no edge is near, and the other two
        // (most of the cost, on a software rasteriser) are left out.
        vec2 o = vec2(uShadowTexel, -uShadowTexel) * 0.9;
        float a = texture(uShadow, vec3(p.xy + o.xx, ref)) + texture(uShadow, vec3(p.xy + o.yy, ref));
        if (a == 0.0 || a == 2.0) return a * 0.5;
        return 0.25 * (a + texture(uShadow, vec3(p.xy + o.xy, ref)) + texture(uShadow, vec3(p.xy + o.yx, ref)));
    }
#else
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) sum += texture(uShadow, vec3(p.xy + vec2(x, y) * uShadowTexel * 1.5, ref));
    return sum / 9.0;
#endif
}
#endif

// Coverage of a band of half width `hw` around 0 of coordinate `d`, smoothed over a pixel.
float band(float d, float hw, float px) {
    return clamp((hw - abs(d)) / px + 0.5, 0.0, 1.0) * min(2.0 * hw / px, 1.0);
}

vec3 marked(vec3 base) {
    float code = floor(vMark.x / 100.0 + 0.5);
    if (code < 0.5) return base;
    float lat = vMark.x - code * 100.0;
    float along = vMark.y;
    float px = max(fwidth(lat), 1e-4);
    if (code < 1.5) {
        // A kerb: red and white blocks along it.
        float stripe = step(0.5, fract(along / 2.4));
        return mix(vec3(0.62, 0.07, 0.05), vec3(0.8, 0.8, 0.78), stripe);
    }
    float halfWidth = code * 0.25;
    float edge = band(abs(lat) - (halfWidth - 0.45), 0.075, px);
    float pa = max(fwidth(along), 1e-4);
    float dash = band((fract(along / 9.0) - 0.25) * 9.0, 2.0, pa);  // 4 m dashes every 9 m
    float centre = band(lat, 0.07, px) * dash;
    return mix(base, vec3(0.78, 0.78, 0.74), max(edge, centre));
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uCamPos - vWorld);
    float ndv = dot(n, v);
    if (ndv < 0.0) { n = -n; ndv = -ndv; }  // meshes are lit from whichever side faces the eye
    vec3 l = -uSunDir;
    float ndl = max(dot(n, l), 0.0);
#if SHADOW_ON
    float sh = ndl > 0.0 ? shadowAt() : 1.0;
#else
    float sh = 1.0;
#endif
#if MARKINGS
    vec3 base = marked(uBase.rgb);
#else
    vec3 base = uBase.rgb;
#endif
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 color = base * (ambient + uSunColor * (ndl * sh)) * (1.0 - 0.65 * uMetal) + uEmission;
#if HIGHLIGHT
    {
        vec3 tint = mix(vec3(1.0), base, uMetal);
        vec3 h = normalize(l + v);
        float spec = pow(max(dot(n, h), 0.0), uExponent) * uSpecScale * uSmooth * sh * 2.0;
        float k = 1.0 - ndv;
        float k2 = k * k;
        float f0 = mix(0.04, 0.9, uMetal);
        float fresnel = f0 + (1.0 - f0) * k2 * k2 * k;
        vec3 r = reflect(-v, n);
        vec3 env = r.y > 0.0 ? mix(uSkyHorizon, uSkyZenith, sqrt(r.y)) : mix(uSkyHorizon, uGround, min(-r.y * 3.0, 1.0));
        env = mix(env, vec3(dot(env, vec3(0.3, 0.59, 0.11))), uMetal);
        color += tint * (uSunColor * spec + env * (fresnel * uSmooth * min(uSpecScale, 2.0) * 0.8));
    }
#endif
    // Light brighter than the screen shows rolls off with its hue kept: a sunlit light blue stays
    // light blue instead of clipping to cyan.
    float m = max(max(color.r, color.g), color.b);
    float over = max(m - 0.85, 0.0);
    color *= (min(m, 0.85) + 0.15 * over / (over + 0.15)) / max(m, 1e-4);
    oColor = vec4(mix(color, uSkyHorizon, vFog), uBase.a);
}
)";
}  // namespace

std::string meshFragmentShader(const LitVariant& v) {
    return "#version 330 core\n#define SHADOW_ON " + std::to_string(v.shadowRadius >= 0 ? 1 : 0) + "\n#define SHADOW_RADIUS " +
           std::to_string(v.shadowRadius) + "\n#define MARKINGS " + std::to_string(v.markings ? 1 : 0) + "\n#define HIGHLIGHT " +
           std::to_string(v.highlight ? 1 : 0) + "\n" + kMeshFragmentShader;
}

const char* const kDepthFragmentShader = R"(#version 330 core
void main() {}
)";

const char* const kFullscreenVertexShader = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Two triangles over the viewport: the software rasteriser recognises the pair as a rectangle
// and copies a picture through it on its fast path for plain blits.
const char* const kQuadVertexShader = R"(#version 330 core
out vec2 vUv;
void main() {
    int i = gl_VertexID;
    vec2 p = vec2(i == 1 || i == 2 || i == 4 ? 1.0 : 0.0, i == 2 || i == 4 || i == 5 ? 1.0 : 0.0);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kPresentFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = texture(uTex, vUv); }
)";

const char* const kSkyVertexShader = R"(#version 330 core
uniform mat4 uInvViewProj;
out vec3 vDir;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    // The view ray through this corner; rays are linear across the screen, so they interpolate.
    vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
    vec4 near = uInvViewProj * vec4(p, -1.0, 1.0);
    vDir = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: only where nothing was drawn
}
)";

const char* const kSkyFragmentShader = R"(#version 330 core
in vec3 vDir;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
out vec4 oColor;
void main() {
    vec3 d = normalize(vDir);
    vec3 c = d.y > 0.0 ? mix(uSkyHorizon, uSkyZenith, sqrt(d.y)) : mix(uSkyHorizon, uGround, min(-d.y * 3.0, 1.0));
    float s = max(dot(d, -uSunDir), 0.0);
    float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8;
    c += uSunColor * (step(0.9995, s) * 2.0 + s16 * 0.1);
    oColor = vec4(c, 1.0);
}
)";

const char* const kBlurFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform vec2 uStep;
out vec4 oColor;
void main() {
    // Nine taps folded into five bilinear reads.
    const float w0 = 0.2270270270, w1 = 0.3162162162, w2 = 0.0702702703;
    const float o1 = 1.3846153846, o2 = 3.2307692308;
    vec4 c = texture(uTex, vUv) * w0;
    c += texture(uTex, vUv + uStep * o1) * w1;
    c += texture(uTex, vUv - uStep * o1) * w1;
    c += texture(uTex, vUv + uStep * o2) * w2;
    c += texture(uTex, vUv - uStep * o2) * w2;
    oColor = c;
}
)";

const char* const kCopyFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = vec4(texture(uTex, vUv).rgb, 1.0); }
)";

}  // namespace engine::glr
