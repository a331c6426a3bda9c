// The in-memory record of the places table, which the store creates only when it reads an
// older base file.
#pragma once

#include "core/objets/Enregistrement.h"

namespace qv {

#define QV_CHAMPS_TypeLieu(C)        \
  C(Cardinal, Ident)                 \
  C(Cardinal, NumeroDepartement)     \
  C(Cardinal, NumeroPays)            \
  C(String, CodeCommuneInsee)        \
  C(String, Libelle)
QV_ENREGISTREMENT(TypeLieu)

}  // namespace qv
