#include "engine/base/Json.h"

#include "engine/base/Text.h"
#include "engine/base/Unicode.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <iterator>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t maxJsonDepth = 128;

/// Builds a `Value` from the parser's events; the library's own tree would drop duplicates.
class JsonReader final : public nlohmann::json::json_sax_t {
public:
    Value TakeDocument() { return std::move(_document); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return Add({}); }
    bool start_object(std::size_t) override { return Open(Value::Map()); }
    bool start_array(std::size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<double>(value));
    }

    bool key(std::string& name) override {
        _open.back().key = std::move(name);
        return true;
    }

    /// The library's message is left out: it quotes the text, which may be private.
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::json::exception&) override {
        throw DataError(fmt::format("not valid JSON at byte {}", position));
    }

private:
    struct OpenContainer {
        Value value;
        std::string key; ///< Of the member being read.
    };

    bool Add(Value value) {
        if (_open.empty()) {
            _document = std::move(value);
        } else if (OpenContainer& parent = _open.back(); parent.value.IsList()) {
            parent.value.Append(std::move(value));
        } else {
            parent.value.AddMember(std::exchange(parent.key, {}), std::move(value));
        }
        return true;
    }

    bool Open(Value container) {
        if (_open.size() == maxJsonDepth) {
            throw DataError(fmt::format("JSON nested more than {} deep", maxJsonDepth));
        }
        _open.push_back({std::move(container), {}});
        return true;
    }

    bool Close() {
        Value finished = std::move(_open.back().value);
        _open.pop_back();
        return Add(std::move(finished));
    }

    std::vector<OpenContainer> _open;
    Value _document;
};

/// Whether a byte stands for itself in a JSON string: printable ASCII that needs no escape.
bool IsPlainByte(char byte) {
    return byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\';
}

/// Appends the plain bytes, quotes and backslashes at the start of the next piece of `content`,
/// escaped, and takes them off. Tells whether it took the whole piece rather than stop at another
/// byte. Room is made for a piece at a time, not for the whole text at each such byte.
bool AppendAsciiPiece(std::string& json, std::string_view& content) {
    constexpr std::size_t pieceBytes = 256;
    const std::string_view piece = content.substr(0, pieceBytes);
    const std::size_t start = json.size();
    json.resize(start + 2 * piece.size());
    char* out = json.data() + start;

    std::size_t taken = 0;
    for (; taken < piece.size(); ++taken) {
        const char byte = piece[taken];
        if (byte == '"' || byte == '\\') {
            *out++ = '\\';
        } else if (!IsPlainByte(byte)) {
            break;
        }
        *out++ = byte;
    }
    json.resize(static_cast<std::size_t>(out - json.data()));
    content.remove_prefix(taken);
    return taken == piece.size();
}

/// Appends the character at the start of `content`, escaped as JSON needs it, and takes it off.
void AppendJsonCharacter(std::string& json, std::string_view& content) {
    constexpr std::u32string_view special = U"\"\\\b\f\n\r\t";
    constexpr std::string_view escapes = "\"\\bfnrt";

    const char32_t character = text::TakeCharacter(content);
    if (const std::size_t index = special.find(character); index != special.npos) {
        json += '\\';
        json += escapes[index];
    } else if (character < U' ') {
        json += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
    } else {
        text::AppendUtf8(json, character);
    }
}

/// Writes at the end of a text that it is given, so that a writer that keeps its text between
/// documents goes without the heap once the text has room.
class JsonWriter {
public:
    JsonWriter(std::string& text, bool indented) : _indented(indented), _text(text) {}

    void Write(const Value& document) { WriteValue(document, 0); }

private:
    static constexpr std::size_t indentWidth = 2;

    void WriteValue(const Value& value, std::size_t depth) {
        if (value.IsList()) {
            WriteEach(value.Items(), "[]", depth);
        } else if (value.IsMap()) {
            WriteEach(value.Members(), "{}", depth);
        } else if (value.IsText()) {
            WriteText(value.AsText());
        } else {
            WriteScalar(value);
        }
    }

    /// As `Value::ToText` gives it, with no text of its own made.
    void WriteScalar(const Value& value) {
        auto end = std::back_inserter(_text);
        switch (value.GetKind()) {
        case Value::Kind::Bool:
            _text += value.AsBool() ? "true" : "false";
            break;
        case Value::Kind::Integer:
            fmt::format_to(end, "{}", value.AsInt64());
            break;
        case Value::Kind::Real:
            WriteReal(value.AsDouble());
            break;
        default:
            _text += "null";
        }
    }

    void WriteReal(double number) {
        if (!std::isfinite(number)) {
            _text += "null";
        } else if (number == 0) {
            _text += '0';
        } else {
            fmt::format_to(std::back_inserter(_text), "{}", number);
        }
    }

    void WriteValue(const Value::Member& member, std::size_t depth) {
        WriteText(member.key);
        _text += _indented ? ": " : ":";
        WriteValue(member.value, depth);
    }

    template <class Entry>
    void WriteEach(std::span<const Entry> entries, std::string_view brackets, std::size_t depth) {
        _text += brackets.front();
        for (const Entry& entry : entries) {
            if (&entry != entries.data()) {
                _text += ',';
            }
            BreakLine(depth + 1);
            WriteValue(entry, depth + 1);
        }
        if (!entries.empty()) {
            BreakLine(depth);
        }
        _text += brackets.back();
    }

    void WriteText(std::string_view content) { AppendJsonText(_text, content); }

    void BreakLine(std::size_t depth) {
        if (_indented) {
            _text += '\n';
            _text.append(depth * indentWidth, ' ');
        }
    }

    bool _indented;
    std::string& _text;
};

} // namespace

Value ParseJson(std::string_view text) {
    // The library would take a zero byte for the end, and accept whatever follows it.
    if (text.find('\0') != std::string_view::npos) {
        throw DataError("not valid JSON: it holds a zero byte");
    }
    JsonReader reader;
    nlohmann::json::sax_parse(text, &reader);
    return reader.TakeDocument();
}

// Most text is plain ASCII, and text that holds JSON of its own has a quote every few bytes: those
// are written a byte at a time into room made for them at once, and only the rest goes character
// by character.
void AppendJsonText(std::string& json, std::string_view content) {
    json += '"';
    while (!content.empty()) {
        if (!AppendAsciiPiece(json, content)) {
            AppendJsonCharacter(json, content);
        }
    }
    json += '"';
}

std::string WriteJson(const Value& value) {
    std::string json;
    AppendJson(json, value);
    return json;
}

std::string WriteIndentedJson(const Value& value) {
    std::string json;
    JsonWriter(json, true).Write(value);
    return json;
}

void AppendJson(std::string& json, const Value& value) {
    JsonWriter(json, false).Write(value);
}

} // namespace engine
