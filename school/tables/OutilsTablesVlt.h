// Small helpers of the school tables' lookups.
#pragma once

#include "core/base/Types.h"
#include "tables/Xi.h"

namespace qv {

// Every article whose first key field of AIndex holds what ARemplir puts into an empty key
// record, in index order:
//   return NumerosParCle(*this, FIndexPays, [&](TypeCoordonnees& L) { L.NumeroPays = ANumero; });
template <class TTable, class TRemplir>
TCardinalDynArray NumerosParCle(const TTable& ATable, TIndexComparaison_* AIndex, TRemplir&& ARemplir) {
  typename TTable::TEnregistrement LCle{};
  ARemplir(LCle);
  return ATable.ListeNumerosDeCle(AIndex, LCle, 1);
}

// The same for a unique key on all of the index's fields: the article, 0 when none.
template <class TTable, class TRemplir>
Cardinal ChercherParCle(const TTable& ATable, TIndexComparaison_* AIndex, TRemplir&& ARemplir) {
  typename TTable::TEnregistrement LCle{};
  ARemplir(LCle);
  return ATable.NumeroDeCle(AIndex, LCle);
}

}  // namespace qv
