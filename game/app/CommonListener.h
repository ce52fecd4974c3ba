#pragma once
#include <string>

// Receives the Java side's common messages that no other listener takes.
class CommonListener {
public:
    // A message whose key is none of the keys Game dispatches itself.
    virtual void onCommonMessage(const std::string& key, const std::string& value) = 0;
};
