// Compiled as a finder is: it sees its room and the grid, but not the translation layer, as a
// finder writes no text.
#include "techniques/units.h"

#ifdef BREAK_LAYER
#include "translation.h"
#endif
