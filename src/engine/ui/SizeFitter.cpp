/*
 * Changes the rectangle's length only along an axis whose flag is set, to the length that `Layout`
 * prefers; the other axis keeps its length.
 */
#include "engine/ui/SizeFitter.h"

namespace engine {

SKERRY_REGISTER(SizeFitter);

void SizeFitter::Describe(Type<SizeFitter>& type) {
    type.Field("width", &SizeFitter::width);
    type.Field("height", &SizeFitter::height);
}

void SizeFitter::Fit(int axisIndex) {
    if (axisIndex == 0 ? width : height) {
        Vector2 size = GetRect()->Size();
        size[axisIndex] = Layout::PreferredLength(*GetRect(), axisIndex);
        GetRect()->SetSize(size);
    }
}

} // namespace engine
