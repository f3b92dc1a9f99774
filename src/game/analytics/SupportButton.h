#pragma once

#include "engine/ui/Button.h"
#include "game/Prelude.h"

namespace game {

/// Makes a button open the publisher's support page.
class SupportButton final : public Component {
public:
    static void Describe(Type<SupportButton>& type);

    void OpenSupport() const;

private:
    void OnCreate() override;

    Ref<Button> support; ///< Empty for the button on this node.
    std::string extra;
};

} // namespace game
