#include "engine/core/object.h"

namespace engine {

Registry& registry() {
    // One table for the whole process: generations only grow, so references from an earlier
    // engine (an earlier test case) read as gone rather than aliasing new objects.
    static Registry r;
    return r;
}

Object::Object() { slot_ = registry().add(this, generation_); }

Object::~Object() { registry().remove(slot_); }

}  // namespace engine
