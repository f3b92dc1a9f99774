/*
 * Decodes and encodes UTF-8, and changes case by decoding, mapping and encoding one character at a
 * time. One table of the four byte forms drives both directions: `TakeCharacter` finds its row by
 * the first byte, `AppendUtf8` by the size of the code. Bad input becomes `replacementMark`
 * instead of an error. Each `TakeCharacter` call removes at least one byte, which is what ends the
 * loops built on it.
 */
#include "engine/base/Unicode.h"

#include <array>
#include <locale>

namespace engine::text {
namespace {

constexpr int bitsPerContinuation = 6;
constexpr unsigned continuationMark = 0b1000'0000;
constexpr unsigned continuationBits = 0b0011'1111;

/// One of the four lengths that a character can take.
struct Utf8Form {
    // The fixed high bits of the first byte; `leadBits` masks the rest, which hold the top of the
    // code.
    unsigned leadMark;
    unsigned leadBits;
    // Anything below this has a shorter form, so decoding refuses it here.
    char32_t smallest;
    int continuations;
};

// `AppendUtf8` needs this order, and needs the last row to start at 0 so that its search ends.
constexpr std::array<Utf8Form, 4> longestFormFirst{{
    {0b1111'0000, 0b0000'0111, 0x10000, 3},
    {0b1110'0000, 0b0000'1111, 0x800, 2},
    {0b1100'0000, 0b0001'1111, 0x80, 1},
    {0b0000'0000, 0b0111'1111, 0, 0},
}};

bool IsCharacter(char32_t code) {
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Surrogates are halves of UTF-16 pairs and not characters of their own.
    return code <= 0x10FFFF && !isSurrogate;
}

char32_t TakeContinuations(std::string_view& text, const Utf8Form& form, char32_t code) {
    for (int taken = 0; taken < form.continuations; ++taken) {
        // At the end of the text, 0 stands in for the missing byte; it lacks the continuation mark
        // and so ends the character.
        const unsigned byte = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        if ((byte & ~continuationBits) != continuationMark) {
            // The byte that does not fit stays in the text and starts the next character, so a
            // cut-off character does not swallow the letter after it.
            return replacementMark;
        }
        // For 0xC3 0xA9, the lead leaves 3, and 3 shifted by six bits with 0x29 added gives 0xE9.
        code = code << bitsPerContinuation | (byte & continuationBits);
        text.remove_prefix(1);
    }
    return code >= form.smallest && IsCharacter(code) ? code : replacementMark;
}

/// The C library's neutral Unicode locale; without it, only ASCII letters change case.
std::locale NeutralLocale() {
    try {
        // The constructor throws when the system has no locale of this name.
        return {std::locale::classic(), "C.UTF-8", std::locale::ctype};
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

std::string ChangeCase(std::string_view text, wchar_t (*change)(wchar_t, const std::locale&)) {
    // Looked up once, on the first call, and shared by later ones.
    static const std::locale neutral = NeutralLocale();

    std::string changed;
    while (!text.empty()) {
        const auto character = static_cast<wchar_t>(TakeCharacter(text));
        AppendUtf8(changed, static_cast<char32_t>(change(character, neutral)));
    }
    return changed;
}

} // namespace

char32_t TakeCharacter(std::string_view& text) {
    // `front` needs a byte to read, hence the rule that the text is not empty.
    const unsigned lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);

    for (const Utf8Form& form : longestFormFirst) {
        if ((lead & ~form.leadBits) == form.leadMark) {
            return TakeContinuations(text, form, lead & form.leadBits);
        }
    }
    // A stray continuation byte, or one from 0xF8 up, matches no row; only that byte is dropped.
    return replacementMark;
}

void AppendUtf8(std::string& text, char32_t character) {
    // Replaced before a row is chosen, so the code fits the bits of the longest form.
    const char32_t code = IsCharacter(character) ? character : replacementMark;
    const Utf8Form* form = longestFormFirst.data();
    while (code < form->smallest) {
        ++form;
    }

    int shift = form->continuations * bitsPerContinuation;
    // 0xE9 takes the two-byte row: shifted by 6 it leaves 3, which gives 0xC3, and the loop adds
    // 0xA9.
    text += static_cast<char>(form->leadMark | code >> shift);
    while (shift > 0) {
        shift -= bitsPerContinuation;
        text += static_cast<char>(continuationMark | (code >> shift & continuationBits));
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        AppendUtf8(text, character);
    }
    return text;
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, [](wchar_t c, const std::locale& in) { return std::toupper(c, in); });
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, [](wchar_t c, const std::locale& in) { return std::tolower(c, in); });
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Invalid bytes turn into the same mark, so texts that differ only in those can compare equal.
    return ToUpper(a) == ToUpper(b);
}

} // namespace engine::text
