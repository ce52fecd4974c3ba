#pragma once

namespace testsupport {

// Calls every operation of the Java bridge, including the four callback setters, and checks
// that each gives its failure result and reaches no callback. For test programs that run
// without a usable Java side (no VM, no class, or a null instance).
void expectEveryBridgeOperationFails();

}  // namespace testsupport
