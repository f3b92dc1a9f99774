/*
 * Puts each new log line on top of one shared text, and draws that text on every frame unless
 * hidden.
 */
#include "game/debug/UIConsole.h"

#include "engine/base/Unicode.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/ImmediateUi.h"

namespace game {
namespace {

constexpr std::size_t longestLog = 5000;
constexpr std::size_t logAfterCutting = 4000;
constexpr float consoleMargin = 10;
constexpr float consoleHeight = 300;

} // namespace

SKERRY_REGISTER(UIConsole);

void UIConsole::Describe(Type<UIConsole>& type) {
    type.Field("hidden", &UIConsole::hidden);
}

void UIConsole::Log(const LogLine& line) const {
    std::u32string characters = text::DecodeUtf8(line.text + "\n" + *myLog);
    // Cutting decoded characters cannot split a UTF-8 sequence, and it drops the oldest lines,
    // which come last. At 5,001 characters the text goes down to 4,000, so not every later line
    // needs a cut.
    if (characters.size() > longestLog) {
        characters.resize(logAfterCutting);
    }
    myLog = text::EncodeUtf8(characters);
}

void UIConsole::OnFrame() {
    if (!hidden) {
        const Vector2 screen(Screen::Size());
        const Rect area{{consoleMargin, screen.y - consoleHeight},
                        {screen.x - consoleMargin, consoleHeight}};
        myLog = ImmediateUi::TextArea(area, *myLog);
    }
}

} // namespace game
