#pragma once
// The three values that survive from one run to the next, and their
// declaration to the settings unit: named values under
// HKEY_CURRENT_USER\Software\Orvel\Windrake\Parameters, read at once and
// written when the settings unit shuts down.
//
// They live outside every window: the settings unit holds their addresses
// from the declaration to the end of the program and writes them after the
// window has been destroyed.

#include <cstdint>
#include <string>

namespace windrake::window {

extern std::int32_t ParamLanguage;  // the drop-down's item index; −1 for none
extern std::int32_t ParamCapacity;  // metres
extern double ParamDiameter;        // millimetres

// Selects the registry storage with named values, names the application,
// gives the three their start values and declares them, each its own
// default: the start value stays when nothing is stored, and a stored text
// that does not parse leaves what its parse gave.
void DeclarePersistedParameters();

// The layers already on the spool (persisted_layers.h), kept only by a front
// end that lets the user enter them, as the text value "Layers" beside the
// three; empty when nothing is stored. Declared after the three.
extern std::string ParamLayers;
void DeclarePersistedLayers();

}  // namespace windrake::window
