// A cheap exact pre-test in front of Bullet's distance check of a box against one triangle of a
// static mesh (internal to engine/physics).
//
// A car body's boxes meet the road and the terrain through Bullet's convex-against-mesh walk: for
// every triangle whose bounds touch the box's bounds, and whose plane the box comes near, Bullet
// runs a full GJK distance query (thousands of instructions), and most of them find the box well
// clear of the triangle, beside one of its edges or past one of the box's faces. This filter
// takes the pair's place in the dispatcher: it first tests the separating axes that are cheap for
// a box and a triangle (the box's three face normals and the triangle's three in-plane edge
// normals) and skips the query only when one of them shows a gap wider than any distance at which
// the query could leave a point, margins, contact breaking threshold and a rounding allowance
// included. A skipped query would have added and changed nothing, so contacts come out bit for
// bit as without the filter; every other pair goes through Bullet's own algorithm unchanged.
#pragma once
#include "engine/core/math.h"

class btCollisionDispatcher;

namespace engine {

/// True when a box (half extents `half`, in its own frame) and the triangle `a, b, c` (in the
/// box's frame) are more than `reach` metres apart along one of the cheap axes, which proves
/// them at least that far apart. False for any input that is not finite.
bool boxTriangleApart(const Vector3& half, const Vector3& a, const Vector3& b, const Vector3& c, float reach);

/// Puts the filter in front of the box-against-triangle contacts of `dispatcher` (a dispatcher
/// on Bullet's default collision configuration; any other is left as it is).
void installBoxTriangleFilter(btCollisionDispatcher& dispatcher);

/// Whether worlds built from now on install the filter (on by default; tests compare both).
void setBoxTriangleFilterEnabled(bool enabled);

/// Box-against-triangle queries this thread's filters skipped and handed on (tests, profiling).
struct BoxTriangleFilterCounts {
    long skipped = 0;  ///< proven clear, no query run
    long run = 0;      ///< handed on to Bullet's query
};
/// This thread's counts so far.
BoxTriangleFilterCounts boxTriangleFilterCounts();

}  // namespace engine
