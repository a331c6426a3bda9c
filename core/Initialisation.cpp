#include "core/Initialisation.h"

#include "core/ExceptionSerialisable.h"
#include "core/ObjetSerialisable.h"

namespace qv {

// Every declaration is idempotent: called again after the singletons were finalised, it
// declares again what is missing.
void InitialiserCore() {
  // Serialisable classes, so that their names can be read before any stream arrives.
  DeclarerMetaInfoClasse<TObjetSerialisable>();
  DeclarerMetaInfoClasse<EExceptionSerialisable>();
}

}  // namespace qv
