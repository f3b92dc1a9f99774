#pragma once

#include "effects/water/WaterStream.h"
#include "engine/audio/AudioClip.h"
#include "framework/movement/Character.h"
#include "game/progression/upgrades/Upgrade.h"

namespace game {

/// The tools with which a figure fights fires and viruses, worked by the events of its animations.
/// Everyone starts with the bucket; the player's tool follows the upgrades.
class WaterEventAnimation final : public Component {
public:
    enum class TypeAnimation { Water, Virus };

    struct WaterToolData {
        enum class TypeWaterTool { Bucket, FireExtinguisher, WaterCannon };

        static void Describe(Type<WaterToolData>& type);

        TypeWaterTool typeWaterTool = TypeWaterTool::Bucket;
        Ref<Node> tool;
        Ref<ParticleSystem> fxPrefab; ///< The extinguisher's spray to copy, or the cannon's nozzle.
        Ref<ParticleSystem> currentFx;
        Ref<Node> fxSpawnPoint; ///< Where the spray sits, or what the cannon aims at.
        Ref<SkinnedMeshRenderer> toolAnimation;
        float animTypeKey = 0; ///< Tells the animator which tool is in hand.
    };

    using TypeWaterTool = WaterToolData::TypeWaterTool;

    static void Describe(Type<WaterEventAnimation>& type);

    /// The current tool. It throws when there are none, as for a doctor.
    const WaterToolData& waterToolData() const { return _waterToolDatas.at(_currentTool); }
    Ref<Node> GetToolObject() const { return waterToolData().tool; }

    /// A player who is at work keeps the old tool until that is over.
    void ChangeWaterTool(TypeWaterTool tool, bool firsInstance);
    void ProcessUpgradeFireExtinguisher();
    void ProcessUpgradeWaterPump();

    /// The animations call these three.
    void PlayFireAnimation();
    void InitPills();
    void ThrowPills();

    void DestroyFireFx();
    void DestroyVirusFx();

    Ref<Character> host;

private:
    void OnFirstFrame() override;

    Routine ChangeToolWhenFree(TypeWaterTool tool, bool firsInstance);
    bool IsPlayerAtWork() const;
    void TapPlayer() const;

    void ThrowWater() const;
    void StartSpray(WaterToolData& extinguisher) const;
    Routine Stream(Ref<Node> nozzle, Ref<Node> target);

    Ref<Upgrade> fireExtinguisherUpgrade;
    Ref<Upgrade> waterPumpUpgrade;
    TypeAnimation typeAnimation = TypeAnimation::Water;
    std::string animKeyFloat;

    Ref<Node> fxPoint;
    Ref<Node> fx; ///< A bucketful of water.
    std::vector<Ref<AudioClip>> waterSFXs;
    Ref<WaterStream> _waterStream;

    Ref<Node> pills;
    Ref<Node> pillsStartPoint;
    Ref<Node> pillsEndPoint;

    std::vector<WaterToolData> _waterToolDatas;

    std::size_t _currentTool = 0;
    RoutineHandle _waterStreamCoroutine;
    Ref<Node> _newPills;
};

} // namespace game
