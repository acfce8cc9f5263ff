#pragma once
// The messages of the layers a table cannot be built on, in a language: the
// calculation's refusals carry only what went wrong, and every program that
// reports one words it from the language table.

#include <cstddef>
#include <string>

#include "calc/spool_layer.h"
#include "languages/language_table.h"

namespace windrake {

// "The layer length '-5' is not a number of metres, 0 or more", the text
// quoted as typed.
std::string BadLayerMessage(const Language& language, const EBadLayer& refusal);
// "Layer 2: ": what a message about one layer begins with, the layer counted
// from the arbor (1 the first).
std::string LayerNumberPrefix(const Language& language, std::size_t layerNumber);
// "Layer 2: The layer length '-5' is …": the refusal of that layer.
std::string BadLayerMessage(const Language& language, const EBadLayer& refusal,
                            std::size_t layerNumber);
// "The layers need 101 m of the rated line, more than the spool holds".
std::string OverfullSpoolMessage(const Language& language, const EOverfullSpool& refusal);
// "Windrake keeps at most 20 layers on a spool."
std::string TooManyLayersMessage(const Language& language, std::size_t mostLayers);
// "30 rows": what a screen reader is told once the tables are filled.
std::string TablesFilledMessage(const Language& language, std::size_t rows);

}  // namespace windrake
