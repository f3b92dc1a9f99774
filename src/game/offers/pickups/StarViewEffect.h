#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/offers/pickups/BuffView.h"

namespace game {

/// Makes a star vanish once it has been taken or has run out.
class StarViewEffect final : public Component {
public:
    static void Describe(Type<StarViewEffect>& type);

private:
    void OnFirstFrame() override { buffView->onBuffDestoy.Add(this, &StarViewEffect::Vanish); }

    void Vanish();

    Ref<BuffView> buffView;
    Ref<Animator> animator;
    Ref<Node> idleFx;
    Ref<Node> label;
    Ref<Node> fx;
    Ref<Collider> trigger;
    Ref<Node> crystal;
};

} // namespace game
