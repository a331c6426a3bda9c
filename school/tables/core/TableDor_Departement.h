// The French departements: a code (unique) and a label.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

#define QV_CHAMPS_TypeDepartement(C) \
  C(Cardinal, Ident)                 \
  C(String, Code)                    \
  C(String, Libelle)
QV_ENREGISTREMENT(TypeDepartement)

// A departement code as stored: empty stays empty; otherwise trimmed of the characters up to
// the blank, upper-cased, and a number of at most 2 characters gets leading zeros up to 3
// ("75" -> "075", "2a" -> "2A", "974" unchanged).
String NormaliserCodeDepartement(StringView ATexte);

class TXiDepartement : public TXiClientServeur<TypeDepartement> {
  QV_CLASSE(TXiDepartement)
 public:
  TXiDepartement();

  // The departement whose Code is ACode exactly; 0 when none.
  Cardinal ChercherParCodeExact(const String& ACode) const;
  // The same after NormaliserCodeDepartement.
  Cardinal ChercherParCode(StringView ACode) const;

  // Unique (Code).
  TIndexComparaison<TypeDepartement>* FIndexCode;
};

}  // namespace qv
