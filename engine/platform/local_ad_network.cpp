/*
 * Simulates an advert network by moving each placement through idle, loading, ready and showing,
 * with at most one advert on screen. Calls from the game change state and queue callbacks. The
 * frame hook calls advance, which moves the timers and then delivers the queue, so listeners do
 * not run inside show, close or initialize. When an advert ends, its placement starts loading
 * again.
 */
#include "engine/platform/local_ad_network.h"

#include <algorithm>

#include "engine/core/guard.h"

namespace engine {

namespace {
constexpr std::pair<AdNetworkMode, std::string_view> kModeNames[] = {
    {AdNetworkMode::Normal, "normal"},          {AdNetworkMode::AlwaysReady, "always-ready"},
    {AdNetworkMode::NeverReady, "never-ready"}, {AdNetworkMode::Fail, "fail"},
    {AdNetworkMode::Skip, "skip"},
};

std::string_view resultName(ShowResult r) {
    switch (r) {
    case ShowResult::Failed: return "failed";
    case ShowResult::Skipped: return "skipped";
    case ShowResult::Finished: return "finished";
    }
    return "?";
}
}  // namespace

std::optional<AdNetworkMode> parseAdNetworkMode(std::string_view text) {
    for (auto& [m, n] : kModeNames)
        if (n == text) return m;
    return std::nullopt;
}

std::string_view adNetworkModeName(AdNetworkMode mode) {
    for (auto& [m, n] : kModeNames)
        if (m == mode) return n;
    return "normal";
}

AdsSdk& advertisingSdk() { return Engine::current().service<LocalAdNetwork>(); }

LocalAdNetwork::LocalAdNetwork() {
    Engine::current().addFrameHook(FramePhase::Input, [this] { advance(Engine::current().unscaledDeltaTime); });
}

// The default branch serves normal, fail and skip alike: they load the same way and differ only in
// the result advance picks when an advert runs out.
void LocalAdNetwork::startLoading(Placement& p, const std::string& id) {
    switch (mode_) {
    case AdNetworkMode::NeverReady:
        // Idle placements are passed over by advance, so no Ready callback follows.
        p.state = State::Idle;
        return;
    case AdNetworkMode::AlwaysReady:
        p.state = State::Ready;
        queue_.push_back({Callback::Ready, id});
        return;
    default:
        p.state = State::Loading;
        p.loadLeft = loadSeconds;
        return;
    }
}

void LocalAdNetwork::addPlacement(const std::string& placement, PlacementKind kind) {
    // An existing placement is left in place and only its kind changes, so its state and load time
    // carry on. An advert already on screen keeps the kind copied by show.
    auto [it, added] = placements_.try_emplace(placement, Placement{kind});
    if (!added) { it->second.kind = kind; return; }
    // Before initialisation the placement stays idle, and initialize starts it with the others.
    if (initialized_) startLoading(it->second, placement);
}

void LocalAdNetwork::initialize(const std::string& gameId, bool testMode) {
    // Repeated calls do nothing once a start has succeeded. An empty game id leaves the flag
    // unset, so a later call with a proper id still works.
    if (initialized_) return;
    if (gameId.empty()) {
        queue_.push_back({Callback::Error, "Initialisation failed: the game id is empty"});
        return;
    }
    initialized_ = true;
    testMode_ = testMode;
    logf("Advert network initialised ({} mode{})", adNetworkModeName(mode_), testMode ? ", test adverts" : "");
    for (auto& [id, p] : placements_) startLoading(p, id);
}

void LocalAdNetwork::addListener(AdsListener* listener) {
    if (!listener) return;
    auto* obj = dynamic_cast<Object*>(listener);
    // isObject is kept beside the Ref because an empty owner alone could not tell a destroyed
    // engine object from a listener that never was one.
    listeners_.push_back({listener, Ref<Object>(obj), obj != nullptr});
}

void LocalAdNetwork::removeListener(AdsListener* listener) {
    // Drops every entry for this pointer, since addListener does not filter duplicates.
    std::erase_if(listeners_, [&](const Listener& l) { return l.listener == listener; });
}

bool LocalAdNetwork::isReady(const std::string& placement) const {
    auto it = placements_.find(placement);
    return initialized_ && it != placements_.end() && it->second.state == State::Ready;
}

void LocalAdNetwork::refuse(const std::string& placement, const std::string& why) {
    logf("Advert '{}' not shown: {}", placement, why);
    // The error goes in ahead of the failed finish, so listeners hear the reason first.
    queue_.push_back({Callback::Error, "Advert '" + placement + "' cannot be shown: " + why});
    queue_.push_back({Callback::Finish, placement, ShowResult::Failed});
}

void LocalAdNetwork::show(const std::string& placement) {
    auto it = placements_.find(placement);
    if (!initialized_) return refuse(placement, "the network is not initialised");
    if (it == placements_.end()) return refuse(placement, "no such placement");
    if (showing_) return refuse(placement, "another advert is showing");
    if (it->second.state != State::Ready) return refuse(placement, "not ready");
    it->second.state = State::Showing;
    PlacementKind kind = it->second.kind;
    // A rewarded advert gets 0, so close succeeds on it from the start.
    float closeAfter = kind == PlacementKind::Interstitial ? interstitialCloseAfterSeconds : 0.0f;
    showing_ = AdvertShowing{placement, kind, 0, advertSeconds, closeAfter};
    logf("Advert '{}' started", placement);
    queue_.push_back({Callback::Start, placement});
}

void LocalAdNetwork::end(ShowResult result) {
    // Copied because the reset below destroys the string it comes from.
    std::string placement = showing_->placement;
    showing_.reset();
    logf("Advert '{}' ended: {}", placement, resultName(result));
    // Queued before startLoading, which in always-ready mode queues a Ready at once: listeners
    // then get the finish before the new ready.
    queue_.push_back({Callback::Finish, placement, result});
    auto it = placements_.find(placement);
    if (it != placements_.end()) startLoading(it->second, placement);
}

bool LocalAdNetwork::close() {
    if (!showing_ || !showing_->canClose()) return false;
    end(ShowResult::Skipped);
    return true;
}

void LocalAdNetwork::advance(float dt) {
    // Loads move before the advert does, so a placement whose advert ends in this step does not
    // lose any of its new load time to the same dt.
    for (auto& [id, p] : placements_) {
        if (p.state != State::Loading) continue;
        p.loadLeft -= dt;
        // With 1 s to load and steps of 0.25 s, the fourth step reaches 0 and makes the placement
        // ready.
        if (p.loadLeft <= 0) {
            p.state = State::Ready;
            queue_.push_back({Callback::Ready, id});
        }
    }
    if (showing_) {
        showing_->elapsed += dt;
        if (showing_->elapsed >= showing_->duration) {
            ShowResult r = mode_ == AdNetworkMode::Fail   ? ShowResult::Failed
                           : mode_ == AdNetworkMode::Skip ? ShowResult::Skipped
                                                          : ShowResult::Finished;
            end(r);
        }
    }
    // Runs last, so callbacks queued by this step go out in the same frame.
    deliver();
}

void LocalAdNetwork::deliver() {
    std::erase_if(listeners_, [](const Listener& l) { return l.isObject && !l.owner; });
    // A callback may show another advert, which queues more: those wait for the next frame.
    std::vector<Callback> now = std::move(queue_);
    queue_.clear();
    for (const Callback& c : now) {
        // Copied for each callback, because a listener may add or remove listeners and so change
        // listeners_ during the loop.
        std::vector<Listener> targets = listeners_;
        for (const Listener& l : targets) {
            if (l.isObject && !l.owner) continue;  // destroyed by an earlier callback
            switch (c.kind) {
            case Callback::Ready: guarded("advert listener onReady", [&] { l.listener->onReady(c.text); }); break;
            case Callback::Error: guarded("advert listener onError", [&] { l.listener->onError(c.text); }); break;
            case Callback::Start: guarded("advert listener onStart", [&] { l.listener->onStart(c.text); }); break;
            case Callback::Finish:
                guarded("advert listener onFinish", [&] { l.listener->onFinish(c.text, c.result); });
                break;
            }
        }
    }
}

}  // namespace engine
