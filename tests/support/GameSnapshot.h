#pragma once
#include <string>
#include <vector>

class GameManager;

namespace testsupport {

// Every stored field the game keeps, one "name=value" line each, so that two games (a live one
// and one rebuilt from its store) can be compared field by field.
std::vector<std::string> snapshotGame(GameManager* game);

}  // namespace testsupport
