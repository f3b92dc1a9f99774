#pragma once

#include "engine/ui/FadeGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "framework/Prelude.h"

#include <optional>

namespace Nerith::Core {

enum class PopupSpace { CanvasSpace, WorldSpace };
enum class PopupAnimation { PunchScale, Up };

/// How one showing of a toast was set up.
struct PopupData {
    float duration = 0;
    Vector2 size;
    std::string text;
    float fontSize = 0;
    Ref<Node> parent;
    PopupSpace popupSpace = PopupSpace::CanvasSpace;
    PopupAnimation animationType = PopupAnimation::PunchScale;
    std::optional<Vector3> worldPosition;
    Ref<Sprite> icon;
};

/// A toast: a small label that fades in, stays a moment, and fades away by itself, on real time.
class Popup : public Component {
public:
    static void Describe(Type<Popup>& type);

    virtual void ClosePopup();
    virtual void ProceedPopup(float duration, Vector2 scale);

    /// Hides it at once, with no fading out, as when a newer toast takes its place.
    void EndPopup();

    Ref<FadeGroup> group;
    Ref<RectTransform> rectTransform;
    PopupData data;

    /// Raised once it has faded out.
    Event<Ref<Popup>> onClose;

private:
    void FinishClosing();

    tween::Tween closeTween;
    tween::Tween fadeTween;
};

class ITextPopup {
public:
    virtual ~ITextPopup() = default;
    virtual Ref<TextLabel> text() const = 0;
};

class IImagePopup {
public:
    virtual ~IImagePopup() = default;
    virtual Ref<UiImage> image() const = 0;
};

/// Marks a toast whose text is a running count.
class ICountValuePopup : public ITextPopup {};

} // namespace Nerith::Core
