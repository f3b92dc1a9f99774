/*
 * Runs a list of steps, each of which opens buildings once a large enough share of its counted
 * buildings has been built. TrackLevelProgress subscribes AddProgress to the current step's
 * buildings; when the mark is reached, LevelUp unsubscribes them, applies the step through
 * SetLevel and tracks the next one. Load replays the passed steps through the same SetLevel, and
 * has to run before OnFirstFrame, which catches up with what already stands and starts the
 * tracking. currentLevel and each step's currentProgress are the state they share.
 */
#include "game/stage/OpenBuildingsSequenceController.h"

#include "engine/types/Record.h"
#include "game/guidance/CameraGuideHelper.h"
#include "game/stage/World.h"

namespace game {
namespace {

using UnlockSequence = OpenBuildingsSequenceController;

/// Shares of 1/n need not add up to exactly 1.
constexpr float progressTolerance = 1e-4f;
constexpr float focusSeconds = 2;
constexpr float loadFocusDelay = 0.6f;

struct LevelRequrimentsSaveData {
    static void Describe(Type<LevelRequrimentsSaveData>& type) {
        type.Field("level", &LevelRequrimentsSaveData::level);
        type.Field("progress", &LevelRequrimentsSaveData::progress);
    }

    int level = 0;
    float progress = 0;
};

void OpenBuilding(const UnlockSequence::EnableBuilding& entry, bool isLoaded) {
    if (entry.enableType == UnlockSequence::EnableType::EnableCollectors) {
        entry.building->EnableCollectors(isLoaded);
    } else if (!isLoaded || !entry.building->IsBuilt()) {
        entry.building->Upgrade(isLoaded);
    }
}

// `opened` must not be empty, because the `first` case takes its front; SetLevelRequriments checks
// this before it gets here.
void ShowOpened(const std::vector<Ref<Building>>& opened, UnlockSequence::FocusType focusType) {
    switch (focusType) {
    case UnlockSequence::FocusType::center:
        CameraGuideHelper::FocusOnBuilding(opened);
        break;
    case UnlockSequence::FocusType::first:
        CameraGuideHelper::FocusOnBuilding(opened.front(), focusSeconds);
        break;
    case UnlockSequence::FocusType::chain:
        CameraGuideHelper::ChainFocusBuildings(opened);
        break;
    }
}

/// The camera's tour points the arrow at the first building it shows. Without one the first is
/// named all the same: a step that shows nothing would leave the arrow waiting for a payment into
/// what it opened.
void ShowOrName(const UnlockSequence::LevelRequriments& step, bool tours) {
    if (tours) {
        ShowOpened(step.Opened(), step.focusType);
    } else {
        CameraGuideHelper::PointArrowAt(step.enableBuilding.front().building);
    }
}

} // namespace

void OpenBuildingsSequenceController::EnableBuilding::Describe(Type<EnableBuilding>& type) {
    type.Field("building", &EnableBuilding::building).Required();
    type.Field("enableType", &EnableBuilding::enableType);
}

void OpenBuildingsSequenceController::LevelRequriments::Describe(Type<LevelRequriments>& type) {
    type.Field("groupName", &LevelRequriments::groupName);
    type.Field("enableDelay", &LevelRequriments::enableDelay);
    type.Field("focusOnEnable", &LevelRequriments::focusOnEnable);
    type.Field("focusDelay", &LevelRequriments::focusDelay);
    type.Field("focusType", &LevelRequriments::focusType);
    type.Field("usePreviousBuilding", &LevelRequriments::usePreviousBuilding);
    type.Field("unlockAtProgress", &LevelRequriments::unlockAtProgress);
    type.Field("buildingsToUpgrade", &LevelRequriments::buildingsToUpgrade);
    type.Field("enableBuilding", &LevelRequriments::enableBuilding);
    type.Field("onComplete", &LevelRequriments::onComplete);
}

std::vector<Ref<Building>> OpenBuildingsSequenceController::LevelRequriments::Opened() const {
    std::vector<Ref<Building>> buildings;
    buildings.reserve(enableBuilding.size());
    for (const EnableBuilding& entry : enableBuilding) {
        buildings.push_back(entry.building);
    }
    return buildings;
}

SKERRY_REGISTER(OpenBuildingsSequenceController);

void OpenBuildingsSequenceController::Describe(Type<OpenBuildingsSequenceController>& type) {
    type.Field("requriments", &OpenBuildingsSequenceController::requriments);
}

bool OpenBuildingsSequenceController::IsGuideCameraRunning() {
    // The second flag covers the wait before a delayed step, when the sequence is committed but
    // the camera helper has not started yet.
    return *CameraGuideHelper::isRunning || *anySequenceIsRunning;
}

void OpenBuildingsSequenceController::OnFirstFrame() {
    // The stage's save has been applied.
    if (World::actualWorld && !World::actualWorld->saveResolver->IsNewSave()) {
        PassBuiltSteps();
    }
    // Tracking starts only after the catch-up, since PassBuiltSteps moves currentLevel without
    // subscribing to anything. In the other order the handlers would sit on the buildings of a
    // step already passed.
    TrackLevelProgress();
    PointArrowAtTheWayOn();
}

/// A stored step may lag behind its buildings, by a hand edit or an older version, or be lost to
/// damage. In play a step passes as its buildings are built, so one whose buildings stand already
/// counts as passed; otherwise it would wait for them for good.
void OpenBuildingsSequenceController::PassBuiltSteps() {
    const int stored = currentLevel;
    // Goes one step at a time, as each step may count the buildings opened by the one before. The
    // steps are applied as loaded, so no camera tour plays.
    while (!IsFinished() && IsPassedByWhatStands(currentLevel)) {
        SetLevel(currentLevel + 1, true, false);
    }
    if (!IsFinished()) {
        float& progress = requriments[currentLevel].currentProgress;
        // The larger value wins: with 0.25 stored and two of four buildings standing, progress
        // becomes 0.5, while a higher stored value is kept.
        progress = std::max(progress, BuiltShare(currentLevel));
    }
    if (currentLevel != stored) {
        Log::Warning("The unlock sequence was at step {}, behind its buildings; it goes on at {}",
                     stored, currentLevel);
        FocusOnLoad();
    }
}

std::vector<Ref<Building>> OpenBuildingsSequenceController::CountedBy(int step) const {
    const LevelRequriments& counting = requriments.at(step);
    // The first step has no predecessor, so it uses its own list even when usePreviousBuilding is
    // set.
    return counting.usePreviousBuilding && step > 0 ? requriments[step - 1].Opened()
                                                    : counting.buildingsToUpgrade;
}

/// As in play, where a step passes at a build that brings its share up to the mark.
bool OpenBuildingsSequenceController::IsPassedByWhatStands(int step) const {
    const float share = BuiltShare(step);
    // A share of zero never passes, even if the mark is 0, because in play a step needs at least
    // one build to move on. With a mark of 0.5, one of two buildings is enough.
    return share > 0 && requriments[step].unlockAtProgress <= share + progressTolerance;
}

/// Nothing, for a step that counts no buildings.
float OpenBuildingsSequenceController::BuiltShare(int step) const {
    const std::vector<Ref<Building>> counted = CountedBy(step);
    // Avoids dividing zero by zero, which would give NaN.
    if (counted.empty()) {
        return 0;
    }
    const auto built =
        std::ranges::count_if(counted, [](const Ref<Building>& one) { return one->IsBuilt(); });
    return static_cast<float>(built) / static_cast<float>(counted.size());
}

std::vector<Ref<Building>> OpenBuildingsSequenceController::OpenRuins() const {
    if (IsFinished()) {
        return {};
    }
    std::vector<Ref<Building>> ruins = CountedBy(currentLevel);
    // The null test has to come first, as it guards the call after it.
    std::erase_if(ruins,
                  [](const Ref<Building>& ruin) { return !ruin || !ruin->IsOpenForPayment(); });
    return ruins;
}

/// A new island opens with ruins that no step has shown, and a restored one may have shown them
/// long ago: the arrow would wait for the camera or a payment to name one. The stage's root has
/// put the player in before this first frame.
void OpenBuildingsSequenceController::PointArrowAtTheWayOn() const {
    const std::vector<Ref<Building>> ruins = OpenRuins();
    if (!ruins.empty()) {
        CameraGuideHelper::PointArrowAt(ruins.front());
    }
}

void OpenBuildingsSequenceController::TrackLevelProgress() {
    if (IsFinished()) {
        return;
    }

    LevelRequriments& step = requriments[currentLevel];
    if (step.usePreviousBuilding && currentLevel > 0) {
        // Copied into the step itself, so that AddProgress divides by, and LevelUp unsubscribes,
        // exactly the buildings subscribed here.
        step.buildingsToUpgrade = requriments[currentLevel - 1].Opened();
    }
    for (const Ref<Building>& building : step.buildingsToUpgrade) {
        building->onUpgrade.Add(this, &UnlockSequence::AddProgress);
    }
}

void OpenBuildingsSequenceController::AddProgress(int buildingLevel) {
    // Only an upgrade reported with level 0 counts, so later upgrades of the same building add
    // nothing.
    if (buildingLevel != 0 || IsFinished()) {
        return;
    }

    LevelRequriments& step = requriments[currentLevel];
    // With three counted buildings and a mark of 0.6, the first build gives 0.33 and the second
    // 0.67, which passes the step. The list is not empty here, as the call comes from one of its
    // buildings.
    step.currentProgress += 1 / static_cast<float>(step.buildingsToUpgrade.size());
    if (step.unlockAtProgress <= step.currentProgress + progressTolerance) {
        LevelUp();
    }
}

void OpenBuildingsSequenceController::LevelUp() {
    // Done while currentLevel still names the finished step. A handler left behind would add later
    // builds to the progress of another step.
    for (const Ref<Building>& building : requriments.at(currentLevel).buildingsToUpgrade) {
        building->onUpgrade.Remove(this, &UnlockSequence::AddProgress);
    }
    SetLevel(currentLevel + 1, false, false);
    TrackLevelProgress();
}

void OpenBuildingsSequenceController::SetLevel(int level, bool isLevelLoaded,
                                               bool skipTutorCameras) {
    // Applies each step from the current one up to, but not including, `level`: going from 2 to 5
    // applies 2, 3 and 4. A `level` at or below the current one applies nothing.
    for (int index = currentLevel; index < level; ++index) {
        const LevelRequriments& step = requriments.at(index);
        // Holds the index and looks the step up when it runs, which may be after this method has
        // returned.
        const auto apply = [=, this] {
            SetLevelRequriments(requriments[index], isLevelLoaded, skipTutorCameras);
        };

        if (step.focusDelay != 0 && step.focusOnEnable) {
            // Raised now rather than when the timer fires, so IsGuideCameraRunning is true during
            // the wait; SetLevelRequriments lowers it again.
            anySequenceIsRunning = true;
            tween::AfterRealTime(step.focusDelay, {this, apply});
        } else {
            apply();
        }
    }
    // Does not wait for delayed steps, so saving and tracking already use the new step while the
    // buildings of the previous one may still be closed.
    currentLevel = level;
}

void OpenBuildingsSequenceController::SetLevelRequriments(const LevelRequriments& step,
                                                          bool isLevelLoaded,
                                                          bool skipTutorCameras) {
    OpenBuildings(step, isLevelLoaded);
    step.onComplete(isLevelLoaded);

    // A step may open nothing and only run its onComplete; ShowOrName would then take the front of
    // an empty list.
    if (!step.enableBuilding.empty()) {
        ShowOrName(step, step.focusOnEnable && !isLevelLoaded && !skipTutorCameras);
    }
    anySequenceIsRunning = false;
}

void OpenBuildingsSequenceController::OpenBuildings(const LevelRequriments& step,
                                                    bool isLevelLoaded) {
    // In a chain, each appears as the camera reaches it.
    const bool isChain = step.focusOnEnable && step.focusType == FocusType::chain;
    float delay = step.enableDelay;

    for (const EnableBuilding& entry : step.enableBuilding) {
        // With an enableDelay of 1, a chain opens its first building after 1 second and each later
        // one a camera stop after the one before; otherwise all open together after 1 second. With
        // no delay, even a chain opens at once.
        if (step.enableDelay > 0) {
            // The lambda takes its own copy of the entry, so it does not depend on the loop
            // variable when the timer fires.
            tween::AfterRealTime(delay, {this, [=] { OpenBuilding(entry, isLevelLoaded); }});
            delay += isChain ? CameraGuideHelper::secondsAtEachStop : 0;
        } else {
            OpenBuilding(entry, isLevelLoaded);
        }
    }
}

void OpenBuildingsSequenceController::FocusOnLoad() {
    // Needs currentLevel to be at least 1, which both callers ensure. Shows the first building
    // opened by the last passed step that is still unbuilt, and nothing if all of them stand.
    for (const Ref<Building>& building : requriments.at(currentLevel - 1).Opened()) {
        if (!building->IsBuilt()) {
            const auto show = [building] {
                CameraGuideHelper::FocusOnBuilding(building, focusSeconds);
            };
            tween::After(loadFocusDelay, {this, show});
            return;
        }
    }
}

std::string OpenBuildingsSequenceController::Save() const {
    // Past the last step there is no entry to read, so a finished sequence stores a progress of 1.
    const float progress = IsFinished() ? 1 : requriments[currentLevel].currentProgress;
    return ToJson(LevelRequrimentsSaveData{currentLevel, progress});
}

void OpenBuildingsSequenceController::Load(const std::string& data) {
    const auto [level, progress] = FromJson<LevelRequrimentsSaveData>(data);
    // A level equal to StepCount() is accepted, as it stands for a finished sequence; anything
    // beyond would index past the steps.
    if (level < 0 || level > StepCount()) {
        throw DataError(fmt::format("the sequence has no step {}", level));
    }

    SetLevel(level, true, false);
    if (!IsFinished()) {
        // Set after SetLevel and only for an unfinished sequence, since `level` is then a valid
        // index.
        requriments[level].currentProgress = progress;
        if (level != 0) {
            FocusOnLoad();
        }
    }
}

} // namespace game
