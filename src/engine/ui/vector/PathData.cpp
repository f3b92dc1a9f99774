/*
 * Parses path text in one pass, building a VectorPath as it goes. The reader takes a command
 * letter, or carries on with the one implied by the last, and runs it; the run consumes its
 * numbers from the front of the remaining text. Relative coordinates are resolved against the
 * path's pen, so commands have to be applied in the order they are read.
 */
#include "engine/ui/vector/PathData.h"

#include <cctype>
#include <charconv>

namespace engine {
namespace {

class PathDataReader {
public:
    explicit PathDataReader(const Value& data) : _data(data), _rest(data.AsText()) {}

    VectorPath Read() {
        // Zero is no command, so text that starts with a number fails in Run.
        char command = 0;
        for (SkipSpace(); !_rest.empty(); SkipSpace()) {
            if (std::isalpha(static_cast<unsigned char>(_rest.front())) != 0) {
                command = _rest.front();
                _rest.remove_prefix(1);
            }
            Run(command);
            command = Following(command);
        }
        return std::move(_path);
    }

private:
    /// The command that further numbers belong to.
    static char Following(char command) {
        // "M 1 2 3 4" moves to (1, 2) and draws a line to (3, 4); with "m" the line goes to (4,
        // 6). After Z there is nothing to repeat: Z reads no numbers, so repeating it would loop
        // forever on one.
        switch (command) {
        case 'M':
            return 'L';
        case 'm':
            return 'l';
        case 'Z':
        case 'z':
            return 0;
        default:
            return command;
        }
    }

    void Run(char command) {
        const auto letter = static_cast<unsigned char>(command);
        const Vector2 pen = _path.Pen();
        // Set once per command, so all the points of a relative curve count from where the pen
        // stood before it.
        _origin = std::islower(letter) != 0 ? pen : Vector2();

        switch (std::toupper(letter)) {
        case 'M':
            return _path.MoveTo(Point());
        case 'L':
            return _path.LineTo(Point());
        case 'H':
            return _path.LineTo({_origin.x + Number(), pen.y});
        case 'V':
            return _path.LineTo({pen.x, _origin.y + Number()});
        case 'Q': {
            // Braces guarantee evaluation from left to right, which the order of the numbers in
            // the text depends on; function arguments would not.
            const std::array points{Point(), Point()};
            return _path.QuadraticTo(points[0], points[1]);
        }
        case 'C': {
            const std::array points{Point(), Point(), Point()};
            return _path.CubicTo(points[0], points[1], points[2]);
        }
        case 'A':
            return ReadArc();
        case 'Z':
            return _path.Close();
        default:
            _data.Fail("expected one of the path commands M, L, H, V, Q, C, A and Z");
        }
    }

    void ReadArc() {
        const Vector2 radii{Number(), Number()};
        // The third number is the ellipse's rotation, and it must be read even though only 0 is
        // accepted.
        if (Number() != 0 || radii.x <= 0 || radii.y <= 0) {
            _data.Fail("an arc must be upright, and have positive radii");
        }
        const bool isLarge = Number() != 0;
        const bool ascends = Number() != 0;
        AddArc(radii, isLarge, ascends, Point());
    }

    /// Works where the ellipse is a circle: of radius 1, or larger if that is too small to reach.
    void AddArc(Vector2 radii, bool isLarge, bool ascends, Vector2 end) {
        const Vector2 from = _path.Pen() / radii;
        const Vector2 to = end / radii;
        const float halfChord = glm::distance(from, to) / 2;
        // Keeps the root below from going negative. With radii of 5 and ends 20 apart, half the
        // chord is 2, so the radius becomes 2 and the arc a half circle of radius 10.
        const float radius = std::max(1.0f, halfChord);

        const Vector2 along = Normalized(to - from);
        const float depth = std::sqrt(radius * radius - halfChord * halfChord);
        // Of the two circles through both ends, picks the one that suits the flags. From (1, 0) to
        // (0, 1) with radii of 1, a small ascending arc gets its centre at (0, 0) and a large one
        // at (1, 1).
        const float side = isLarge == ascends ? -1 : 1;
        const Vector2 center = (from + to) / 2.0f + Vector2(-along.y, along.x) * depth * side;

        const float start = std::atan2(from.y - center.y, from.x - center.x);
        const float turn = Repeat(std::atan2(to.y - center.y, to.x - center.x) - start, 2 * pi);
        // The turn is the ascending way round; taking off a full circle gives the descending way
        // between the same ends.
        _path.Arc(center * radii, radii * radius, start, start + (ascends ? turn : turn - 2 * pi));
    }

    Vector2 Point() { return _origin + Vector2{Number(), Number()}; }

    float Number() {
        SkipSpace();
        float number = 0;
        const auto [end, error] =
            std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        // from_chars also accepts "inf" and "nan", which are refused here. It stops where a number
        // ends, so "10-5" reads as 10 and then -5.
        if (error != std::errc() || !std::isfinite(number)) {
            _data.Fail("expected a number in the path");
        }
        _rest.remove_prefix(end - _rest.data());
        return number;
    }

    void SkipSpace() {
        // When only separators are left the search gives npos, which the minimum turns into the
        // whole rest.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" ,\n"), _rest.size()));
    }

    const Value& _data;
    std::string_view _rest;
    Vector2 _origin;
    VectorPath _path;
};

} // namespace

VectorPath ReadPathData(const Value& data) {
    return PathDataReader(data).Read();
}

} // namespace engine
