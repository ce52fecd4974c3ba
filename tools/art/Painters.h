#pragma once
#include <string>

#include "ArtSources.h"
#include "Canvas.h"

namespace art {

// Draws the picture the game names `name` at the canvas's size, for `language` (the index
// into ArtSources::languages; only pictures that carry text differ by it). Every picture is
// made from its name: the family (background, button, tab, panel, product, ingredient, bird,
// digits, text, icon) follows from the words in it.
void paintImage(Canvas& canvas, const std::string& name, const ArtSources& sources, int language);

// The family a name falls in (for listings): product, ingredient, digits, text, background, ...
std::string familyOf(const std::string& name, const ArtSources& sources);

}  // namespace art
