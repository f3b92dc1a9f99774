/*
 * Keeps nearly every setting optional, so that a widget can change what the document mentions and
 * leave the rest as it was built. A block is the unit handed to a widget, which reads the nested
 * record for its own kind. Within a button record the plain fields are applied first and the
 * matching element fields after them, so an element wins where both set the same thing.
 */
#pragma once

#include "sdk/rewards/config/RiiStyleConfig.h"

// The records that customise one widget of a reward view.
namespace sdk {

// An ad button passes both values to its click listeners as they stand.
enum class AdButtonAction { None, Watch, Close, PopUp };
enum class AdType { None, Interstitial, Rewarded };

struct RCRiiRewardIconConfigDTO {
    static void Describe(Type<RCRiiRewardIconConfigDTO>& type);

    // Falls back to empty_icon by type only, not when the chosen icon is unset.
    const RiiImageReference& For(ZKRiiRewardType rewardType) const;

    RiiImageReference soft_icon;
    RiiImageReference hard_icon;
    RiiImageReference skip_icon;
    RiiImageReference remove_banner_icon;
    RiiImageReference remove_ad_icon;
    RiiImageReference custom_icon;
    RiiImageReference lootbox_icon;
    RiiImageReference empty_icon; ///< Also for a type that is not known.
};

/// One part of a button or a timer.
struct RCRiiButtonElementConfigDTO {
    static void Describe(Type<RCRiiButtonElementConfigDTO>& type);

    RiiImageReference image;
    std::optional<RCRiiTextConfigDTO> text;
    std::optional<RCRiiTransformConfigDTO> transform;
    std::optional<RCRiiBackgroundConfigDTO> background;
    std::optional<bool> is_enabled;
    // The ad button reads this for its middle icon. Unset means the widget's own list; an empty
    // list replaces that list and leaves the icon's visibility alone.
    std::optional<std::vector<ZKRiiRewardType>> visibleFor;
};

// The ad button's export fills this record by position, so the order of the fields matters: icon,
// transform, background, enabled.
struct RCRiiRewardIconElementConfigDTO {
    static void Describe(Type<RCRiiRewardIconElementConfigDTO>& type);

    std::optional<RCRiiRewardIconConfigDTO> rewardIcon;
    std::optional<RCRiiTransformConfigDTO> transform;
    std::optional<RCRiiBackgroundConfigDTO> background;
    std::optional<bool> is_enabled;
};

struct RCRiiButtonConfigDTO {
    static void Describe(Type<RCRiiButtonConfigDTO>& type);

    RiiImageReference iconTop;
    RiiImageReference iconMiddle;
    RiiImageReference iconBottom;
    std::optional<RCRiiTextConfigDTO> title;
    std::optional<RCRiiTextConfigDTO> text;
    std::optional<RCRiiTextConfigDTO> textReward;
    // Applied before the icon in rewardIconElement, which can therefore override it.
    std::optional<RCRiiRewardIconConfigDTO> rewardIcon;
    std::optional<RCRiiRewardIconElementConfigDTO> rewardIconElement;
    std::optional<RCRiiButtonElementConfigDTO> iconTopElement;
    std::optional<RCRiiButtonElementConfigDTO> iconMiddleElement;
    std::optional<RCRiiButtonElementConfigDTO> iconBottomElement;
    std::optional<RCRiiButtonElementConfigDTO> titleElement;
    std::optional<RCRiiButtonElementConfigDTO> textElement;
    std::optional<RCRiiButtonElementConfigDTO> textRewardElement;
    // Unset leaves the button as it is, so false must be given to disable it.
    std::optional<bool> interactable;

    // These two always apply, so a record without them disarms its button.
    AdButtonAction type = AdButtonAction::None;
    AdType ad_type = AdType::None;
};

struct RCRiiTimerConfigDTO {
    static void Describe(Type<RCRiiTimerConfigDTO>& type);

    std::optional<int> duration_sec;
    std::string format;
    std::string localization_code;
    std::string text_pattern; ///< "{0}" is the localised prefix, and "{1}" the seconds.
    RiiColor text_color;
    RiiColor background_color;
    RiiColor line_color;
    RiiColor border_color;
    std::optional<RCRiiButtonElementConfigDTO> textElement;
    std::optional<RCRiiButtonElementConfigDTO> backgroundElement;
    std::optional<RCRiiButtonElementConfigDTO> lineElement;
    std::optional<RCRiiButtonElementConfigDTO> borderElement;
};

// One shape serves the different kinds of widget, so a record may carry sections that its widget
// does not read.
struct RCRiiBlockConfigDTO {
    static void Describe(Type<RCRiiBlockConfigDTO>& type);

    std::string id; ///< "Name[index]", within its row.
    std::string type;
    std::optional<int> position;
    std::optional<bool> is_enabled;
    std::optional<RCRiiTransformConfigDTO> transform;
    std::optional<RCRiiBackgroundConfigDTO> background;
    std::optional<RCRiiTextConfigDTO> text;
    std::optional<RCRiiImageConfigDTO> image;
    std::optional<RCRiiButtonConfigDTO> button;
    std::optional<RCRiiTimerConfigDTO> timer;
    std::optional<RCRiiRewardIconConfigDTO> reward_icon;
};

} // namespace sdk
