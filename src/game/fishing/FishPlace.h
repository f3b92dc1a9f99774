#pragma once

#include "engine/physics/Collider.h"
#include "framework/save/ISaveComponent.h"
#include "game/Prelude.h"

#include <optional>

namespace game {

class Building;
class ResourceData;
class RvButtonFishing;
class UIFishing;

/// A place to fish, which opens with its building. Every catch or loss uses one of its attempts,
/// and one comes back each minute by the wall clock, also while the game is closed.
class FishPlace final : public Component, public ISaveComponent {
public:
    /// Seconds for one attempt to come back.
    static constexpr float Cooldown = 60;

    /// Counts from the start of the current minute.
    class Timer {
    public:
        static constexpr double now = -1;

        /// From `stamp`, in UTC seconds since 1970.
        void RunTimer(double stamp = now);
        void StopTime() { _isRunning = false; }

        /// What is left of `cooldown`, as "mm:ss".
        std::string GetTimerText(float cooldown) const;
        float GetSecondsPassed() const;
        double GetTimestamp() const { return _timeoutStamp; }
        bool isRunning() const { return _isRunning; }

    private:
        double _timeoutStamp = 0;
        bool _isRunning = false;
    };

    struct FishingData {
        static void Describe(Type<FishingData>& type);

        int countFloat = 0; ///< Attempts left.
        double timer = 0;   ///< The clock's stamp; 0 for a full spot.
    };

    static void Describe(Type<FishPlace>& type);

    void StartFishing();
    void EndFishing();

    /// Uses an attempt and gives the player a fish, if there is room for one. Returns a template to
    /// show the catch with, if there is any.
    Ref<Node> GetFish();

    /// Use an attempt, give one back, and give all back.
    void DisableLastCell();
    void EnableLastCell();
    void FillAllCells() { _currentCountFish = countFish; }

    void ResetRvTimer() { timer.RunTimer(); }
    void StartFishAnimation() const;

    /// Whether its building stands, and fishing is switched on.
    bool IsOpen() const { return fishingSpot->IsActive(); }
    int CurrentCountFish() const { return _currentCountFish.value_or(countFish); }
    Ref<RvButtonFishing> GetRvButtonFishing() const { return rvButtonFishing; }
    Ref<Node> TargetFishing() const { return targetFishing; }
    Ref<Node> Bucket() const { return bucket; }

    int GetSaveOrder() const override { return 5; }
    std::string Save() const override;
    void Load(const std::string& data) override;

    Timer timer;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void CheckEnable(int level) const;
    void RefreshObjects() const;
    void Refill();
    bool IsFull() const { return CurrentCountFish() >= countFish; }

    Ref<Collider> triggerCollider;
    Ref<Node> fishingSpot;
    Ref<Node> targetFishing; ///< Where the fish comes out.
    Ref<Node> fxPlace;
    Ref<Node> bucket;
    Ref<Node> parentFishs;
    Ref<ResourceData> resourceData;
    Ref<Building> building;
    std::vector<Ref<Node>> fishs; ///< The last of several is never drawn.
    Ref<Node> canvasUI;
    Ref<RvButtonFishing> rvButtonFishing;
    Ref<Node> reward;
    Ref<Node> planeFish;
    int countFish = 5;
    float animMinSpeed = 0.8f;
    float animMaxSpeed = 1.2f;
    float scaleMin = 0.3f;
    float scaleMax = 0.4f;

    bool _isStart = false;
    std::optional<int> _currentCountFish; ///< Nothing until it is used or loaded: it is full.
    Ref<UIFishing> _uiFishing;
};

} // namespace game
