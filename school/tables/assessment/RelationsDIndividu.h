// The rows a person set, for the tables whose records name him by (GenreIndividu, NumeroIndividu)
// and keep an index led by those two fields.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

template <class TTable, class TIndex>
TCardinalDynArray ListeRelationsDIndividu(const TTable& ATable, TIndex* AIndex, Cardinal ANumeroIndividu,
                                          TypeGenreIndividu AGenreIndividu) {
  typename TTable::TEnregistrement LCle{};
  LCle.GenreIndividu = AGenreIndividu;
  LCle.NumeroIndividu = ANumeroIndividu;
  return ATable.ListeNumerosDeCle(AIndex, LCle, 2);
}

}  // namespace qv
