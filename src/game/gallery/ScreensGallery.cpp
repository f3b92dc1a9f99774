/*
 * Answers the gallery's buttons by passing sample values to the shared screens, counters and
 * toasts. Most calls are done in one step, but a spin runs through three: SpinWheel asks for
 * payment, OnSpinPaid starts the picking animation, and WinTicket gives the prize when called
 * back. The row of progress is set up on the first frame and again whenever a full one is
 * advanced.
 */
#include "game/gallery/ScreensGallery.h"

#include "framework/config/Database.h"
#include "framework/counters/UIEffects.h"
#include "framework/counters/UIMoneys.h"
#include "framework/movement/Player.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UITransition.h"
#include "framework/toasts/UIPopups.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "game/gallery/SampleToasts.h"
#include "game/tutorials/screens/FingerPathTutor.h"

namespace game {
namespace {

constexpr float startOverDelay = 1.5f;
constexpr float logoSeconds = 0.5f;
constexpr float prizeCountSeconds = 0.1f;
constexpr int galleryGift = 5;
constexpr int galleryProgressPoints = 5;

constexpr float galleryToastSeconds = 1.5f;
constexpr Vector2 toastOnScreenScale{1, 1};

// A positive right lowers x, so BesidePlayer(2, 3) would add (-2, 3, 0) to the player's position.
Vector3 BesidePlayer(float right, float up) {
    return Player::GetInstance()->Position() + Vector3(-right, up, 0);
}

Ref<Sprite> GallerySprite(std::string_view key) {
    return Database::GetDatabase()->sprites.At(key);
}

} // namespace

SKERRY_REGISTER(ScreensGallery);

void ScreensGallery::Describe(Type<ScreensGallery>& type) {
    type.Field("_purse", &ScreensGallery::_purse).Required();
    type.Field("_spinButton", &ScreensGallery::_spinButton).Required();
    type.Field("_slots", &ScreensGallery::_slots).Required();
    type.Field("_progress", &ScreensGallery::_progress).Required();
    type.Field("_stages", &ScreensGallery::_stages).Required();
    type.Field("_stageOfTab", &ScreensGallery::_stageOfTab).Required();
    type.Operation("StartOver", &ScreensGallery::StartOver);
    type.Operation("ShowLogo", &ScreensGallery::ShowLogo);
    type.Operation("ShowFingerPath", &ScreensGallery::ShowFingerPath);
    type.Operation("ShowCountToast", &ScreensGallery::ShowCountToast);
    type.Operation("ShowOtherToasts", &ScreensGallery::ShowOtherToasts);
    type.Operation("FlyMoney", &ScreensGallery::FlyMoney);
    type.Operation("SpinWheel", &ScreensGallery::SpinWheel);
    type.Operation("Advance", &ScreensGallery::Advance);
    type.Operation("ShowLeague", &ScreensGallery::ShowLeague);
}

void ScreensGallery::OnFirstFrame() {
    ResetProgress();
}

void ScreensGallery::StartOver() {
    tween::After(startOverDelay, {this, [] { Scenes::Load("gallery/screens"); }});
}

void ScreensGallery::ShowFingerPath() {
    std::vector<Vector3> roundTheGreen{{3, 0, -1}, {0, 0, -4}, {-3, 0, -1}};
    UIManager::GetModule<FingerPathTutor>()->ShowFingerPath(roundTheGreen, {}, {});
}

void ScreensGallery::ShowLogo() {
    UIManager::GetModule<UITransition>()->BrandLogoInOut(logoSeconds, logoSeconds, logoSeconds,
                                                         false);
}

void ScreensGallery::ShowCountToast() {
    UIManager::GetModule<UIPopups>()
        ->ProceedPopup<CountIconPopup>(galleryToastSeconds, toastOnScreenScale)
        .SetCountValue(galleryGift, false)
        .SetPositionData(PopupSpace::CanvasSpace, BesidePlayer(0, 3))
        .SetSprite(GallerySprite("crystal"))
        .SetAnimation(PopupAnimation::Up);
}

void ScreensGallery::ShowOtherToasts() {
    ShowSampleToasts();
}

void ScreensGallery::FlyMoney() {
    // The same amount is added to the data and shown in flight, so the two must change together.
    User::GetData()->AddMoneys(galleryGift);
    UIManager::GetModule<UIMoneys>()->FlyMoneys(_purse, galleryGift);
}

// Nothing spins yet: the wheel waits for OnSpinPaid to hear whether the payment went through.
void ScreensGallery::SpinWheel() {
    AdvertisingAdapter::ShowRewardedAdWithHardCurrency({this, &ScreensGallery::OnSpinPaid},
                                                       "gallery");
}

void ScreensGallery::OnSpinPaid(bool isPaid, AdvertisingAdapter::SuccessType) {
    // An unpaid spin leaves the button and the slots as they were.
    if (!isPaid) {
        return;
    }

    _spinButton->UpdateButton();
    // WinTicket marks the last slot, so the mark of an earlier win is cleared before the new
    // animation. There must be at least one slot, as back() is undefined on an empty vector.
    _slots.back()->Unselect();
    UIManager::GetModule<UIEffects>()->PlayRandomItemsPickAnimation(
        _slots, {this, &ScreensGallery::WinTicket});
}

// The prize always goes with the last slot, whatever the animation passed over on the way. The
// button is updated after the ticket is added, so that it can take the new balance into account.
void ScreensGallery::WinTicket() {
    _slots.back()->Select();
    User::GetData()->AddMoneys(1, false, MoneyType::HardCurrency, prizeCountSeconds);
    _spinButton->UpdateButton();
}

void ScreensGallery::Advance() {
    // Progress is a share of the whole row, so 1 means full and the next press starts again from
    // 0.
    if (_progress->CurrentProgress() < 1) {
        _progress->ProgressToNext(true);
    } else {
        ResetProgress();
    }
}

void ScreensGallery::ResetProgress() {
    // The round brackets make a vector of five equal sprites, one for each point; its length
    // follows galleryProgressPoints, so the two cannot drift apart.
    _progress->Initialize(0, galleryProgressPoints,
                          std::vector(galleryProgressPoints, GallerySprite("crystal")));
}

void ScreensGallery::ShowLeague(int tab) {
    // A tab outside the list throws here. Stages count from 0 but their titles from 1, so stage 2
    // is shown as "Stage 3".
    const int stage = _stageOfTab.at(tab);
    _stages->InitializeUI(stage, fmt::format("Stage {}", stage + 1));
}

} // namespace game
