#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace sound {

// One sound the game plays: its file name under "sounds/" and how to make it.
struct SoundRecipe {
    std::string file;
    std::function<Buffer()> make;
};

// Every effect and music loop named by the game's sound configuration, in a fixed order.
std::vector<SoundRecipe> allSounds();

}  // namespace sound
