// The rows of the counter printout: one per table of the current base, with its class name, its
// identifier counter, the largest identifier among its records and its record count. Apart from
// the printout, so that the program fills it from the served base without the engine's headers.
#pragma once

#include <optional>

#include "core/base/Types.h"

namespace qv {

// One table of the base as the printout shows it.
struct TLigneCompteur {
  String NomClasse;
  Int64 Compteur = 0;
  Int64 PlusGrandIdent = 0;
  Int64 NombreArticles = 0;
};

class ISourceCompteurs {
 public:
  virtual ~ISourceCompteurs() = default;
  virtual Integer NombreTables() = 0;
  // The table at that position; none when the base has no table there.
  virtual std::optional<TLigneCompteur> Ligne(Integer AIndice) = 0;
};

}  // namespace qv
