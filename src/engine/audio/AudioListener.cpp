/*
 * Keeps the component in the mixer's list of listeners while it is enabled, the newest at the
 * back.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Mixer.h"

namespace engine {

SKERRY_REGISTER(AudioListener);

void AudioListener::Describe(Type<AudioListener>&) {}

void AudioListener::OnEnable() {
    Service<Mixer>().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Service<Mixer>().listeners, this);
}

} // namespace engine
