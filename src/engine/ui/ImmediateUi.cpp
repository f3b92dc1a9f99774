/*
 * Collects the labels and text boxes asked for during a frame and draws them on overlay views.
 * Label and TextArea turn their area from top-left to bottom-left coordinates and add an item to a
 * shared service, which starts counting afresh at each frame. TextArea also handles the typing
 * focus, which is remembered as the box's rectangle, so a box keeps its focus only while it is
 * asked for with the same area.
 */
#include "engine/ui/ImmediateUi.h"

#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/TextEditing.h"
#include "engine/scene/Service.h"
#include "engine/ui/Font.h"
#include "engine/ui/text/TextPainter.h"

namespace engine {
namespace {

constexpr int immediateOrder = 1000000;
constexpr float textAreaPadding = 6;
constexpr Color textAreaColor{0, 0, 0, 0.7f};

/// What has been asked for in this frame.
class ImmediateItems final : public System, public DrawSource {
public:
    ImmediateItems() { DrawSource::Add(this); }

    void Add(Rect area, std::string_view text, bool isTextArea, ImmediateLabelStyle style = {}) {
        // Slots from earlier frames are reused, and the list grows only when a frame asks for more
        // than any before it.
        if (_count == _items.size()) {
            _items.emplace_back();
        }
        Item& item = _items[_count++];
        item.area = area;
        item.text = text;
        item.isTextArea = isTextArea;
        item.style = style;
    }

    // Only the count is reset; the items keep their strings and text blocks for reuse.
    void BeginFrame() override { _count = 0; }

    void Draw(DrawList& list) override {
        if (!list.GetView().isOverlay) {
            return;
        }
        _painter.Begin(list, immediateOrder);
        _painter.SetFrame({.pixelOrigin = Vector2()});
        // Slots past _count are left over from busier frames and must not be drawn.
        for (Item& item : std::span(_items).first(_count)) {
            Paint(item);
        }
        _painter.Flush();
    }

    std::optional<Rect> focus;

private:
    struct Item {
        Rect area;
        std::string text;
        bool isTextArea = false;
        ImmediateLabelStyle style;
        TextBlock block;
    };

    void Paint(Item& item) {
        const Ref<Font> font = Font::Default();
        Rect area = item.area;
        const ImmediateLabelStyle& style = item.style;
        TextFormat format{&font->GetTypeface(), style.size, style.size};
        if (item.isTextArea) {
            _painter.Patch(area, textAreaColor);
            // The padding comes off both sides: a box of 200 by 100 leaves 188 by 88 for the text.
            area = {area.position + textAreaPadding, area.size - 2 * textAreaPadding};
            format.room = area.size;
            format.wraps = true;
            format.truncates = true;
        }

        item.block.Set(item.text, format);
        TextPainter::Paint(_painter, item.block, area,
                           {.alignment = Alignment::UpperLeft,
                            .color = style.color,
                            .weight = style.bold ? font->Weight() : font->Weight() / 2,
                            .outline = Color::black,
                            .outlineWidth = 3 * font->Weight(),
                            .showsCaret = focus == item.area});
    }

    std::vector<Item> _items; ///< Kept from frame to frame, with their memory.
    std::size_t _count = 0;
    Painter _painter;
};

Rect FromTopLeft(Rect area) {
    // On a screen 1080 high, an area at y 10 with height 30 ends at 40 from the top, so its lower
    // edge is at 1040 from the bottom.
    return {{area.position.x, static_cast<float>(Screen::Height()) - area.Max().y}, area.size};
}

} // namespace

void ImmediateUi::Label(Rect area, std::string_view text, ImmediateLabelStyle style) {
    Service<ImmediateItems>().Add(FromTopLeft(area), text, false, style);
}

std::string ImmediateUi::TextArea(Rect area, std::string text) {
    ImmediateItems& items = Service<ImmediateItems>();
    const Rect box = FromTopLeft(area);

    if (Input::WasPointerPressed() && box.Contains(Input::PointerPosition())) {
        items.focus = box;
    } else if (Input::WasPointerPressed() && items.focus == box) {
        items.focus.reset();
    }
    if (items.focus == box) {
        // Return is added as a line break before the frame's other typing is applied.
        text = ApplyTyping(Input::WasKeyPressed(Key::Return) ? text + '\n' : std::move(text));
    }

    items.Add(box, text, true);
    return text;
}

} // namespace engine
