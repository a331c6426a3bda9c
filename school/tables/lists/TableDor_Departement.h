// The French departements: a code (unique) and a label. The record, TXiDepartement_Base and its
// code index come from TableDor_Departement.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/lists/TableDor_Departement.schema.h"

namespace qv {

// A departement code as stored: empty stays empty; otherwise trimmed of the characters up to
// the blank, upper-cased, and a number of at most 2 characters gets leading zeros up to 3
// ("75" -> "075", "2a" -> "2A", "974" unchanged).
String NormaliserCodeDepartement(StringView ATexte);

class TXiDepartement : public TXiDepartement_Base {
  QV_CLASSE(TXiDepartement)
 public:
  // The departement whose Code is ACode exactly; 0 when none.
  Cardinal ChercherParCodeExact(const String& ACode) const;
  // The same after NormaliserCodeDepartement.
  Cardinal ChercherParCode(StringView ACode) const;
};

}  // namespace qv
