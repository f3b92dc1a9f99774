#pragma once

#include "framework/save/ISaveComponent.h"
#include "game/Prelude.h"

namespace game {

/// A marker that draws the camera to itself, the first time that it ever appears.
class FocusOnEnable final : public Component, public ISaveComponent {
public:
    static void Describe(Type<FocusOnEnable>& type);

    struct Data {
        static void Describe(Type<Data>& type) { type.Field("isPlayed", &Data::isPlayed); }

        bool isPlayed = false;
    };

    void PlayFocus();

    int GetSaveOrder() const override { return 10; }
    std::string Save() const override;
    void Load(const std::string& data) override;

    /// Also raised by loading a save in which it has played.
    Event<> onFocus;

private:
    /// Another look of the camera is let end first.
    void OnFirstFrame() override;
    Routine PlayWhenCameraIsFree();

    Data _data;
};

} // namespace game
