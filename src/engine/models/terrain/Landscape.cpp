/*
 * Binds the fields of a landscape and of its scatter entries to the names they go by in data; a
 * scatter's choices and the trees are required.
 */
#include "engine/models/terrain/Landscape.h"

namespace engine {

SKERRY_REGISTER(Landscape);

void Scatter::Describe(Type<Scatter>& type) {
    type.Field("choices", &Scatter::choices).Required();
    type.Field("density", &Scatter::density);
    type.Field("room", &Scatter::room);
    type.Field("inland", &Scatter::inland);
}

void Landscape::Describe(Type<Landscape>& type) {
    type.Folder("landscapes");
    type.Field("colors", &Landscape::colors);
    type.Field("trees", &Landscape::trees).Required();
    type.Field("scatter", &Landscape::scatter);
}

} // namespace engine
