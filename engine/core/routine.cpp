#include "engine/core/routine.h"

namespace engine {

void Routine::resume() {
    auto& p = h_.promise();
    p.waitSeconds = 0;
    p.waitFrame = false;
    h_.resume();
    if (p.error) {
        auto e = p.error;
        p.error = nullptr;
        reset();
        std::rethrow_exception(e);
    }
}

void Routine::begin() {
    if (!done()) resume();
    fresh_ = true;  // the frame that started it does not count toward its first wait
}

void Routine::step(float dt) {
    if (done()) return;
    if (fresh_) { fresh_ = false; return; }
    auto& p = h_.promise();
    if (p.waitFrame) { resume(); return; }
    p.waitSeconds -= dt;
    if (p.waitSeconds <= 1e-4f) resume();  // tolerate float drift of summed frame times
}

}  // namespace engine
