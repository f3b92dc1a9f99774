#pragma once

#include "framework/channels/RuntimeEvent.h"
#include "framework/channels/RuntimeSet.h"
#include "game/buildings/entertainment/EntertainmentProduct.h"

namespace game {

/// The offers that are on the market.
class EntertainmentSetter final : public RuntimeSet<EntertainmentPtr> {};

/// Hands the villagers their wishes from a shuffled bag, so that every offer has its turn.
class EntertainmentController final : public Asset {
public:
    static void Describe(Type<EntertainmentController>& type);

    /// Null when there is no offer at all.
    EntertainmentPtr GetEntertainment();
    int GetAvailbleEntertainmentsCount() const;

    void ClearItems() { _entertainmentsPool.clear(); }

private:
    void OnEnable() override;

    /// Empties the bag, so that no offer of one stage is drawn in the next.
    Ref<RuntimeEvent> _clearEvent;
    Ref<EntertainmentSetter> _availableEntertainments;
    std::vector<EntertainmentPtr> _entertainmentsPool;
};

} // namespace game
