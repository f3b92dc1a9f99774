/*
 * Picks the picture for the current kind of reward from the view's own sprites, or from a remote
 * record that names another. SetRewardType and ApplyInternal each store their input and call
 * Refresh, which works from both, so the two may come in either order. The own picture goes up
 * first, and a remote one replaces it once loaded.
 */
#include "sdk/rewards/widgets/CustomizableRewardIcon.h"

#include "sdk/rewards/widgets/RIIPopupUtils.h"

namespace sdk {

SKERRY_REGISTER(CustomizableRewardIcon);

void CustomizableRewardIcon::Describe(Type<CustomizableRewardIcon>& type) {
    type.Field("targetImage", &CustomizableRewardIcon::targetImage);
    type.Field("softIcon", &CustomizableRewardIcon::softIcon);
    type.Field("hardIcon", &CustomizableRewardIcon::hardIcon);
    type.Field("skipIcon", &CustomizableRewardIcon::skipIcon);
    type.Field("removeBannerIcon", &CustomizableRewardIcon::removeBannerIcon);
    type.Field("removeAdIcon", &CustomizableRewardIcon::removeAdIcon);
    type.Field("customIcon", &CustomizableRewardIcon::customIcon);
    type.Field("lootboxIcon", &CustomizableRewardIcon::lootboxIcon);
    type.Field("emptyIcon", &CustomizableRewardIcon::emptyIcon);
}

void CustomizableRewardIcon::SetRewardType(ZKRiiRewardType rewardType) {
    _rewardType = rewardType;
    Refresh();
}

void CustomizableRewardIcon::ApplyInternal(const RCRiiBlockConfigDTO& block) {
    _config = block.reward_icon;
    Refresh();
}

void CustomizableRewardIcon::Refresh() {
    if (!targetImage) {
        return;
    }

    const RiiImageReference reference = _config ? _config->For(_rewardType) : std::nullopt;
    // The own picture fills the wait for a download and remains if the load fails. An unset
    // reference equals no string, so it gets the own picture too.
    ShowPicture(reference == "" ? nullptr : OwnPicture());
    if (!reference) {
        return;
    }

    // A block is applied before the reward is bound, so the last reward's download may end later.
    const auto replace = [this, wantedFor = _rewardType](Ref<Sprite> picture) {
        // For example, if a download starts for one kind and SetRewardType brings another before
        // it ends, wantedFor no longer matches and the late sprite is freed instead of shown.
        if (picture && wantedFor == _rewardType) {
            ShowPicture(picture);
        } else {
            RIIPopupUtils::Discard(picture);
        }
    };
    RIIPopupUtils::LoadSprite(*reference, {this, replace});
}

void CustomizableRewardIcon::ShowPicture(Ref<Sprite> picture) {
    RIIPopupUtils::SetPicture(*targetImage, picture);
    // Enabled again as soon as there is a picture, so an icon hidden for one kind comes back for
    // the next.
    targetImage->SetEnabled(static_cast<bool>(picture));
}

Ref<Sprite> CustomizableRewardIcon::OwnPicture() const {
    // The order must follow the numbers of ZKRiiRewardType: 0 gives softIcon, 1 hardIcon and 6
    // lootboxIcon. Any number from 7 up falls back to emptyIcon.
    const std::array byType{softIcon,     hardIcon,   skipIcon,   removeBannerIcon,
                            removeAdIcon, customIcon, lootboxIcon};
    const auto index = static_cast<std::size_t>(_rewardType);
    return index < byType.size() ? byType[index] : emptyIcon;
}

RCRiiRewardIconConfigDTO CustomizableRewardIcon::ExportConfig() const {
    const auto path = RiiEditorAssetPathUtils::ExportResourcesPath;
    return {path(softIcon),     path(hardIcon),   path(skipIcon),    path(removeBannerIcon),
            path(removeAdIcon), path(customIcon), path(lootboxIcon), path(emptyIcon)};
}

} // namespace sdk
