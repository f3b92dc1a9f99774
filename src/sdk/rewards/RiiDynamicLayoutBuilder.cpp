/*
 * Lays remote settings over a template that already exists: nodes are found, adjusted and
 * reordered, but never created or removed. A build goes from the container to its rows and then to
 * the blocks of each row, gives every widget the reward and the button callback, and recomputes
 * the layout at the end. Settings that are absent leave the template's values alone, and ids that
 * match nothing are passed over. A customisation without rows takes a shorter path that only
 * binds.
 */
#include "sdk/rewards/RiiDynamicLayoutBuilder.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace sdk {

using namespace RiiCustomizationUtils;

namespace {

// The id is compared with the order at the moment of the call: "Row[2]" matches a child called Row
// only while its sibling index is 2, so moves made earlier in the same build count.
Ref<Node> ChildById(const Node& parent, const std::string& id) {
    for (const Ref<Node>& child : parent.Children()) {
        if (fmt::format("{0}[{1}]", child->Name(), child->SiblingIndex()) == id) {
            return child;
        }
    }
    return {};
}

// Gives null for a group that runs the other way, so that row settings never reach a column, nor
// column settings a row.
Ref<LayoutGroup> GroupOf(const Node& node, LayoutDirection direction) {
    const Ref<LayoutGroup> group = node.Find<LayoutGroup>();
    return group && group->direction == direction ? group : nullptr;
}

void ApplyRow(Node& row, const RCRiiRowConfigDTO& config) {
    ApplyEnabled(row, config.is_enabled);

    if (const Ref<LayoutGroup> group = GroupOf(row, LayoutDirection::Row)) {
        // Without a value in the document the group stays as the template has it.
        group->SetEnabled(config.layout_enabled.value_or(group->IsEnabled()));
        ApplyIfSet(group->spacing, config.spacing.horizontal);
        if (config.padding) {
            group->padding = config.padding->ToRectOffset(group->padding);
        }
        ApplyAlignment(group->alignment, config.align);
        ApplyIfSet(group->controlWidth, config.child_control_width);
        ApplyIfSet(group->controlHeight, config.child_control_height);
    }

    if (config.height) {
        // Added when the template has none, so a height can be set on any row.
        row.FindOrAdd<LayoutElement>()->SetPreferredHeight(*config.height);
    }
    ApplyTransform(row, config.transform);
    if (config.position) {
        row.SetSiblingIndex(*config.position);
    }
}

void ApplyBlocks(const Node& row, std::vector<RCRiiBlockConfigDTO> blocks,
                 const RCRiiBlockConfigDTO& common) {
    // Blocks are placed from the lowest position up, since a later insertion at a higher index
    // does not push the earlier ones along. Those without a position come last, and the stable
    // sort keeps them in document order.
    std::ranges::stable_sort(blocks, {}, [](const RCRiiBlockConfigDTO& block) {
        return block.position.value_or(std::numeric_limits<int>::max());
    });

    for (const RCRiiBlockConfigDTO& block : blocks) {
        const Ref<Node> child = ChildById(row, block.id);
        // Inactive widgets are searched too, so that the document can reach a block that is
        // switched off in the template.
        const Ref<CustomizableComponent> widget =
            child ? child->FindInChildren<CustomizableComponent>(Search::IncludeInactive) : nullptr;
        if (!widget) {
            continue;
        }

        if (block.position) {
            widget->GetNode()->SetSiblingIndex(*block.position);
        }
        // The common settings go first, so that the block's own win where both set the same thing.
        widget->Apply(common);
        widget->Apply(block);
    }
}

} // namespace

SKERRY_REGISTER(RiiDynamicLayoutBuilder);

void RiiDynamicLayoutBuilder::Describe(Type<RiiDynamicLayoutBuilder>& type) {
    type.Field("clickArea", &RiiDynamicLayoutBuilder::clickArea);
    type.Field("contentRoot", &RiiDynamicLayoutBuilder::contentRoot);
    type.Field("contentBackground", &RiiDynamicLayoutBuilder::contentBackground);
}

void RiiDynamicLayoutBuilder::SetClickAreaCallback(Callback<> callback) const {
    if (clickArea) {
        // Clears every handler on the button, including those added elsewhere, so repeated calls
        // do not pile up.
        clickArea->onClick.Clear();
        clickArea->onClick.Add(std::move(callback));
    }
}

void RiiDynamicLayoutBuilder::Build(const RCRiiUiCustomizationDTO& customization,
                                    const RCRiiRewardItemDTO& reward,
                                    const AdButtonCallback& buttonCallback) const {
    // Without a content root nothing is bound either.
    if (!contentRoot) {
        return;
    }

    ApplyContainer(customization);
    for (const RCRiiRowConfigDTO& config : customization.GetRows()) {
        if (const Ref<Node> row = ChildById(*contentRoot->GetNode(), config.id)) {
            ApplyRow(*row, config);
            ApplyBlocks(*row, config.blocks, customization.common);
        }
    }
    // Binding covers all widgets below the root, also those in rows that the document does not
    // name. The layout is rebuilt after it, when the contents are final.
    BindDefaults(reward, buttonCallback);
    Layout::Rebuild(contentRoot);
}

void RiiDynamicLayoutBuilder::Build(const RCRiiUiCustomizationDTO& customization,
                                    ZKRiiRewardType rewardType,
                                    const AdButtonCallback& buttonCallback) const {
    Build(customization, RCRiiRewardItemDTO::OfType(rewardType), buttonCallback);
}

void RiiDynamicLayoutBuilder::ApplyContainer(const RCRiiUiCustomizationDTO& customization) const {
    // Needs a content root, which Build has checked by now.
    ApplyTransform(*contentRoot->GetNode(), customization.transform);

    if (contentBackground && customization.background) {
        ApplyIfSet(contentBackground->color, customization.background->color);
        ApplyImage(contentBackground, customization.background->image);
    }
    if (const Ref<LayoutGroup> group = GroupOf(*contentRoot->GetNode(), LayoutDirection::Column)) {
        group->SetEnabled(customization.layout_enabled.value_or(group->IsEnabled()));
        ApplyIfSet(group->spacing, customization.spacing.vertical);
        ApplyAlignment(group->alignment, customization.align);
    }
}

void RiiDynamicLayoutBuilder::BindDefaults(const RCRiiRewardItemDTO& reward,
                                           const AdButtonCallback& buttonCallback) const {
    if (!contentRoot) {
        return;
    }

    // Hidden widgets are bound as well, so they hold the right reward if they are shown later.
    for (const auto& widget :
         contentRoot->FindAllInChildren<CustomizableComponent>(Search::IncludeInactive)) {
        if (const Ref<CustomizableAdButton> button = widget.As<CustomizableAdButton>()) {
            // Set even when the callback is empty, as it is for a caller that leaves out the
            // argument of BuildOrBind.
            button->SetCallback(buttonCallback);
        }
        widget->SetReward(reward);
    }
}

void RiiDynamicLayoutBuilder::BindDefaults(ZKRiiRewardType rewardType,
                                           const AdButtonCallback& buttonCallback) const {
    BindDefaults(RCRiiRewardItemDTO::OfType(rewardType), buttonCallback);
}

void RiiDynamicLayoutBuilder::BuildOrBind(const RCRiiUiCustomizationDTO& customization,
                                          const RCRiiRewardItemDTO& reward,
                                          const AdButtonCallback& buttonCallback) const {
    // With no rows the container settings are left out too: a document that holds only a
    // background colour keeps the template's look.
    if (customization.GetRows().empty()) {
        BindDefaults(reward, buttonCallback);
    } else {
        Build(customization, reward, buttonCallback);
    }
}

} // namespace sdk
