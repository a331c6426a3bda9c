// An article created with the ident its record holds, as a load, a merge or a received order
// creates it (the ident counter follows).
#pragma once

#include <gtest/gtest.h>

#include "users/OutilsTablesUTI.h"

namespace qv::essai {

template <class TTable>
Cardinal CreerAvecIdent(TTable& ATable, const void* AEnregistrement) {
  const Cardinal Numero = ATable.CreerEnMemoire(AEnregistrement);
  EXPECT_NE(Numero, 0u);
  detail_uti::ReleverCompteurIdent(ATable, ATable.IdentDeNumero(Numero));
  return Numero;
}

}  // namespace qv::essai
