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
    // Counted down in double precision: in single precision a long wait loses a step of the float
    // near its remaining value every frame (an 1800 s wait ended 2.4 s early at 60 frames a
    // second, and never at 30). The tolerance keeps a wait of whole frames from waiting one more.
    p.waitSeconds -= static_cast<double>(dt);
    if (p.waitSeconds <= 1e-4) resume();
}

}  // namespace engine
