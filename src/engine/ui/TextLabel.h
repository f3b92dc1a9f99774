#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class TextBlock;
struct TextFormat;

/// Text in a rectangle. `<color=#RRGGBB>` or `<color=name>`, up to `</color>`, colours a part.
///
///     TextLabel: {text: Backpack, size: 29, color: ink, align: MiddleLeft}    # on white or cream
///     TextLabel: {text: Claim, size: 48, outline: ink}                        # on colour
class TextLabel final : public Graphic {
public:
    static void Describe(Type<TextLabel>& type);

    TextLabel();
    ~TextLabel() override;

    const std::string& Text() const { return _text; }

    /// Costs next to nothing when the text is the same.
    void SetText(std::string_view text);

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);

    /// The size that it is drawn at, having shrunk to fit.
    float FittedFontSize() const;
    int LineCount() const;

    /// Whether its text, even at the least size it may shrink to, reaches beyond its rectangle or
    /// has to break a word.
    bool Spills() const;

    Vector2 PreferredSize(float width) const override;
    void Paint(Painter& painter, const Rect& rect) const override;

    Ref<Font> font; ///< Empty for the default.
    Alignment alignment = Alignment::MiddleCenter;

    /// Breaks lines at the rectangle's width.
    bool wrap = false;

    /// Leaves out what does not fit, and ends with an ellipsis.
    bool truncate = false;

    /// Text that does not fit gets smaller, down to `minFontSize`.
    bool shrink = true;
    float minFontSize = 14;

    /// Whether tags are read. Off for text that the player typed.
    bool richText = true;

    /// The outline, repeated lower as a shadow. The two lengths are shares of the font size.
    Color outline = Color::clear;
    float outlineWidth = 0.15f;
    float shadowOffset = 0.08f;

    /// Draws a caret after the last character.
    bool showsCaret = false;

protected:
    void OnCreate() override;

private:
    void SetTextFromContent(const std::string& text) { SetText(text); }
    Font& FontInUse() const;
    TextFormat FormatFor(Vector2 room) const;
    const TextBlock& Block(Vector2 room) const;

    std::string _text;
    float _fontSize = 28;
    mutable std::unique_ptr<TextBlock> _block;
};

} // namespace engine
