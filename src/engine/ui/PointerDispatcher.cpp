#include "engine/ui/PointerDispatcher.h"

#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycast.h"

namespace engine {
namespace {

/// How far a touch must move to become a drag, in canvas units.
constexpr float dragThreshold = 10;

/// The same for the UI of a canvas in the world, which has no units of its own on the screen, as a
/// share of the screen's shorter side: about 2.5 mm of thumb on a phone. An ordinary tap drifts
/// less; a touch that moves further means to walk.
constexpr float worldDragShare = 0.04f;

} // namespace

void PointerDispatcher::Update() {
    if (!_finger) {
        if (Input::WasPointerPressed()) {
            Begin(*Input::FirstTouch());
        }
        return;
    }

    const Touch touch = *std::ranges::find(Input::Touches(), *_finger, &Touch::finger);
    Follow(touch);
    if (!touch.IsDown()) {
        End(touch.phase == TouchPhase::Ended);
    }
}

bool PointerDispatcher::Listens(const Component& component) {
    const auto* control = component.As<Control>();
    return component.IsActiveAndEnabled() && (control == nullptr || control->TakesHits());
}

void PointerDispatcher::Begin(const Touch& touch) {
    _finger = touch.finger;
    _event = {touch.position, {}, touch.position, UiRaycast::Top(touch.position)};
    _pressed = ReceiverOf<PointerHandler>(_event.pressedNode);
    _dragged = ReceiverOf<DragHandler>(_event.pressedNode);
    _isDragging = false;
    _hasLetGo = false;

    Tell(_pressed, &PointerHandler::OnPointerDown);
}

void PointerDispatcher::Follow(const Touch& touch) {
    _event.position = touch.position;
    _event.delta = touch.delta;
    if (touch.delta == Vector2()) {
        return;
    }

    if (!_dragged) {
        if (!_hasLetGo && IsPressInWorld() && IsPastDragThreshold(*_event.pressedNode)) {
            LetGo();
        }
        return;
    }
    if (!_isDragging) {
        if (!IsPastDragThreshold(*_dragged)) {
            return;
        }
        BeginDrag();
    }
    Tell(_dragged, &DragHandler::OnDrag);
}

bool PointerDispatcher::IsPastDragThreshold(const Node& node) const {
    return glm::distance(_event.position, _event.pressPosition) >= DragThresholdPixels(node);
}

float PointerDispatcher::DragThresholdPixels(const Node& node) {
    const Ref<Canvas> canvas = node.FindInParents<Canvas>();
    if (canvas && canvas->Root()->Mode() == CanvasMode::World) {
        const Vector2Int screen = Screen::Size();
        return worldDragShare * static_cast<float>(std::min(screen.x, screen.y));
    }
    return dragThreshold * (canvas ? canvas->ScaleFactor() : 1);
}

bool PointerDispatcher::IsPressInWorld() const {
    const Ref<Canvas> canvas =
        _event.pressedNode ? _event.pressedNode->FindInParents<Canvas>() : nullptr;
    return canvas && canvas->Root()->Mode() == CanvasMode::World;
}

void PointerDispatcher::BeginDrag() {
    _isDragging = true;
    if (_pressed != _dragged) {
        Tell(std::exchange(_pressed, {}), &PointerHandler::OnPointerUp);
    }
    Tell(_dragged, &DragHandler::OnBeginDrag);
}

void PointerDispatcher::LetGo() {
    _hasLetGo = true;
    Tell(std::exchange(_pressed, {}), &PointerHandler::OnPointerUp);
}

void PointerDispatcher::End(bool isRelease) {
    _finger.reset();
    _hasLetGo = false;

    Tell(_pressed, &PointerHandler::OnPointerUp);
    if (_isDragging) {
        Tell(_dragged, &DragHandler::OnEndDrag);
    } else if (isRelease && _pressed && UiRaycast::TapReceiver(_event.position) == _pressed) {
        Tell(_pressed, &PointerHandler::OnPointerClick);
    }
}

template <class Handler>
void PointerDispatcher::Tell(Ref<Node> node, void (Handler::*message)(const PointerEvent&)) const {
    if (!node) {
        return;
    }
    for (const Ref<Component>& component : node->FindAll<Component>()) {
        // What an earlier handler did may have destroyed it.
        auto* handler = component ? component->As<Handler>() : nullptr;
        if (handler != nullptr && component->IsActiveAndEnabled()) {
            Guard(component.Get(), [&] { (handler->*message)(_event); });
        }
    }
}

} // namespace engine
