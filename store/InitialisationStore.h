// Start-up of the store: registers its serialisable classes, after the core's
// (InitialiserCore), before any base is read.
#pragma once

namespace qv {
void InitialiserStore();
}
