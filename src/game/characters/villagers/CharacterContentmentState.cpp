/*
 * Runs a villager's mood as a chain of timed states. Remote data may first replace the authored
 * duration ranges, then the first frame picks the opening state. From there a timer leads from
 * Happy or a wish to None, and from None to a new wish when something is on offer. Every change
 * goes through SetState, which draws the duration, restarts the timer and keeps the wish and the
 * bubble in step.
 */
#include "game/characters/villagers/CharacterContentmentState.h"

#include "engine/base/Json.h"
#include "framework/registry/DiNodeExternal.h"
#include "framework/stages/ILevelLoader.h"
#include "game/characters/villagers/CharacterContentmentCanvas.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

/// A bound that is left out is 0.
std::optional<float> ReadBound(const Value& bound) {
    const std::optional<float> seconds = bound.IsNull() ? 0.0f : bound.ToFloat();
    // Infinity and NaN are turned down like a missing number, and ReadRange then leaves the entry
    // alone.
    return seconds && std::isfinite(*seconds) ? seconds : std::nullopt;
}

} // namespace

void CharacterContentmentState::ContentmentData::Describe(Type<ContentmentData>& type) {
    type.Field("state", &ContentmentData::state);
    type.Field("sprite", &ContentmentData::sprite);
    type.Field("delay", &ContentmentData::delay);
}

SKERRY_REGISTER(CharacterContentmentState);

void CharacterContentmentState::Describe(Type<CharacterContentmentState>& type) {
    type.Field("_contentmentCanvas", &CharacterContentmentState::_contentmentCanvas).Required();
    type.Field("_controller", &CharacterContentmentState::_controller).Required();
    type.Field("loadFromRemote", &CharacterContentmentState::loadFromRemote);
    type.Field("_statesData", &CharacterContentmentState::_statesData).Required();
}

void CharacterContentmentState::OnCreate() {
    if (loadFromRemote) {
        // This has to precede the first SetState, which copies the entry together with its range.
        LoadDataFromRemote(ZorvanKit::gameConfig().villagerMoodData);
    }
}

void CharacterContentmentState::OnFirstFrame() {
    SetState(IsAnythingOnOffer() ? ContentmentState::WantingEntertainment
                                 : ContentmentState::Happy);
}

void CharacterContentmentState::UpdateContentment() {
    if (!_currentContentment) {
        return;
    }

    _currentDelay += Time::Delta();
    if (_currentDelay < _currentContentment->GetDelay()) {
        return;
    }

    using enum ContentmentState;
    const ContentmentState state = _currentContentment->state;
    if (state == Happy || state == WantingEntertainment) {
        SetState(None);
    } else if (state == None && IsAnythingOnOffer()) {
        // With nothing on offer the timer is not reset, so the offer is checked again in every
        // frame.
        SetState(WantingEntertainment);
    }
}

void CharacterContentmentState::SetState(ContentmentState state) {
    const auto entry = std::ranges::find(_statesData, state, &ContentmentData::state);
    // Thrown before anything is changed, so the previous mood stays whole.
    if (entry == _statesData.end()) {
        throw DataError(fmt::format("the mood has no entry for {}", EnumName(state)));
    }

    // A copy is taken, so the drawn duration lives here and not in _statesData. A range of 4 to 6
    // is drawn from afresh each time the state is entered.
    _currentContentment = *entry;
    _currentContentment->UpdateDelay();
    _currentDelay = 0;
    // Cleared before the early return below, so that no wish outlives its state.
    _desiredEntertainment = nullptr;

    if (state == ContentmentState::None) {
        _contentmentCanvas->Hide();
        return;
    }
    // A bubble that is already up only changes its icon, without popping up again.
    if (!_contentmentCanvas->IsShown()) {
        _contentmentCanvas->Show();
    }

    if (state == ContentmentState::WantingEntertainment) {
        _desiredEntertainment = _controller->GetEntertainment();
    }
    // A wish shows the entertainment's own icon. Without one, the state's sprite is used.
    _contentmentCanvas->SetIcon(_desiredEntertainment ? _desiredEntertainment->GetIcon()
                                                      : entry->sprite);
}

bool CharacterContentmentState::IsReadyToGetEntertainment() const {
    // With a drawn delay of 5 this holds from second 4 on, and with a delay under 1 from the
    // start.
    return _desiredEntertainment && _currentDelay >= _currentContentment->GetDelay() - 1;
}

void CharacterContentmentState::LoadDataFromRemote(const std::string& jsonData) {
    if (jsonData.empty()) {
        return;
    }

    Value sheet;
    try {
        sheet = ParseJson(jsonData);
    } catch (const DataError&) {
        Log::Warning("Json file can't be loaded");
        return;
    }

    const int stageID = DiNodeExternal::Get<ILevelInfo>()->currentStageID();
    if (const Value& stage = sheet[fmt::format("Level_{}", stageID)]; stage.IsMap()) {
        for (const auto& [stateName, range] : stage.Members()) {
            ReadRange(stateName, range);
        }
    }
}

void CharacterContentmentState::ReadRange(std::string_view stateName, const Value& range) {
    const auto entry = std::ranges::find_if(_statesData, [&](const ContentmentData& data) {
        return EnumName(data.state) == stateName;
    });
    const std::optional<float> least = ReadBound(range["Min"]);
    const std::optional<float> most = ReadBound(range["Max"]);

    // Both bounds are taken or neither: {"Max": 6} gives 0 to 6, but an unreadable Min discards a
    // good Max too.
    if (entry != _statesData.end() && range.IsMap() && least && most) {
        entry->delay = {*least, *most};
    }
}

} // namespace game
