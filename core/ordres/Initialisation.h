// Start-up of the core layer: registers its value types and classes in a fixed order, before
// any stream is read. Called once by the program (and by the tests) before anything else.
#pragma once

namespace qv {
void InitialiserCore();
}
