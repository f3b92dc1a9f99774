#pragma once

#include "engine/ui/TextLabel.h"
#include "framework/Prelude.h"

namespace Nerith::Core {

/// Keeps one label saying what another says, from each time it is shown.
class CopyTextOnEnable final : public Component {
public:
    static void Describe(Type<CopyTextOnEnable>& type);

private:
    void OnEnable() override { Copy(); }
    void OnFirstFrame() override { Copy(); }

    void Copy() const { _targetText->SetText(_originalText->Text()); }

    Ref<TextLabel> _originalText;
    Ref<TextLabel> _targetText;
};

} // namespace Nerith::Core
