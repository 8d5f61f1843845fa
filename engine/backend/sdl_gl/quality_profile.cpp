#include "engine/backend/sdl_gl/quality_profile.h"

#include <algorithm>

namespace engine {

RenderProfile renderProfileFor(int level) {
    static const RenderProfile table[] = {
        {0, 0, 0, 0, 0.3f},          // very low
        {0, 0, 0, 0, 0.45f},         // low: no shadows, short view
        {1024, 0, 70, 0, 0.7f},      // medium: coarse shadows near the car
        {2048, 0, 110, 0, 1.0f},     // high: sharper shadows (filtered edges), full view
        {4096, 1, 160, 4, 1.0f},     // ultra: wide soft shadows, 4x anti-aliasing
    };
    return table[std::clamp(level, 0, 4)];
}

}  // namespace engine
