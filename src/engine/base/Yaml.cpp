/*
 * Turns one YAML document into a `Value` tree by recursive descent over libyaml's events.
 * `ParseYaml` makes a reader for a single pass: `ReadStream` steps over the stream and document
 * events, and `ReadValue` calls itself through `ReadList` and `ReadMap`. They share the current
 * event, which `Next` frees and replaces, so whatever is needed from it must be taken out before
 * reading on. Anchored values are kept by name for later aliases, and malformed input ends in a
 * `DataError` with file and line.
 */
#include "engine/base/Yaml.h"

#include "engine/base/Text.h"

#include <fmt/format.h>
#include <yaml.h>

#include <limits>
#include <map>
#include <mutex>
#include <new>
#include <set>

namespace engine {
namespace {

constexpr int maxYamlDepth = 128;

// Returns a view that stays valid after the caller's string is gone: set nodes do not move, and a
// name seen before yields the entry already there.
std::string_view InternFileName(std::string_view file) {
    // Never freed: static values may name their file while the process ends.
    static auto& names = *new std::set<std::string, std::less<>>;
    static std::mutex mutex;

    const std::scoped_lock lock(mutex);
    return *names.emplace(file).first;
}

Value ReadPlainScalar(std::string_view scalar) {
    if (scalar.empty() || scalar == "~" || scalar == "null") {
        return {};
    }
    if (scalar == "true" || scalar == "false") {
        return scalar == "true";
    }
    if (scalar == ".inf" || scalar == "-.inf") {
        constexpr double endless = std::numeric_limits<double>::infinity();
        return scalar == ".inf" ? endless : -endless;
    }
    // Tried before reals so that a whole number such as `12` keeps its integer type.
    if (const std::optional<std::int64_t> integer = text::ParseInt64(scalar)) {
        return *integer;
    }
    if (const std::optional<double> real = text::ParseDouble(scalar)) {
        return *real;
    }
    return scalar;
}

/// Builds values from the parser's events. Each `Read` starts on its value's first event and ends
/// on its last.
class YamlReader {
public:
    YamlReader(std::string_view source, std::string_view file) : _file(InternFileName(file)) {
        if (yaml_parser_initialize(&_parser) == 0) {
            throw std::bad_alloc();
        }
        // An empty view may hold a null pointer, which libyaml refuses even for a length of 0. The
        // parser reads the text in place, so it must outlive the reader.
        const char* bytes = source.empty() ? "" : source.data();
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const unsigned char*>(bytes),
                                     source.size());
    }

    YamlReader(const YamlReader&) = delete;
    YamlReader& operator=(const YamlReader&) = delete;

    ~YamlReader() {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }

    Value ReadStream() {
        Value document;
        document.SetLocation({_file, 1});

        Next(); // The start of the stream.
        if (Next() == YAML_STREAM_END_EVENT) {
            return document;
        }
        // Steps from the start of the document to the first event of its value, where `ReadValue`
        // has to begin.
        Next();
        document = ReadValue(0);

        Next(); // The end of the document.
        if (Next() != YAML_STREAM_END_EVENT) {
            Fail(_event.start_mark, "expected one document, found another");
        }
        return document;
    }

private:
    yaml_event_type_t Next() {
        yaml_event_delete(&_event);
        if (yaml_parser_parse(&_parser, &_event) == 0) {
            const char* problem = _parser.problem != nullptr ? _parser.problem : "not valid YAML";
            const char* context = _parser.context != nullptr ? _parser.context : "";
            Fail(_parser.problem_mark, text::Trim(fmt::format("{} {}", problem, context)));
        }
        return _event.type;
    }

    Value ReadValue(int depth) {
        // The outermost value has depth 0, so depth 128 still passes and 129 fails. This bounds
        // the recursion, and with it the stack.
        if (depth > maxYamlDepth) {
            Fail(_event.start_mark, "nested too deeply");
        }
        if (_event.type == YAML_ALIAS_EVENT) {
            // Returned before `SetLocation` below, so an alias is not given its own line.
            return ReadAlias();
        }

        // Taken now because reading a list or map moves `_event` on to its end.
        const SourceLocation location{_file, LineOf(_event.start_mark)};
        const std::string anchor = Anchor();

        Value value;
        if (_event.type == YAML_SEQUENCE_START_EVENT) {
            value = ReadList(depth);
        } else if (_event.type == YAML_MAPPING_START_EVENT) {
            value = ReadMap(depth);
        } else if (_event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE) {
            value = ReadPlainScalar(Scalar());
        } else {
            value = Scalar();
        }
        value.SetLocation(location);

        if (!anchor.empty()) {
            // Stored only once complete, so an alias inside its own anchor's value does not find
            // that value. An anchor defined twice gives later aliases the newer one.
            _anchored[anchor] = value;
        }
        return value;
    }

    Value ReadList(int depth) {
        Value list = Value::List();
        while (Next() != YAML_SEQUENCE_END_EVENT) {
            list.Append(ReadValue(depth + 1));
        }
        return list;
    }

    Value ReadMap(int depth) {
        Value map = Value::Map();
        while (Next() != YAML_MAPPING_END_EVENT) {
            if (_event.type != YAML_SCALAR_EVENT) {
                Fail(_event.start_mark, "expected a name as the key");
            }
            // Copied before `Next` frees the event that the view points into.
            std::string key(Scalar());
            Next();
            map.AddMember(std::move(key), ReadValue(depth + 1));
        }
        return map;
    }

    Value ReadAlias() const {
        const std::string name = ToString(_event.data.alias.anchor);
        const auto found = _anchored.find(name);
        if (found == _anchored.end()) {
            Fail(_event.start_mark, fmt::format("no anchor is named \"{}\"", name));
        }
        return found->second;
    }

    std::string_view Scalar() const {
        return {reinterpret_cast<const char*>(_event.data.scalar.value), _event.data.scalar.length};
    }

    std::string Anchor() const {
        switch (_event.type) {
        case YAML_SEQUENCE_START_EVENT:
            return ToString(_event.data.sequence_start.anchor);
        case YAML_MAPPING_START_EVENT:
            return ToString(_event.data.mapping_start.anchor);
        default:
            return ToString(_event.data.scalar.anchor);
        }
    }

    static std::string ToString(const yaml_char_t* name) {
        return name != nullptr ? reinterpret_cast<const char*>(name) : "";
    }

    // libyaml counts lines from 0.
    static int LineOf(const yaml_mark_t& mark) { return static_cast<int>(mark.line) + 1; }

    [[noreturn]] void Fail(const yaml_mark_t& mark, std::string_view message) const {
        throw DataError(fmt::format("{}:{}: {}", _file, LineOf(mark), message));
    }

    std::string_view _file;
    yaml_parser_t _parser{};
    yaml_event_t _event{};
    std::map<std::string, Value> _anchored;
};

} // namespace

Value ParseYaml(std::string_view text, std::string_view file) {
    return YamlReader(text, file).ReadStream();
}

} // namespace engine
