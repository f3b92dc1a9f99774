#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The ears: positional sounds are as loud as they are near to the listener enabled last. It
/// belongs on the point that the camera looks at, turned as the camera is, not on the distant
/// camera itself. With no listener, every sound is heard in full.
class AudioListener final : public Component {
public:
    static void Describe(Type<AudioListener>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
