/*
 * Registers the marker, which has no fields or behaviour of its own.
 */
#include "effects/lines/CurvedLinePoint.h"

namespace effects {

SKERRY_REGISTER(CurvedLinePoint);

} // namespace effects
