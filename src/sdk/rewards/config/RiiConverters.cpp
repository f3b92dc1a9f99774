/*
 * Turns colours and vectors of the document into engine values and back, with different
 * strictness: an unreadable colour is dropped, while a malformed vector throws.
 */
#include "sdk/rewards/config/RiiConverters.h"

#include "engine/graphics/Image.h"

namespace sdk {

std::optional<Color> RCRiiColorJsonConverter::Read(const Value& token) {
    return token.IsText() ? Color::FromHex(token.AsText()) : std::nullopt;
}

Value RCRiiColorJsonConverter::Write(Color color) {
    // Alpha is written even when opaque, and each channel is padded to two digits: opaque red
    // becomes "#FF0000FF".
    const Pixel pixel = Pixel::From(color);
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

std::optional<Vector2> RCRiiVector2JsonConverter::Read(const Value& token) {
    if (token.IsNull()) {
        return std::nullopt;
    }
    if (!token.IsMap()) {
        // An array such as [0, 1] ends here, and the resulting error makes RiiUiConfig discard the
        // whole document.
        token.Fail("expected an object with x and y");
    }

    // With {"x": 5} the result is (5, 0).
    const auto number = [&](std::string_view key) {
        return token[key].IsNull() ? 0 : token[key].AsFloat();
    };
    return Vector2(number("x"), number("y"));
}

Value RCRiiVector2JsonConverter::Write(Vector2 vector) {
    return Value::Map({{"x", vector.x}, {"y", vector.y}});
}

} // namespace sdk
