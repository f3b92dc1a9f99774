#pragma once

#include "framework/toasts/Popup.h"

namespace Nerith::Core {

/// An icon and "+N". Toasts that follow each other quickly add up, and only the newest is shown:
/// the one before it goes at once, fading out or not.
class CountIconPopup final : public Popup, public IImagePopup, public ICountValuePopup {
public:
    static void Describe(Type<CountIconPopup>& type);

    void ProceedPopup(float duration, Vector2 scale) override;

    Ref<TextLabel> text() const override { return popupText; }
    Ref<UiImage> image() const override { return imageIcon; }

    inline static Resettable<float> currentCount;

private:
    inline static Ref<CountIconPopup> lastPopup;
    inline static Resettable<float> lastPopupTime; ///< Game time.

    Ref<TextLabel> popupText;
    Ref<UiImage> imageIcon;
};

class TextPopup final : public Popup, public ITextPopup {
public:
    static void Describe(Type<TextPopup>& type);

    Ref<TextLabel> text() const override { return textComponent; }

private:
    Ref<TextLabel> textComponent;
};

class IconPopup final : public Popup, public IImagePopup {
public:
    static void Describe(Type<IconPopup>& type);

    Ref<UiImage> image() const override { return imageComponent; }

private:
    Ref<UiImage> imageComponent;
};

class TextIconPopup final : public Popup, public ITextPopup, public IImagePopup {
public:
    static void Describe(Type<TextIconPopup>& type);

    Ref<TextLabel> text() const override { return textComponent; }
    Ref<UiImage> image() const override { return imageComponent; }

private:
    Ref<TextLabel> textComponent;
    Ref<UiImage> imageComponent;
};

} // namespace Nerith::Core
