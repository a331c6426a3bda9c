// The elements of the dossiers. The record, TXiElementDossier_Base, its references (the element
// by its genre through the base's genre map) and indexes come from
// TableDor_ElementDossier.schema; here: the lookups by linked record and whether a punishment's
// or sanction's element is alone in its dossier of the same subject.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_ElementDossier.schema.h"

namespace qv {

class TXiElementDossier : public TXiElementDossier_Base {
  QV_CLASSE(TXiElementDossier)
 public:
  using TXiElementDossier_Base::TXiElementDossier_Base;

  // The elements that link a dossier to that record.
  TCardinalDynArray GetListeElementsDe(Cardinal ANumeroElement, TypeGenreElementDossier AGenreElement) const;
  // The dossiers of that subject holding that record, in the order of the elements (a dossier
  // holding it twice given twice).
  TCardinalDynArray GetListeDossiersDElementSurObjet(Cardinal ANumeroElement, TypeGenreElementDossier AGenreElement,
                                                     Cardinal ANumeroObjetDossier) const;
  // The element and its dossier exist, it is a punishment or a sanction that exists with the
  // dossier's subject, and the dossier has no other element.
  bool EstSeulElementDeSonDossier(Cardinal ANumeroElementDossier) const;
};

}  // namespace qv
