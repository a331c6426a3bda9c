// The publics of the published events: a class, group, teacher, inspector or staff member (by
// the public's genre), once per event. The record and TXiInternetRelationEvenementPublic_Base
// with its indexes (an event's links) come from TableDor_InternetRelationEvenementPublic.schema;
// a public's links are NumerosRelationsDePublic's (RelationsPublicsInternet.h).
#pragma once

#include "school/tables/communication/TableDor_InternetRelationEvenementPublic.schema.h"

namespace qv {

class TXiInternetRelationEvenementPublic : public TXiInternetRelationEvenementPublic_Base {
  QV_CLASSE(TXiInternetRelationEvenementPublic)
 public:
  using TXiInternetRelationEvenementPublic_Base::TXiInternetRelationEvenementPublic_Base;

  // The event's links to publics of that genre, by ascending public.
  TCardinalDynArray GetListeNumerosParEvenementEtGenre(Cardinal ANumeroEvenement, TypeGenreInternetPublic AGenre) const;
  // The link's public; 0 when the link does not exist.
  Cardinal GetNumeroPublic(Cardinal ANumeroRelation) const;
  // The classes among the event's publics, each once, ascending.
  TCardinalDynArray GetClassesDEvenement(Cardinal ANumeroEvenement) const;
};

}  // namespace qv
