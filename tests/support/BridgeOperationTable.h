#pragma once
#include <functional>
#include <string>
#include <vector>

class CommonFunction;

namespace testsupport {

// One operation of the Java bridge as the tests drive it: how to call it with distinct
// arguments, the Java method it must reach ("" for an operation without a Java call), the
// arguments the Java side must record for it, in order, and its result as text ("" for none)
// when no Java side answers.
struct BridgeOperation {
    std::string javaName;
    std::vector<std::string> javaArgs;
    std::function<std::string(CommonFunction&)> invoke;
    std::string failureResult;
    std::string label;
};

// Every operation of the bridge except the callback setters and getJavaInstance.
const std::vector<BridgeOperation>& bridgeOperations();

}  // namespace testsupport
