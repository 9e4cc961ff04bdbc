// Makes the palettes, pickers and combos that stand on the toolbars, each connected to the hub.
#pragma once

#include "palettes/Messages.h"

class PaletteHub;
class QWidget;

// Returns null for an id that names no control. The caller gives the control its parent.
QWidget* CreateControl(tCommandId id, PaletteHub& hub);
