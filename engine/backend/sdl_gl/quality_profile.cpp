#include "engine/backend/sdl_gl/quality_profile.h"

#include <algorithm>

namespace engine {

RenderProfile renderProfileFor(int level) {
    static const RenderProfile table[] = {
        {0, 0, 0, 0, 0.25f},         // very low
        {0, 0, 0, 0, 0.35f},         // low: no shadows, short view
        {1024, 0, 70, 0, 0.5f},      // medium: coarse shadows near the car
        {2048, 1, 110, 0, 0.7f},     // high: sharper shadows with soft edges, longer view
        {4096, 2, 160, 4, 1.0f},     // ultra: wide soft shadows, 4x anti-aliasing, the whole view
    };
    return table[std::clamp(level, 0, 4)];
}

}  // namespace engine
