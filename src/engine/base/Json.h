#pragma once

#include "engine/base/Value.h"

#include <string>
#include <string_view>

namespace engine {

/// Reads a JSON document. Throws `DataError` for bad syntax, bad UTF-8 or nesting beyond reason.
Value ParseJson(std::string_view text);

/// Compact JSON, members in order. Never throws: bad UTF-8 becomes replacement marks, and numbers
/// that are not finite become null.
std::string WriteJson(const Value& value);

/// The same, at the end of `json`.
void AppendJson(std::string& json, const Value& value);

/// The same, laid out for people.
std::string WriteIndentedJson(const Value& value);

/// Appends text as a JSON string, quoted and escaped as `WriteJson` writes it, for a writer that
/// lays out a record of its own.
void AppendJsonText(std::string& json, std::string_view content);

} // namespace engine
