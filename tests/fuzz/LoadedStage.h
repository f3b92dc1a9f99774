#pragma once

#include "engine/Engine.h"
#include "sim/Simulation.h"

#include <cstdint>
#include <string>

namespace fuzz {

/// The fuzzer's input as text.
std::string TextOf(const std::uint8_t* data, std::size_t size);

/// The first stage, loaded at the first call and kept for the whole run, with its store in memory.
/// Only errors are written out.
sim::Simulation& LoadedStage();

/// Plays on, if only for no time. A fault, then or before, aborts: the fuzzer keeps the input that
/// led to it.
void PlayFor(float seconds);

/// A copy of `original` on a node of its own below the original's, its fields set before its
/// creation step runs, as loading a scene sets them.
engine::Ref<engine::Component> CreateCopy(const engine::Component& original);

} // namespace fuzz
