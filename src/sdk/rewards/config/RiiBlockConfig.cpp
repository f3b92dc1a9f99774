/*
 * Binds the keys of the customisation document to the fields of the widget records, and picks the
 * icon that suits a reward. Each Describe pairs a key with a member pointer, and the records nest:
 * a block holds a button, a timer or a reward icon record, and a button or timer holds element
 * records for its single parts. Values are neither checked nor applied to a widget here.
 */
#include "sdk/rewards/config/RiiBlockConfig.h"

namespace sdk {

// The strings are part of the document's format. A member can be renamed freely while its string
// stays, but a changed string no longer matches documents that use the old key.
void RCRiiRewardIconConfigDTO::Describe(Type<RCRiiRewardIconConfigDTO>& type) {
    type.Field("soft_icon", &RCRiiRewardIconConfigDTO::soft_icon);
    type.Field("hard_icon", &RCRiiRewardIconConfigDTO::hard_icon);
    type.Field("skip_icon", &RCRiiRewardIconConfigDTO::skip_icon);
    type.Field("remove_banner_icon", &RCRiiRewardIconConfigDTO::remove_banner_icon);
    type.Field("remove_ad_icon", &RCRiiRewardIconConfigDTO::remove_ad_icon);
    type.Field("custom_icon", &RCRiiRewardIconConfigDTO::custom_icon);
    type.Field("lootbox_icon", &RCRiiRewardIconConfigDTO::lootbox_icon);
    type.Field("empty_icon", &RCRiiRewardIconConfigDTO::empty_icon);
}

// Returns a reference into this record, so it must not outlive the record. An icon the document
// did not set comes back without a value; it is not replaced by empty_icon.
const RiiImageReference& RCRiiRewardIconConfigDTO::For(ZKRiiRewardType rewardType) const {
    // The order must follow the numeric values of ZKRiiRewardType: 0 gives soft_icon, 1 gives
    // hard_icon and 6 gives lootbox_icon. A type inserted in the middle of the enum without the
    // same change here would shift the later icons, with no compile error.
    const std::array byType{&soft_icon,      &hard_icon,   &skip_icon,   &remove_banner_icon,
                            &remove_ad_icon, &custom_icon, &lootbox_icon};
    const auto index = static_cast<std::size_t>(rewardType);
    // Seven entries make 6 the last valid index, so 7 and above give empty_icon. A negative value
    // does too, because the cast to an unsigned type makes it huge.
    return index < byType.size() ? *byType[index] : empty_icon;
}

void RCRiiButtonElementConfigDTO::Describe(Type<RCRiiButtonElementConfigDTO>& type) {
    type.Field("image", &RCRiiButtonElementConfigDTO::image);
    type.Field("text", &RCRiiButtonElementConfigDTO::text);
    type.Field("transform", &RCRiiButtonElementConfigDTO::transform);
    type.Field("background", &RCRiiButtonElementConfigDTO::background);
    type.Field("is_enabled", &RCRiiButtonElementConfigDTO::is_enabled);
    type.Field("visibleFor", &RCRiiButtonElementConfigDTO::visibleFor);
}

void RCRiiRewardIconElementConfigDTO::Describe(Type<RCRiiRewardIconElementConfigDTO>& type) {
    type.Field("rewardIcon", &RCRiiRewardIconElementConfigDTO::rewardIcon);
    type.Field("transform", &RCRiiRewardIconElementConfigDTO::transform);
    type.Field("background", &RCRiiRewardIconElementConfigDTO::background);
    type.Field("is_enabled", &RCRiiRewardIconElementConfigDTO::is_enabled);
}

void RCRiiButtonConfigDTO::Describe(Type<RCRiiButtonConfigDTO>& type) {
    type.Field("iconTop", &RCRiiButtonConfigDTO::iconTop);
    type.Field("iconMiddle", &RCRiiButtonConfigDTO::iconMiddle);
    type.Field("iconBottom", &RCRiiButtonConfigDTO::iconBottom);
    type.Field("title", &RCRiiButtonConfigDTO::title);
    type.Field("text", &RCRiiButtonConfigDTO::text);
    type.Field("textReward", &RCRiiButtonConfigDTO::textReward);
    type.Field("rewardIcon", &RCRiiButtonConfigDTO::rewardIcon);
    type.Field("rewardIconElement", &RCRiiButtonConfigDTO::rewardIconElement);
    type.Field("iconTopElement", &RCRiiButtonConfigDTO::iconTopElement);
    type.Field("iconMiddleElement", &RCRiiButtonConfigDTO::iconMiddleElement);
    type.Field("iconBottomElement", &RCRiiButtonConfigDTO::iconBottomElement);
    type.Field("titleElement", &RCRiiButtonConfigDTO::titleElement);
    type.Field("textElement", &RCRiiButtonConfigDTO::textElement);
    type.Field("textRewardElement", &RCRiiButtonConfigDTO::textRewardElement);
    type.Field("interactable", &RCRiiButtonConfigDTO::interactable);
    type.Field("type", &RCRiiButtonConfigDTO::type);
    type.Field("ad_type", &RCRiiButtonConfigDTO::ad_type);
}

// The four colours are read through the colour converter, so a value such as "red" leaves its
// field unset and does not fail the document.
void RCRiiTimerConfigDTO::Describe(Type<RCRiiTimerConfigDTO>& type) {
    type.Field("duration_sec", &RCRiiTimerConfigDTO::duration_sec);
    type.Field("format", &RCRiiTimerConfigDTO::format);
    type.Field("localization_code", &RCRiiTimerConfigDTO::localization_code);
    type.Field("text_pattern", &RCRiiTimerConfigDTO::text_pattern);
    type.Field("text_color", &RCRiiTimerConfigDTO::text_color);
    type.Field("background_color", &RCRiiTimerConfigDTO::background_color);
    type.Field("line_color", &RCRiiTimerConfigDTO::line_color);
    type.Field("border_color", &RCRiiTimerConfigDTO::border_color);
    type.Field("textElement", &RCRiiTimerConfigDTO::textElement);
    type.Field("backgroundElement", &RCRiiTimerConfigDTO::backgroundElement);
    type.Field("lineElement", &RCRiiTimerConfigDTO::lineElement);
    type.Field("borderElement", &RCRiiTimerConfigDTO::borderElement);
}

// A nested record stays unset when its key is missing, which is not the same as an empty one.
// Without "button" an ad button ignores the block, while "button": {} still resets its action and
// advert type to None.
void RCRiiBlockConfigDTO::Describe(Type<RCRiiBlockConfigDTO>& type) {
    type.Field("id", &RCRiiBlockConfigDTO::id);
    type.Field("type", &RCRiiBlockConfigDTO::type);
    type.Field("position", &RCRiiBlockConfigDTO::position);
    type.Field("is_enabled", &RCRiiBlockConfigDTO::is_enabled);
    type.Field("transform", &RCRiiBlockConfigDTO::transform);
    type.Field("background", &RCRiiBlockConfigDTO::background);
    type.Field("text", &RCRiiBlockConfigDTO::text);
    type.Field("image", &RCRiiBlockConfigDTO::image);
    type.Field("button", &RCRiiBlockConfigDTO::button);
    type.Field("timer", &RCRiiBlockConfigDTO::timer);
    type.Field("reward_icon", &RCRiiBlockConfigDTO::reward_icon);
}

} // namespace sdk
