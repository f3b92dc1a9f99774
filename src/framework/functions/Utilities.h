#pragma once

#include "framework/functions/Arrays.h"
#include "framework/functions/Smoothing.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace engine

/// Stateless functions that the whole game calls.
namespace Nerith::Core::Utilities {

// Space

/// Holds an angle within the window that runs up from `min` to `max`, which may wrap past 0. An
/// angle outside it does not always go to the nearer bound. The result lies in 0..360.
float ClampAngle(float angle, float min, float max);

Vector3 NearestPointOnFiniteLine(Vector3 start, Vector3 end, Vector3 pnt);

/// Zero when there are none.
Vector3 CenterOfVectors(std::span<const Vector3> vectors);

bool IsInFrustum(Vector3 point, Ref<Camera> cam);

/// A point of the flat unit disc.
Vector3 GetRandomCircleXZ();

/// Along an arc that bulges toward `axis`.
Vector3 ArcLerp(Vector3 arcStart, Vector3 arcEnd, Vector3 axis, float t);

Vector3 GetRelativePositionToOrigin(Vector3 originPosition, Quaternion originRotation,
                                    Vector3 targetWorldPosition);
Vector3 GetWorldPositionToLocalOrigin(Vector3 originPosition, Quaternion originRotation,
                                      Vector3 targetLocalPosition);

/// Has a key wherever either gradient has one. Every key holds a colour and an alpha, so it takes
/// both flags to leave any out, and then there are none.
Gradient LerpGradient(const Gradient& a, const Gradient& b, float t, bool noAlpha = false,
                      bool noColor = false);

// Time

/// Seconds since 1970 began, in UTC.
double GetTimestamp();
float SecondsPassedFromTimestamp(double timestamp);

/// -1 for a text that is not a number.
float SecondsPassedFromTimestamp(std::string_view timestamp);

// Numbers and text

/// From "3,-1,2". Nothing for an empty text; throws `DataError` for a malformed one.
std::optional<std::vector<int>> ImportNumbersFromString(std::string_view data);
std::string ExportNumbersToString(std::span<const int> numbers);

/// An amount in the unit that it is shown in.
struct FormatedMoneys {
    float value = 0;
    std::string_view suffix; ///< "", "K" or "M".
};

/// Amounts above 10000 go in thousands, and those above a million in millions.
FormatedMoneys GetFormatedMoneys(int money);

/// "9999", "12.3K", "2.5M". `format` is the number of decimals before a suffix.
std::string GetFormatedMoneysText(int money, int format = 1);

/// "ST", "ND" and "RD" for 1, 2 and 3 alone; "TH" for every other number.
std::string_view ReturnIntegerSuffix(int number);

/// "ResourceCollector" becomes "Resource Collector".
std::string AddSpacesToSentence(std::string_view text, bool preserveAcronyms);

// Canvases

/// The point of the canvas's rectangle that covers a point of the world.
Vector2 WorldToCanvasPoint(Ref<Canvas> canvas, Vector3 worldPos, Ref<Camera> worldCam,
                           Ref<Camera> uiCam);

/// Puts a rectangle at that point of the nearest canvas above it.
void AllignRectToWorldPoint(Ref<RectTransform> rectToAlign, Vector3 worldPos, Ref<Camera> worldCam,
                            Ref<Camera> uiCam);

/// The anchored position that would put `to` over `from`.
Vector2 SwitchToRectTransform(Ref<RectTransform> from, Ref<RectTransform> to);

} // namespace Nerith::Core::Utilities
