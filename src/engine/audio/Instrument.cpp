/*
 * Ties every member of Timbre to a name under the "instruments" folder, so a member added there
 * needs its own line here.
 */
#include "engine/audio/Instrument.h"

namespace engine {

SKERRY_REGISTER(Instrument);

void Instrument::Describe(Type<Instrument>& type) {
    type.Folder("instruments");
    // The members are inherited, so `&Instrument::partials` is a pointer to a member of Timbre,
    // which `Field` has to accept.
    type.Field("partials", &Instrument::partials);
    type.Field("noise", &Instrument::noise);
    type.Field("noiseWidth", &Instrument::noiseWidth);
    type.Field("noiseDecay", &Instrument::noiseDecay);
    type.Field("attack", &Instrument::attack);
    type.Field("decay", &Instrument::decay);
    type.Field("release", &Instrument::release);
    type.Field("slide", &Instrument::slide);
    type.Field("slideTime", &Instrument::slideTime);
    type.Field("vibrato", &Instrument::vibrato);
    type.Field("vibratoRate", &Instrument::vibratoRate);
}

} // namespace engine
