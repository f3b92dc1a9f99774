#pragma once

#include "game/buildings/entertainment/EntertainmentController.h"

namespace game {

class CharacterContentmentCanvas;

/// A villager's mood: content for a while, then wishing for one of the entertainments on offer, and
/// happy once the wish has come true.
class CharacterContentmentState final : public Component {
public:
    enum class ContentmentState { None, Happy, WantingEntertainment, Sad };

    struct ContentmentData {
        static void Describe(Type<ContentmentData>& type);

        void UpdateDelay() { _currentDelay = Random::Shared().Range(delay.x, delay.y); }
        float GetDelay() const { return _currentDelay; }

        ContentmentState state = ContentmentState::None;
        Ref<Sprite> sprite;
        Vector2 delay; ///< The least and the most seconds that the state lasts.

    private:
        float _currentDelay = 0;
    };

    static void Describe(Type<CharacterContentmentState>& type);

    void SetState(ContentmentState state);

    /// The wish; empty in every other state.
    EntertainmentPtr GetCurrentEntertainment() const { return _desiredEntertainment; }

    /// Whether the wish is in its last second.
    bool IsReadyToGetEntertainment() const;
    void SetEntertainmentComplete() { SetState(ContentmentState::Happy); }

    /// Takes this stage's durations from `{"Level_1": {"Happy": {"Min": 4, "Max": 6}}}`. Whatever
    /// is missing or makes no sense stays as it was authored.
    void LoadDataFromRemote(const std::string& jsonData);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { UpdateContentment(); }

    void UpdateContentment();
    bool IsAnythingOnOffer() const { return _controller->GetAvailbleEntertainmentsCount() > 0; }
    void ReadRange(std::string_view stateName, const Value& range);

    Ref<CharacterContentmentCanvas> _contentmentCanvas;
    Ref<EntertainmentController> _controller;
    bool loadFromRemote = true;
    std::vector<ContentmentData> _statesData;

    std::optional<ContentmentData> _currentContentment;
    EntertainmentPtr _desiredEntertainment;
    float _currentDelay = 0; ///< Seconds spent in the current state.
};

} // namespace game
