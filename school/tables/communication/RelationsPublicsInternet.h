// The lookup that the deletions of a person share over the web publics: the relations of the
// news' or the events' publics table that name one public (its genre and number), by the
// table's index on (GenrePublic, NumeroPublic).
#pragma once

#include "core/base/Types.h"
#include "school/tables/communication/TableDor_InternetRelationActualitePublic.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementPublic.h"

namespace qv {

// The relations of ATable (TXiInternetRelationActualitePublic or
// TXiInternetRelationEvenementPublic) whose public is the article ANumeroPublic of the genre
// AGenrePublic, in the order of that index (ascending news item or event).
template <class TTable>
TCardinalDynArray NumerosRelationsDePublic(const TTable& ATable, TypeGenreInternetPublic AGenrePublic,
                                           Cardinal ANumeroPublic) {
  typename TTable::TEnregistrement LCle{};
  LCle.GenrePublic = AGenrePublic;
  LCle.NumeroPublic = ANumeroPublic;
  return ATable.ListeNumerosDeCle(ATable.FIndexPublic, LCle, 2);
}

}  // namespace qv
