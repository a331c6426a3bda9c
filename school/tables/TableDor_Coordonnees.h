// The places and the address records shared by every person and establishment of the school
// base: departements, countries, towns and addresses.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"

namespace qv {

// A mobile number: the country calling code and the number.
#define QV_CHAMPS_TypeTelephonePortable(C) \
  C(String, Indicatif)                     \
  C(String, Numero)
QV_ENREGISTREMENT(TypeTelephonePortable)

// A departement code as stored: empty stays empty; otherwise trimmed of the characters up to
// the blank, upper-cased, and a number of at most 2 characters gets leading zeros up to 3
// ("75" -> "075", "2a" -> "2A", "974" unchanged).
String NormaliserCodeDepartement(StringView ATexte);

}  // namespace qv
