// The advertising SDK as the game uses it: initialise with the game's identifier, register a
// listener, ask whether a placement is ready, show a placement; the listener hears when a placement
// becomes ready, when something went wrong, when an advert starts and how each advert ended. Every
// callback is delivered on the main thread, from the start of a frame, never from inside a call.
#pragma once
#include <string>

namespace engine {

/// How a shown advert ended.
enum class ShowResult { Failed, Skipped, Finished };

/// Receives the SDK's callbacks.
class AdsListener {
public:
    virtual ~AdsListener() = default;
    /// Placement `placement` has an advert ready to show.
    virtual void onReady(const std::string& placement) = 0;
    /// Something went wrong; `message` says what.
    virtual void onError(const std::string& message) = 0;
    /// An advert of `placement` started showing.
    virtual void onStart(const std::string& placement) = 0;
    /// The advert of `placement` ended with `result`; every show ends with exactly one of these.
    virtual void onFinish(const std::string& placement, ShowResult result) = 0;
};

/// The advertising SDK.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    /// Starts the SDK for the game `gameId`; test mode asks for test adverts. Later calls are ignored.
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    /// True once initialise was called with a usable game id.
    virtual bool isInitialized() const = 0;
    /// Registers a listener (kept until removed; a listener that is an engine object which has been
    /// destroyed is skipped).
    virtual void addListener(AdsListener* listener) = 0;
    /// Withdraws a listener.
    virtual void removeListener(AdsListener* listener) = 0;
    /// True when `placement` can show an advert now.
    virtual bool isReady(const std::string& placement) const = 0;
    /// Shows an advert of `placement`; when it cannot, the listeners hear an error and a failed finish.
    virtual void show(const std::string& placement) = 0;
};

/// The SDK of the running engine (the local advert network).
AdsSdk& advertisingSdk();

}  // namespace engine
