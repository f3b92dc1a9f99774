/*
 * Drives a button that offers an advert: it shows the reward, takes its look from a block record,
 * and reports presses with its current action and advert type. SetReward and ApplyInternal may
 * come in either order, since each stores what it was given and then refreshes the two parts that
 * depend on both, the reward text and the middle icon. ExportConfig goes the other way and
 * describes the widget as a record.
 */
#include "sdk/rewards/widgets/CustomizableAdButton.h"

namespace sdk {

using namespace RiiCustomizationUtils;

namespace {

using ButtonElement = std::optional<RCRiiButtonElementConfigDTO>;

// The element's image is applied second and so overrides the plain reference. A missing icon is
// passed to ApplyImage as it is, but its node is touched only after the check.
void ApplyButtonIcon(Ref<UiImage> icon, const RiiImageReference& reference,
                     const ButtonElement& element) {
    ApplyImage(icon, reference);
    if (icon && element) {
        ApplyFrame(*icon->GetNode(), *element);
        ApplyImage(icon, element->image);
    }
}

// Follows the same order as the icons: the plain text first, then the element's frame and text
// over it.
void ApplyButtonLabel(Ref<TextLabel> label, Ref<GraphicOutline> outline,
                      const std::optional<RCRiiTextConfigDTO>& config,
                      const ButtonElement& element) {
    ApplyText(label, outline, config);
    if (label && element) {
        ApplyFrame(*label->GetNode(), *element);
        ApplyText(label, outline, element->text);
    }
}

} // namespace

SKERRY_REGISTER(CustomizableAdButton);

void CustomizableAdButton::Describe(Type<CustomizableAdButton>& type) {
    type.Field("button", &CustomizableAdButton::button);
    type.Field("iconTop", &CustomizableAdButton::iconTop);
    type.Field("iconMiddle", &CustomizableAdButton::iconMiddle);
    type.Field("iconBottom", &CustomizableAdButton::iconBottom);
    type.Field("iconMiddleVisibleFor", &CustomizableAdButton::iconMiddleVisibleFor);
    type.Field("titleText", &CustomizableAdButton::titleText);
    type.Field("bodyText", &CustomizableAdButton::bodyText);
    type.Field("rewardText", &CustomizableAdButton::rewardText);
    type.Field("rewardTextPattern", &CustomizableAdButton::rewardTextPattern);
    type.Field("rewardTextPatterns", &CustomizableAdButton::rewardTextPatterns);
    type.Field("rewardIcon", &CustomizableAdButton::rewardIcon);
    type.Field("titleOutline", &CustomizableAdButton::titleOutline);
    type.Field("bodyOutline", &CustomizableAdButton::bodyOutline);
    type.Field("rewardOutline", &CustomizableAdButton::rewardOutline);
    type.Field("adButtonAction", &CustomizableAdButton::adButtonAction);
    type.Field("adType", &CustomizableAdButton::adType);
}

RiiRewardTextPatterns CustomizableAdButton::DefaultPatterns() {
    using Pattern = RCRiiRewardTextPatternDTO;
    using enum ZKRiiRewardType;
    // Entries are filled by position as type, localisation code and pattern. The first entry for a
    // type is the one that counts, so a second one for the same type would have no effect.
    return {
        Pattern{Soft, "zoph_soft_reward_popup", "+{amount}"},
        Pattern{Hard, "zoph_hard_reward_popup", "+{amount}"},
        Pattern{Skip, "zoph_skip_reward_popup", "+{amount}"},
        Pattern{RemoveBanner, "zoph_banner_reward_popup", "{duration}"},
        Pattern{RemoveAd, "zoph_noad_reward_popup", "{duration}"},
        Pattern{Custom, "zoph_custom_reward_popup", "{localization}"},
        Pattern{Lootbox, "zoph_lootbox_reward_popup", "{localization}"},
        Pattern{Empty, "zoph_empty_reward_popup", "{localization}"},
    };
}

void CustomizableAdButton::OnCreate() {
    if (button) {
        // The lambda reads both fields at the time of the press, so a record applied later changes
        // what is reported without subscribing again.
        button->onClick.Add(this, [this] { clicked(adButtonAction, adType); });
    }
}

void CustomizableAdButton::SetReward(const RCRiiRewardItemDTO& reward) {
    // Kept so that a record applied afterwards can format the text and choose the middle icon for
    // the same reward.
    _reward = reward;
    if (rewardIcon) {
        rewardIcon->SetReward(reward);
    }
    RefreshRewardText();
    RefreshMiddleIcon();
}

void CustomizableAdButton::ApplyInternal(const RCRiiBlockConfigDTO& block) {
    // A block without a button record changes nothing, not even the action.
    if (!block.button) {
        return;
    }

    const RCRiiButtonConfigDTO& config = *block.button;
    if (button && config.interactable) {
        button->SetInteractable(*config.interactable);
    }
    // Set before the refreshes below, because RefreshRewardText checks the advert type. Unlike the
    // optional settings, these two are overwritten even when the record does not mention them.
    adButtonAction = config.type;
    adType = config.ad_type;

    ApplyIcons(config);
    ApplyLabels(config);
    ApplyRewardIcon(config);
    RefreshRewardText();
    RefreshMiddleIcon();
}

void CustomizableAdButton::ApplyIcons(const RCRiiButtonConfigDTO& config) {
    ApplyButtonIcon(iconTop, config.iconTop, config.iconTopElement);
    ApplyButtonIcon(iconMiddle, config.iconMiddle, config.iconMiddleElement);
    ApplyButtonIcon(iconBottom, config.iconBottom, config.iconBottomElement);
    // Replaced as a whole: a record without this element drops the visibility list of an earlier
    // one, and the widget's own list applies again.
    _iconMiddleConfig = config.iconMiddleElement.value_or(RCRiiButtonElementConfigDTO{});
}

void CustomizableAdButton::ApplyLabels(const RCRiiButtonConfigDTO& config) {
    ApplyButtonLabel(titleText, titleOutline, config.title, config.titleElement);
    ApplyButtonLabel(bodyText, bodyOutline, config.text, config.textElement);
    ApplyButtonLabel(rewardText, rewardOutline, config.textReward, config.textRewardElement);
    // Stored for RefreshRewardText, which has to format again whenever the reward changes.
    _rewardTextConfig = config.textReward;
}

void CustomizableAdButton::ApplyRewardIcon(const RCRiiButtonConfigDTO& config) const {
    if (!rewardIcon) {
        return;
    }

    if (config.rewardIcon) {
        // Wraps the icons in an otherwise empty block, since the reward icon is a widget that
        // takes the same kind of record.
        rewardIcon->Apply({.reward_icon = config.rewardIcon});
    }
    if (const auto& element = config.rewardIconElement) {
        ApplyFrame(*rewardIcon->GetNode(), *element);
        if (element->rewardIcon) {
            rewardIcon->Apply({.reward_icon = element->rewardIcon});
        }
    }
}

void CustomizableAdButton::RefreshRewardText() const {
    // Needs a reward and the Rewarded type. Otherwise the label keeps the text it has, including
    // any that ApplyLabels has just set.
    if (rewardText && _reward && adType == AdType::Rewarded) {
        rewardText->SetText(
            FormatRewardText(*_reward, _rewardTextConfig,
                             {.text_pattern = rewardTextPattern, .patterns = rewardTextPatterns}));
    }
}

void CustomizableAdButton::RefreshMiddleIcon() const {
    // The record's list replaces the widget's own and is not merged with it.
    const std::vector<ZKRiiRewardType> shownFor =
        _iconMiddleConfig.visibleFor.value_or(iconMiddleVisibleFor);
    // An empty list means no rule by type, so the icon's active state is left alone, and
    // is_enabled is not looked at here either.
    if (!iconMiddle || shownFor.empty()) {
        return;
    }

    // Before a reward is set, the icon shows only if the list names Empty.
    const ZKRiiRewardType rewardType = _reward ? _reward->RewardType() : ZKRiiRewardType::Empty;
    // Both conditions must hold. With a list of Soft alone, a Hard reward hides the icon even if
    // is_enabled is true.
    iconMiddle->GetNode()->SetActive(_iconMiddleConfig.is_enabled.value_or(true) &&
                                     std::ranges::count(shownFor, rewardType) > 0);
}

// The action and advert type are the current ones, which an applied record may have changed. The
// plain rewardIcon is left unset, as the icon is exported through its element.
RCRiiButtonConfigDTO CustomizableAdButton::ExportConfig() const {
    RCRiiButtonConfigDTO config{.iconTop = ExportImage(iconTop),
                                .iconMiddle = ExportImage(iconMiddle),
                                .iconBottom = ExportImage(iconBottom),
                                .title = ExportText(titleText, titleOutline, true),
                                .text = ExportText(bodyText, bodyOutline, true),
                                .textReward = ExportText(rewardText, rewardOutline, true),
                                .iconTopElement = ExportElement(iconTop),
                                .iconMiddleElement = ExportElement(iconMiddle),
                                .iconBottomElement = ExportElement(iconBottom),
                                .titleElement = ExportElement(titleText, titleOutline),
                                .textElement = ExportElement(bodyText, bodyOutline),
                                .textRewardElement = ExportElement(rewardText, rewardOutline),
                                .type = adButtonAction,
                                .ad_type = adType};

    // The pattern and the list come from the widget's own fields, not from the record last
    // applied.
    if (config.textReward) {
        config.textReward->text_pattern = rewardTextPattern;
        config.textReward->patterns = rewardTextPatterns;
    }
    // An empty list is left out, so the exported element has no visibility rule of its own.
    if (config.iconMiddleElement && !iconMiddleVisibleFor.empty()) {
        config.iconMiddleElement->visibleFor = iconMiddleVisibleFor;
    }
    if (rewardIcon) {
        const Node& node = *rewardIcon->GetNode();
        // Filled by position, so it must match the field order of RCRiiRewardIconElementConfigDTO.
        config.rewardIconElement = {rewardIcon->ExportConfig(), ExportTransform(node),
                                    ExportBackground(node), node.IsActiveSelf()};
    }
    if (button) {
        config.interactable = button->IsInteractable();
    }
    return config;
}

} // namespace sdk
