// Compiled as a source of the game, and of the window: they see the engine's interface, and
// none of its rooms' headers.
#include "game.h"
#include "grid.h"

#ifdef BREAK_LAYER
#include "techniques/units.h"
#endif
