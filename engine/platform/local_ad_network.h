// The advert network of a desktop build, behind the SDK interface. Placements are configured with
// their kind; after initialise each placement loads for `loadSeconds` and then reports ready. A
// shown advert runs for `advertSeconds` and then ends, and its placement loads again. All times are
// unscaled game time, so adverts run on while the game is frozen behind a finish panel.
//
// The mode, fixed from the command line, decides the outcome:
//   normal        ready after the load; adverts finish
//   always-ready  ready at once after initialise and after every advert; adverts finish
//   never-ready   never ready; every show fails
//   fail          ready after the load; every advert fails at its end
//   skip          ready after the load; every advert is skipped at its end
// A windowed build draws `showing()` as a full-screen panel with its countdown and a close button:
// closing a rewarded advert early skips it; an interstitial can be closed (skipped) only after
// `interstitialCloseAfterSeconds`.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/platform/ads.h"

namespace engine {

/// Behaviour of the local network.
enum class AdNetworkMode { Normal, AlwaysReady, NeverReady, Fail, Skip };

/// The mode named "normal", "always-ready", "never-ready", "fail" or "skip", or nothing.
std::optional<AdNetworkMode> parseAdNetworkMode(std::string_view text);
/// The command-line name of a mode.
std::string_view adNetworkModeName(AdNetworkMode mode);

/// Kinds of placement.
enum class PlacementKind { Rewarded, Interstitial };

/// The advert on screen, for the windowed build to draw.
struct AdvertShowing {
    std::string placement;       ///< placement identifier
    PlacementKind kind;          ///< rewarded or interstitial
    float elapsed = 0;           ///< seconds shown so far (unscaled)
    float duration = 0;          ///< seconds it runs
    float closeAfter = 0;        ///< seconds after which the player may close it
    /// Seconds of the countdown left.
    float secondsLeft() const { return duration > elapsed ? duration - elapsed : 0; }
    /// True when the close button may be used.
    bool canClose() const { return elapsed >= closeAfter; }
};

/// The local advert network of the running engine.
class LocalAdNetwork : public Service, public AdsSdk {
public:
    /// Registers the per-frame step that runs the loads and adverts and delivers callbacks.
    LocalAdNetwork();

    /// Seconds a placement loads before it is ready (unscaled game time).
    float loadSeconds = 1.0f;
    /// Seconds an advert runs (unscaled game time).
    float advertSeconds = 3.0f;
    /// Seconds before an interstitial may be closed.
    float interstitialCloseAfterSeconds = 5.0f;

    /// Sets the behaviour (from the command line, before initialise).
    void setMode(AdNetworkMode m) { mode_ = m; }
    /// The behaviour.
    AdNetworkMode mode() const { return mode_; }
    /// Configures a placement; before or after initialise.
    void addPlacement(const std::string& placement, PlacementKind kind);

    /// Starts the network: every configured placement begins loading (an empty id is an error).
    void initialize(const std::string& gameId, bool testMode) override;
    /// True once initialised with a game id.
    bool isInitialized() const override { return initialized_; }
    /// Registers a listener for every later callback.
    void addListener(AdsListener* listener) override;
    /// Withdraws a listener.
    void removeListener(AdsListener* listener) override;
    /// True when the placement has loaded and is not showing.
    bool isReady(const std::string& placement) const override;
    /// Shows the placement's advert, or reports an error and a failed finish from the next frame.
    void show(const std::string& placement) override;

    /// True when initialise asked for test adverts.
    bool testMode() const { return testMode_; }
    /// The advert on screen, if any.
    const std::optional<AdvertShowing>& showing() const { return showing_; }
    /// The player's close button: ends the advert as skipped when closing is allowed; returns
    /// whether it closed.
    bool close();
    /// Engine use: advances loads and the advert by `dt` unscaled seconds, then delivers callbacks.
    void advance(float dt);

private:
    enum class State { Idle, Loading, Ready, Showing };
    struct Placement {
        PlacementKind kind;
        State state = State::Idle;
        float loadLeft = 0;
    };
    struct Listener {
        AdsListener* listener;
        Ref<Object> owner;  // set when the listener is an engine object
        bool isObject;
    };
    struct Callback {
        enum Kind { Ready, Error, Start, Finish } kind;
        std::string text;
        ShowResult result = ShowResult::Failed;
    };
    void startLoading(Placement& p, const std::string& id);
    void refuse(const std::string& placement, const std::string& why);
    void end(ShowResult result);
    void deliver();

    AdNetworkMode mode_ = AdNetworkMode::Normal;
    bool initialized_ = false;
    bool testMode_ = false;
    std::map<std::string, Placement> placements_;
    std::vector<Listener> listeners_;
    std::vector<Callback> queue_;
    std::optional<AdvertShowing> showing_;
};

}  // namespace engine
