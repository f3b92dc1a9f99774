#pragma once

#include "engine/base/Event.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

/// A widget that the player operates. It dips while it is pressed and springs back; that is only
/// drawn, so the node's scale is free for tweens. However small it looks, it takes
/// touches over at least `minHitSize` units each way.
class Control : public Widget, public PointerHandler {
public:
    static constexpr float minHitSize = 96;

    /// Raised with a control's `sound` whenever the player operates one, for the game to play.
    static Event<const std::string&>& OnSound();

    /// The control's own flag.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    /// Whether it is running, and neither its flag nor a fade group locks it.
    bool CanBeUsed() const;
    bool IsPressed() const { return _isPressed; }

    /// How much smaller or larger than its rectangle it is drawn just now.
    float PressScale() const;

    /// Whether a touch stops here. A locked control still keeps it from what lies behind.
    virtual bool TakesHits() const { return true; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    std::string sound = "click"; ///< Empty for none.
    float pressedScale = 0.92f;

protected:
    /// For a subclass's description, after its first field, which is the one with a short form.
    template <class T>
    static void DescribeControl(Type<T>& type) {
        type.Field("interactable", &Control::_interactable);
        type.Field("sound", &Control::sound);
        type.Field("pressedScale", &Control::pressedScale);
        type.Operation("SetInteractable", &Control::SetInteractable);
    }

    void OnDisable() override;
    virtual void OnInteractableChanged() {}

    void PlaySound() const;

private:
    void SetPressed(bool pressed);

    bool _interactable = true;
    bool _isPressed = false;
    float _scaleAtChange = 1;
    double _changedAt = -1; ///< Real time.
};

} // namespace engine
