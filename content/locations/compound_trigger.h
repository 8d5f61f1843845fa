// A trigger volume made of boxes that each turn with the road. The physics joins the trigger
// boxes of one object into one volume only when they share that object's axes, so each turned box
// sits on a child object of its own, and this pair of components makes the children act as one
// volume for the parent: a collider "enters" when it comes into the first box and "leaves" when it
// has left the last one, so driving from box to box is never seen as leaving and re-entering.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace content {

/// On the parent: counts each collider's boxes and raises enter and exit on the parent's other
/// components.
class compoundTrigger : public engine::Component {
public:
    /// A collider came into one of the boxes.
    void partEntered(engine::Collider& other);
    /// A collider left one of the boxes.
    void partExited(engine::Collider& other);
    /// Boxes the collider is inside now (tests).
    int countOf(const engine::Collider& other) const;

private:
    struct inside {
        engine::Ref<engine::Collider> collider;
        int boxes = 0;
    };
    std::vector<inside> inside_;
    void raise(engine::Collider& other, bool enter);
};

/// On each box's child object: hands its trigger events to the parent's compoundTrigger.
class compoundTriggerPart : public engine::Component {
public:
    /// The physics reports a collider coming into this box.
    void onTriggerEnter(engine::Collider& other) override;
    /// The physics reports a collider leaving this box.
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace content
