#pragma once

#include "game/resources/MoneyResourceData.h"

namespace game {

/// Gives the stage's money its colour and worth, from the remote configuration if that has them.
class MoneyRemoteLoader final : public Component {
public:
    static void Describe(Type<MoneyRemoteLoader>& type);

    /// The stage's money, but worth 1: what the wallet's payments are made of.
    Ref<MoneyResourceData> GetPlayerMoneyType() const { return playerMoneyType; }

    inline static Ref<MoneyRemoteLoader> instance;

    Ref<MoneyResourceData> stageMoneyType;
    MoneyResourceData::MoneyColor moneyColor = MoneyResourceData::MoneyColor::Green;
    int moneyValue = 1;
    bool loadFromRemote = true;

private:
    void OnCreate() override;
    void OnTeardown() override;

    void ReadSheet(const std::string& sheet);
    void ReadStageEntry(const Value& entry);

    int _stageID = 0;
    Ref<MoneyResourceData> playerMoneyType;
};

} // namespace game
