#pragma once

#include "framework/save/ISaveComponent.h"
#include "game/resources/IResource.h"

#include <deque>

namespace engine {
class Animator;
class Collider;
} // namespace engine

namespace game {

class UIResourcesCanvas;

/// The crystal safe: visitors fill it, and it empties into the wallet when the player walks in.
class ResourcesContainer final : public Component, public ISaveComponent {
public:
    static void Describe(Type<ResourcesContainer>& type);

    /// False when it is full.
    bool AddResource(const ResourcePtr& resource);
    int Count() const { return static_cast<int>(_resourcesCollection.size()); }
    bool IsFull() const { return Count() >= _maxCapacity; }

    void ShowContainer(bool useAnim);
    void HideContainer();
    void OpenContainer();
    void OnPlayerEnter(Ref<Collider>) { OpenContainer(); }

    /// Both delays are real time.
    void EnableCanvas(float delay);
    void SetLocked(float delay);

    int GetSaveOrder() const override { return 3; }
    std::string Save() const override;
    void Load(const std::string& data) override;

private:
    void OnCreate() override;
    void OnDisable() override { _isOpening = false; }

    Routine Open();
    void HandOutOldest();
    void Beckon();
    void RefreshCount() const;

    int _maxCapacity = 0;
    Ref<UIResourcesCanvas> _resourcesCanvas;
    Ref<ResourceData> _resourceType;
    Ref<Collider> _trigger;
    Ref<Node> _graphic;
    Ref<Animator> _openAnim;
    Ref<Node> _resourcesEnterPoint;

    /// Seconds from one item that is handed out to the next.
    float _exitDelay = 0;
    bool _showCanvas = true;

    bool _isOpening = false;
    Vector3 _baseGraphicScale{1};
    std::deque<ResourcePtr> _resourcesCollection;
    tween::Tween _hiding;
};

} // namespace game
