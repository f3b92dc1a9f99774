/*
 * Registers the audio database and describes its two clip dictionaries, music and effects.
 */
#include "framework/audio/AudioDatabase.h"

namespace Nerith::Core {

SKERRY_REGISTER(AudioDatabase);

void AudioDatabase::Describe(Type<AudioDatabase>& type) {
    type.Field("music", &AudioDatabase::music);
    type.Field("clips", &AudioDatabase::clips);
}

} // namespace Nerith::Core
