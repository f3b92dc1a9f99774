#pragma once

#include "engine/ui/RectTransform.h"
#include "sdk/Prelude.h"

namespace sdk {

/// Has the native side draw an advert over a rectangle of the game's screen.
class InPlayService {
public:
    static InPlayService& Instance() { return Service<InPlayService>(); }

    bool IsAvailable() const;
    bool TryShow(Ref<RectTransform> inPlayBox) const;
    void Hide() const;
};

} // namespace sdk
