// The legend page of the isolated-footing sheets: what every symbol of the footing tables means and the
// formulas behind them. Fixed text, the same for every project; its words are kept exactly as they have
// always been printed.
#pragma once

#include <string>
#include <vector>

namespace mv {

class Surface;

// The 36 lines of the page, the five empty lines of the top margin first.
const std::vector<std::string>& FootingLegendLines();
// Prints them from the current position, one Print each; no position, font or colour is set.
void PrintFootingLegend(Surface& s);

}  // namespace mv
