// Compiled as a source of each library outside src/ui/: none of them sees Qt.
#ifdef BREAK_LAYER
#include <QString>
#endif

// What the control compiles.
int layerProbe()
{
    return 0;
}
