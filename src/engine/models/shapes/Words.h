#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The words of a line, taken one after another. Taking what is not there throws
/// `std::invalid_argument`.
class Words {
public:
    /// The line must outlive this.
    explicit Words(std::string_view line);

    bool AreUsedUp() const { return _next == _words.size(); }

    /// Empty at the end of the line.
    std::string_view Peek() const;

    std::string_view Take();
    float TakeNumber();
    Vector2 TakeVector2();
    Vector3 TakeVector3();

    /// A whole number from 1 to a few hundred.
    int TakeCount();

    /// These take the next word only if it is a number, or a point written "x,y".
    std::optional<float> TryNumber();
    std::optional<Vector2> TryPoint();

private:
    [[noreturn]] void Expected(std::string_view what) const;

    std::vector<std::string_view> _words;
    std::size_t _next = 0;
};

} // namespace engine
