/*
 * Turns a road layout and its spawn poses into timed courses. buildCourses pairs a spawn with its
 * twin config, finds both on the roads with locateSpawn and searches the shortest way between them
 * over `network`, whose states are a road sample plus a direction of travel. The chain of states
 * becomes path points, which get a run-out, rounded junction turns and running distances, in that
 * order. The start and finish lines and the segment order are read from the result. A course that
 * cannot be resolved throws.
 */
#include "content/track/course_paths.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <queue>
#include <set>
#include <stdexcept>

#include "content/track/track_volumes.h"

namespace content {

using engine::Vector3;

namespace {

constexpr float kCornerCut = 8.0f;   // a junction turn is rounded over this many metres either side
constexpr float kRunOut = 30.0f;     // path kept beyond the twin's spawn, metres

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("track courses: " + what); }

// Adds the suffix or strips it: "lake" gives "lake_rev" and "lake_rev" gives "lake", so either
// config of a pair finds the other.
std::string twinOf(const std::string& name) {
    const std::string rev = "_rev";
    if (name.size() > rev.size() && name.compare(name.size() - rev.size(), rev.size(), rev) == 0)
        return name.substr(0, name.size() - rev.size());
    return name + rev;
}

// A state of the search: a sample of a road and the way the car goes along it.
struct node { int road; std::size_t sample; int dir; };

// Numbers the states without gaps, so that the search can keep its costs in plain vectors, and
// holds the links between roads. It refers to the layout without copying it, so the layout has to
// outlive it.
class network {
public:
    explicit network(const trackLayout& layout) : layout_(layout) {
        // Each sample takes two ids, one per direction: roads of 10 and 5 samples get bases 0 and
        // 20, and 30 states in total.
        for (const auto& road : layout.roads) { base_.push_back(total_); total_ += road.samples.size() * 2; }
        for (std::size_t b = 0; b < layout.roads.size(); ++b) {
            const roadLine& rb = layout.roads[b];
            // From its start a road can only be left towards higher samples, from its end only
            // towards lower ones. A negative join road means that the end is not joined.
            if (rb.startJoin.road >= 0) link(rb.startJoin, static_cast<int>(b), 0, +1);
            if (rb.endJoin.road >= 0) link(rb.endJoin, static_cast<int>(b), rb.samples.size() - 1, -1);
        }
    }
    std::size_t size() const { return total_; }
    std::size_t id(const node& n) const { return base_[static_cast<std::size_t>(n.road)] + n.sample * 2 + (n.dir > 0 ? 0 : 1); }
    // Inverse of id(): the road is the last one whose base is not above the id. With bases 0 and
    // 20, id 27 is road 1, local 7, hence sample 3 driven backwards.
    node at(std::size_t id) const {
        std::size_t r = static_cast<std::size_t>(std::upper_bound(base_.begin(), base_.end(), id) - base_.begin()) - 1;
        std::size_t local = id - base_[r];
        return {static_cast<int>(r), local / 2, local % 2 == 0 ? 1 : -1};
    }
    const roadSample& sample(const node& n) const { return layout_.roads[static_cast<std::size_t>(n.road)].samples[n.sample]; }
    Vector3 travel(const node& n) const { return sample(n).tangent * static_cast<float>(n.dir); }
    // every state reachable from `n` in one step, with its cost in metres
    template <typename F> void next(const node& n, F&& f) const {
        const roadLine& road = layout_.roads[static_cast<std::size_t>(n.road)];
        // Signed, so that going back from sample 0 gives -1 and fails the range check instead of
        // wrapping round. The last sample does not lead on to the first.
        long k = static_cast<long>(n.sample) + n.dir;
        if (k >= 0 && k < static_cast<long>(road.samples.size())) {
            node m{n.road, static_cast<std::size_t>(k), n.dir};
            f(m, std::abs(sample(m).distance - sample(n).distance));
        }
        auto it = joins_.find({n.road, n.sample});
        if (it == joins_.end()) return;
        // Changing road costs nothing, but the heading may not turn by 120 degrees or more (cosine
        // -0.5, for unit tangents). A side road at a right angle gives 0 and passes; a reversal
        // gives -1 and is refused.
        for (const node& m : it->second)
            if (engine::dot(travel(n), travel(m)) > -0.5f) f(m, 0.0f);
    }

private:
    // road `b` meets `j` with its sample `k`; leaving it along b means direction `away`
    void link(const roadJoin& j, int b, std::size_t k, int away) {
        // The keys leave out the direction, so next() is offered these links whichever way the car
        // arrives, and its angle test picks the usable ones. From `b` the other road can be taken
        // both ways.
        joins_[{j.road, j.sample}].push_back({b, k, away});
        joins_[{b, k}].push_back({j.road, j.sample, +1});
        joins_[{b, k}].push_back({j.road, j.sample, -1});
    }
    const trackLayout& layout_;
    std::vector<std::size_t> base_;
    std::size_t total_ = 0;
    std::map<std::pair<int, std::size_t>, std::vector<node>> joins_;
};

struct pathPoint { Vector3 position; float halfWidth; int segment; bool corner; };

// Rounds the sharp turns where the path changes road: the points within kCornerCut of the meeting
// point are replaced by a quadratic curve through it.
std::vector<pathPoint> roundCorners(const std::vector<pathPoint>& in) {
    std::vector<pathPoint> out;
    std::size_t i = 0;
    while (i < in.size()) {
        // A curve needs a point on either side, so a corner at the very start or end of the path
        // is kept as it is.
        if (!in[i].corner || i == 0 || i + 1 >= in.size()) { out.push_back(in[i]); ++i; continue; }
        const pathPoint& j = in[i];
        while (out.size() > 1 && engine::distance(out.back().position, j.position) < kCornerCut) out.pop_back();
        std::size_t e = i + 1;
        while (e + 1 < in.size() && engine::distance(in[e].position, j.position) < kCornerCut) ++e;
        Vector3 a = out.back().position, b = in[e].position;
        // About one step per two metres: with both ends 8 m from the corner this is 16 / 2 = 8
        // steps, so 7 new points. The corner only pulls the curve: halfway along, the curve lies
        // midway between the corner and the middle of a and b.
        int steps = std::max(2, static_cast<int>((engine::distance(a, j.position) + engine::distance(j.position, b)) / 2));
        for (int s = 1; s < steps; ++s) {
            float t = static_cast<float>(s) / static_cast<float>(steps);
            Vector3 p = a * ((1 - t) * (1 - t)) + j.position * (2 * t * (1 - t)) + b * (t * t);
            out.push_back({p, j.halfWidth, j.segment, false});
        }
        // Point `e` has not been output yet; going on from it lets it be copied, or rounded if it
        // is a corner itself. Another corner among the skipped points disappears with them.
        i = e;
    }
    return out;
}

// Running straight-line length from the first point. It never decreases, which the binary search
// in lineAt relies on.
std::vector<float> distancesOf(const std::vector<pathPoint>& pts) {
    std::vector<float> d(pts.size(), 0.0f);
    for (std::size_t i = 1; i < pts.size(); ++i) d[i] = d[i - 1] + engine::distance(pts[i - 1].position, pts[i].position);
    return d;
}

boxVolume lineAt(const std::vector<pathPoint>& pts, const std::vector<float>& dist, float d, float margin) {
    std::size_t i = static_cast<std::size_t>(std::lower_bound(dist.begin(), dist.end(), d) - dist.begin());
    // Keeps a previous point available when d is 0 and uses the last piece when d lies past the
    // end. The path needs at least two points.
    i = std::clamp<std::size_t>(i, 1, pts.size() - 1);
    float span = dist[i] - dist[i - 1], t = span > 1e-6f ? (d - dist[i - 1]) / span : 0.0f;
    Vector3 p = engine::lerp(pts[i - 1].position, pts[i].position, std::clamp(t, 0.0f, 1.0f));
    Vector3 dir = (pts[i].position - pts[i - 1].position).normalized();
    return boxAcross(p, dir, pts[i].halfWidth + margin, 0.5f, 5.0f, 1.0f);
}

}  // namespace

networkPlace locateSpawn(const trackLayout& layout, const spawnPose& spawn) {
    networkPlace best;
    // Doubles as the search limit: a spawn with no sample nearer than 3 m keeps the default road,
    // which buildCourses tests for being negative.
    float bestDist = 3.0f;
    for (std::size_t r = 0; r < layout.roads.size(); ++r) {
        const auto& samples = layout.roads[r].samples;
        for (std::size_t k = 0; k < samples.size(); ++k) {
            float d = horizontalDistance(samples[k].position, spawn.position);
            // Height left after taking off the clearance at which spawns stand above the road; it
            // keeps a spawn from landing on a road that crosses well above or below.
            float dy = spawn.position.y - layout.clearance - samples[k].position.y;
            if (d < bestDist && std::abs(dy) < 1.5f) { bestDist = d; best.road = static_cast<int>(r); best.sample = k; }
        }
    }
    if (best.road >= 0) {
        Vector3 f = spawn.rotation * Vector3{0, 0, 1};
        const Vector3& t = layout.roads[static_cast<std::size_t>(best.road)].samples[best.sample].tangent;
        best.direction = f.x * t.x + f.z * t.z >= 0 ? 1 : -1;
    }
    return best;
}

std::vector<configCourse> buildCourses(const trackLayout& layout, const std::vector<spawnPose>& spawns) {
    network net(layout);
    std::vector<configCourse> out;
    for (const auto& spawn : spawns) {
        // Such a spawn yields no course, so the result can be shorter than `spawns`, but it can
        // still serve as a twin.
        if (spawn.allowedSegments.empty()) continue;
        const std::string twinName = twinOf(spawn.config);
        auto twin = std::find_if(spawns.begin(), spawns.end(), [&](const spawnPose& s) { return s.config == twinName; });
        if (twin == spawns.end()) fail(spawn.config + " has no twin " + twinName);
        networkPlace from = locateSpawn(layout, spawn), to = locateSpawn(layout, *twin);
        if (from.road < 0 || to.road < 0) fail(spawn.config + " or its twin stands off the roads");
        std::set<int> allowed(spawn.allowedSegments.begin(), spawn.allowedSegments.end());
        auto passable = [&](const node& n) {
            // A negative segment means that the sample lies in no segment; such stretches are open
            // to every config.
            int s = layout.roads[static_cast<std::size_t>(n.road)].segmentAt(net.sample(n).distance);
            return s < 0 || allowed.count(s) != 0;
        };

        // Shortest way over the passable states.
        std::vector<float> cost(net.size(), std::numeric_limits<float>::max());
        // The maximum value marks "no predecessor". The start keeps it, as no step cost is
        // negative, and this ends the walk back from the goal.
        std::vector<std::size_t> prev(net.size(), std::numeric_limits<std::size_t>::max());
        using item = std::pair<float, std::size_t>;
        std::priority_queue<item, std::vector<item>, std::greater<item>> open;
        std::size_t start = net.id({from.road, from.sample, from.direction}), goal = 0;
        bool found = false;
        cost[start] = 0;
        open.push({0.0f, start});
        while (!open.empty()) {
            // Plain copies: clang 14 does not let lambdas capture structured bindings.
            const float c = open.top().first;
            const std::size_t id = open.top().second;
            open.pop();
            // A state is queued again whenever a cheaper way to it turns up; its older, dearer
            // entries are dropped here.
            if (c > cost[id]) continue;
            node n = net.at(id);
            // The direction is not compared, so the car may reach the twin's spawn either way
            // round. The first arrival taken from the queue is the cheapest.
            if (n.road == to.road && n.sample == to.sample) { goal = id; found = true; break; }
            net.next(n, [&](const node& m, float step) {
                if (!passable(m)) return;
                std::size_t mid = net.id(m);
                if (c + step < cost[mid]) { cost[mid] = c + step; prev[mid] = id; open.push({c + step, mid}); }
            });
        }
        if (!found) fail(spawn.config + " cannot reach " + twinName + " over its allowed segments");

        std::vector<std::size_t> chain;
        for (std::size_t id = goal; id != std::numeric_limits<std::size_t>::max(); id = prev[id]) chain.push_back(id);
        std::reverse(chain.begin(), chain.end());
        std::vector<pathPoint> pts;
        auto pointOf = [&](const node& n, bool corner) {
            const roadLine& road = layout.roads[static_cast<std::size_t>(n.road)];
            return pathPoint{net.sample(n).position, road.width / 2, road.segmentAt(net.sample(n).distance), corner};
        };
        for (std::size_t i = 0; i < chain.size(); ++i) {
            node n = net.at(chain[i]);
            // Road 0 samples 4 and 5 followed by road 1 samples 0 and 1 give three points, the
            // second marked as the corner; a doubled point would add a piece of no length.
            bool changed = i > 0 && net.at(chain[i - 1]).road != n.road;
            if (changed) { pts.back().corner = true; continue; }  // the meeting point is already in
            pts.push_back(pointOf(n, false));
        }
        std::size_t twinPoint = pts.size() - 1;
        // run-out beyond the twin's spawn, along its road
        node last = net.at(chain.back());
        const roadLine& lastRoad = layout.roads[static_cast<std::size_t>(last.road)];
        // Starts one sample past the goal, which is already in, and stops early where the road
        // ends.
        for (long k = static_cast<long>(last.sample) + last.dir; k >= 0 && k < static_cast<long>(lastRoad.samples.size()); k += last.dir) {
            if (std::abs(lastRoad.samples[static_cast<std::size_t>(k)].distance - net.sample(last).distance) > kRunOut) break;
            pts.push_back(pointOf({last.road, static_cast<std::size_t>(k), last.dir}, false));
        }
        // Rounding changes the indices, so the twin's place is remembered by position and the
        // nearest remaining point is looked up afterwards.
        Vector3 twinAt = pts[twinPoint].position;
        pts = roundCorners(pts);
        std::vector<float> dist = distancesOf(pts);
        std::size_t twinIdx = 0;
        for (std::size_t i = 0; i < pts.size(); ++i)
            if (engine::distance(pts[i].position, twinAt) < engine::distance(pts[twinIdx].position, twinAt)) twinIdx = i;

        configCourse course;
        course.config = spawn.config;
        // both twins time the same road: from a few metres past the one spawn to just short of the other
        course.startDistance = kStartAhead;
        // With the twin 500 m along the rounded path the finish is at 497 m; on a very short path
        // it stays at least 1 m beyond the start line.
        course.finishDistance = std::max(dist[twinIdx] - 3.0f, kStartAhead + 1.0f);
        course.startLine = lineAt(pts, dist, course.startDistance, layout.segmentMargin);
        course.finishLine = lineAt(pts, dist, course.finishDistance, layout.segmentMargin);
        // Collapses repeats but keeps returns: segments 1, 1, -1, 2, 1 are listed as 1, 2, 1. The
        // run-out past the finish is left out here, though `path` includes it.
        for (std::size_t i = 0; i < pts.size() && dist[i] <= course.finishDistance; ++i)
            if (pts[i].segment >= 0 && (course.segmentOrder.empty() || course.segmentOrder.back() != pts[i].segment))
                course.segmentOrder.push_back(pts[i].segment);
        for (const auto& p : pts) course.path.push_back(p.position);
        out.push_back(std::move(course));
    }
    return out;
}

}  // namespace content
