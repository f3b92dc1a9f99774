#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/config/SerializedDictionary.h"

namespace Nerith::Core {

/// The music and the sound effects that are played by name.
class AudioDatabase final : public Asset {
public:
    static void Describe(Type<AudioDatabase>& type);

    SerializedAudioClipDictionary music;
    SerializedAudioClipDictionary clips;
};

} // namespace Nerith::Core
