/*
 * Keeps a stock of fish at a building's fishing spot, which shrinks as fish are caught and grows
 * back by one per cooldown. OnFrame runs the timer while the stock is not full, and the refill
 * button tops it up at once. StartFishing and EndFishing connect the place to the fishing screen
 * and set the flag that RefreshObjects reads along with the count, so a change to either should be
 * followed by that call. Save and Load carry the count and the timer's stamp across sessions,
 * crediting the time spent away.
 */
#include "game/fishing/FishPlace.h"

#include "effects/water/WaterPropertyBlockSetter.h"
#include "engine/animation/Animator.h"
#include "engine/base/Text.h"
#include "engine/types/Record.h"
#include "framework/camera/CameraHandler.h"
#include "framework/functions/Utilities.h"
#include "framework/screens/UIManager.h"
#include "game/buildings/Building.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/fishing/RvButtonFishing.h"
#include "game/fishing/UIFishing.h"
#include "game/resources/ResourceData.h"
#include "sdk/core/ZorvanKit.h"

namespace game {

void FishPlace::Timer::RunTimer(double stamp) {
    // Any stamp other than now is kept as given, which lets Load start a timer that is already
    // partly through.
    _timeoutStamp = stamp == now ? Utilities::GetTimestamp() : stamp;
    _isRunning = true;
}

std::string FishPlace::Timer::GetTimerText(float cooldown) const {
    // The text counts down: with a cooldown of 60 and 45 seconds passed, it shows the 15 that
    // remain.
    return text::MinutesAndSeconds(cooldown - GetSecondsPassed());
}

float FishPlace::Timer::GetSecondsPassed() const {
    return Utilities::SecondsPassedFromTimestamp(_timeoutStamp);
}

void FishPlace::FishingData::Describe(Type<FishingData>& type) {
    type.Field("countFloat", &FishingData::countFloat);
    type.Field("timer", &FishingData::timer);
}

SKERRY_REGISTER(FishPlace);

void FishPlace::Describe(Type<FishPlace>& type) {
    type.Field("triggerCollider", &FishPlace::triggerCollider).Required();
    type.Field("fishingSpot", &FishPlace::fishingSpot).Required();
    type.Field("targetFishing", &FishPlace::targetFishing).Required();
    type.Field("fxPlace", &FishPlace::fxPlace).Required();
    type.Field("bucket", &FishPlace::bucket).Required();
    type.Field("parentFishs", &FishPlace::parentFishs).Required();
    type.Field("resourceData", &FishPlace::resourceData).Required();
    type.Field("building", &FishPlace::building).Required();
    type.Field("fishs", &FishPlace::fishs);
    type.Field("canvasUI", &FishPlace::canvasUI).Required();
    type.Field("rvButtonFishing", &FishPlace::rvButtonFishing).Required();
    type.Field("reward", &FishPlace::reward).Required();
    type.Field("planeFish", &FishPlace::planeFish).Required();
    type.Field("countFish", &FishPlace::countFish);
    type.Field("animMinSpeed", &FishPlace::animMinSpeed);
    type.Field("animMaxSpeed", &FishPlace::animMaxSpeed);
    type.Field("scaleMin", &FishPlace::scaleMin);
    type.Field("scaleMax", &FishPlace::scaleMax);
    type.Operation("DisableLastCell", &FishPlace::DisableLastCell);
}

void FishPlace::OnCreate() {
    StartFishAnimation();
    rvButtonFishing->OnClickButton.Add(this, &FishPlace::Refill);
    RefreshObjects();
    DiNodeExternal::Add(this, Name() + " fish place");
    _uiFishing = UIManager::GetModule<UIFishing>();
}

void FishPlace::OnEnable() {
    if (const auto water = DiNodeExternal::Get<WaterPropertyBlockSetter>()) {
        water->FindAndUpdateMaterials();
    }
}

void FishPlace::OnFirstFrame() {
    building->onUpgrade.Add(this, &FishPlace::CheckEnable);
    // The event reports only later upgrades, so the level the building already has is applied by
    // hand.
    CheckEnable(building->buildingLevel());
}

void FishPlace::OnFrame() {
    // The canvas takes the camera's rotation on each frame, and so keeps facing the screen.
    canvasUI->SetRotation(CameraHandler::MainCamera()->GetNode()->Rotation());

    if (IsFull()) {
        // The label is cleared only on the frame that finds the stock full with the timer still
        // going; after that there is nothing to do.
        if (timer.isRunning()) {
            rvButtonFishing->UpdateTimer("", false);
            timer.StopTime();
        }
        return;
    }

    if (!timer.isRunning()) {
        timer.RunTimer();
    }
    rvButtonFishing->UpdateTimer(timer.GetTimerText(Cooldown), true);
    if (timer.GetSecondsPassed() > Cooldown) {
        EnableLastCell();
        RefreshObjects();
        // Each cooldown brings back one fish, and the next one is counted from this moment.
        timer.RunTimer();
    }
}

void FishPlace::CheckEnable(int level) const {
    // Both conditions must hold, so the config value can close the spot even at a finished
    // building.
    const bool isOpen = level > Building::unbuilt && ZorvanKit::gameConfig().enable_fishing != 0;
    fishingSpot->SetActive(isOpen);
    triggerCollider->SetEnabled(isOpen);
}

void FishPlace::RefreshObjects() const {
    // All three objects are hidden during fishing. Otherwise the effect shows, together with the
    // reward at a count of 0 or the fish plane at 1 or more.
    fxPlace->SetActive(!_isStart);
    reward->SetActive(!_isStart && CurrentCountFish() == 0);
    planeFish->SetActive(!_isStart && CurrentCountFish() > 0);
}

void FishPlace::StartFishAnimation() const {
    const auto swimmers = parentFishs->FindAllInChildren<Animator>(Search::IncludeInactive);
    for (std::size_t index = 0; index < swimmers.size(); ++index) {
        // Spreads the swimmers evenly from the slowest and first scale upwards. Four of them get
        // 0, 0.25, 0.5 and 0.75, so the last stays short of the maximum. With no swimmers the loop
        // does not run, and nothing is divided by zero.
        const float share = static_cast<float>(index) / static_cast<float>(swimmers.size());
        swimmers[index]->SetSpeed(Lerp(animMinSpeed, animMaxSpeed, share));
        swimmers[index]->GetNode()->SetLocalScale(Lerp(scaleMin, scaleMax, share));
    }
}

void FishPlace::StartFishing() {
    _isStart = true;
    _uiFishing->ConnectPlace(this, CurrentCountFish());
    RefreshObjects();
}

void FishPlace::EndFishing() {
    _isStart = false;
    // An empty reference detaches the screen from this place.
    _uiFishing->ConnectPlace({}, CurrentCountFish());
    RefreshObjects();
}

Ref<Node> FishPlace::GetFish() {
    RefreshObjects();
    _currentCountFish = std::max(CurrentCountFish() - 1, 0);
    PlayerBehaviour::Get()->host->resourceHolder()->AddResource(resourceData->CreateModel(),
                                                                ResourceMoveType::linear);

    const int choices = std::max(static_cast<int>(fishs.size()) - 1, 1);
    // With no entries the caller gets null, although the count has dropped and the player already
    // has the resource.
    return fishs.empty() ? nullptr : fishs[Random::Shared().Range(0, choices)];
}

void FishPlace::DisableLastCell() {
    if (CurrentCountFish() > 0) {
        // The count is lowered first because the new value is also the index of the cell to switch
        // off: with 3 fish left it becomes 2, and cell 2 goes dark.
        _currentCountFish = CurrentCountFish() - 1;
        _uiFishing->SetCell(CurrentCountFish(), false);
        _uiFishing->UpdateUI(CurrentCountFish());
    }
}

void FishPlace::EnableLastCell() {
    _currentCountFish = std::min(CurrentCountFish() + 1, countFish);
    // A place that nobody is fishing at grows its stock silently, so it does not write over what
    // the screen shows.
    if (_isStart) {
        _uiFishing->SetAllCells(CurrentCountFish());
        _uiFishing->UpdateUI(CurrentCountFish());
    }
}

void FishPlace::Refill() {
    FillAllCells();
    _uiFishing->SetAllCells(countFish);
    _uiFishing->UpdateUI(countFish);
    // The timer is left alone here; OnFrame stops it when it finds the stock full.
    RefreshObjects();
}

std::string FishPlace::Save() const {
    // A stamp of 0 stands for no cooldown in progress, and Load tests for exactly that.
    return ToJson(FishingData{CurrentCountFish(), IsFull() ? 0 : timer.GetTimestamp()});
}

void FishPlace::Load(const std::string& data) {
    const auto stored = FromJson<FishingData>(data);
    double attempts = stored.countFloat;

    if (stored.timer != 0) {
        const double away = Utilities::GetTimestamp() - stored.timer;
        // Whole cooldowns spent away become fish. With a cooldown of 60 and 150 seconds away, that
        // is 2 fish, and the timer resumes with 30 seconds already passed.
        const double minutes = std::trunc(away / Cooldown);
        attempts += minutes;

        // The part of a minute that had passed carries over.
        timer.RunTimer(Utilities::GetTimestamp() - std::fmod(away, Cooldown));
        Log::Info("{} {}", timer.GetSecondsPassed(), minutes);
    }

    // The clamp is done on the double, before the cast, so even a very long absence cannot
    // overflow the int. It also trims a saved count that exceeds countFish.
    _currentCountFish = static_cast<int>(std::clamp<double>(attempts, 0, countFish));
    RefreshObjects();
}

} // namespace game
