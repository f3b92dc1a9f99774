#pragma once

#include "framework/movement/Character.h"
#include "framework/movement/IArtificialBehavior.h"
#include "game/Prelude.h"

namespace game {

/// How every character and vehicle appears: it grows from almost nothing, in a puff.
void PopIn(Ref<Node> node);

/// How a worker leaves a building that is in trouble, and comes back: the figure shrinks or grows
/// in a puff, and its brain rests meanwhile. Each takes over from the other if that is under way.
void Vanish(Ref<Character> character, Ref<IArtificialBehavior> brain);
void Reappear(Ref<Character> character, Ref<IArtificialBehavior> brain);

/// A random offset on the ground, of at most one unit.
Vector3 RandomGroundOffset();

/// Makes a copy of a template at a door, facing as that does, and pops it in.
Ref<Node> SendOut(Ref<Node> prefab, Ref<Node> door);

/// Whether a walker stands so close to this point that another cannot appear there.
bool IsAnyoneAt(Vector3 point);

} // namespace game
