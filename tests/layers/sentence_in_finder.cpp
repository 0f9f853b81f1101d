// Compiled as a finder is: it sees its room and the engine's interface, but not the room of
// the sentences, as a finder writes no text.
#include "techniques/units.h"

#ifdef BREAK_LAYER
#include "explain/unit_name.h"
#endif
