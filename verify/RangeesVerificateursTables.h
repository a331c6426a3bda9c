// The rows of the list of the school base's table verifiers (ListeVerificateursTables.inc), each
// with the factory its verifier's unit defines.
#pragma once

#include <span>

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

// The family of a row: a table common to the products, or a school table.
enum class TFamilleVerificateurTable : Byte { CP, Dor };

struct TRangeeVerificateurTable {
  const char16_t* Table;
  const char16_t* Verificateur;
  TFamilleVerificateurTable Famille;
  const TCreationVerificateurTable* Creation;
};

// Every row, in row order.
std::span<const TRangeeVerificateurTable> RangeesVerificateursTables();

}  // namespace qv
