/*
 * Follows the elements that tie dossiers to other records, such as punishments and sanctions. A
 * search starts from a record's genre and number, goes through the element index to the elements,
 * and from each element to its dossier. The dossier's subject is then compared with the one
 * wanted, or with the one the punishment or sanction itself carries.
 */
#include "school/tables/life/TableDor_ElementDossier.h"

#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_Sanction.h"

namespace qv {

TCardinalDynArray TXiElementDossier::GetListeElementsDe(Cardinal ANumeroElement,
                                                       TypeGenreElementDossier AGenreElement) const {
  // The genre goes into the key with the number because each genre has its own table, so
  // punishment 12 and sanction 12 are different records.
  TypeElementDossier LCle{};
  LCle.GenreElement = AGenreElement;
  LCle.NumeroElement = ANumeroElement;
  return ListeNumerosDeCle(FIndexElement, LCle, 2);
}

TCardinalDynArray TXiElementDossier::GetListeDossiersDElementSurObjet(Cardinal ANumeroElement,
                                                                     TypeGenreElementDossier AGenreElement,
                                                                     Cardinal ANumeroObjetDossier) const {
  TCardinalDynArray R;
  for (const Cardinal N : GetListeElementsDe(ANumeroElement, AGenreElement)) {
    // The element's number has just come from the index, so its absence raises an exception, while
    // a dossier that no longer exists is passed over.
    const Cardinal LDossier = GetArticle(N, gaException)->FContenu.NumeroDossier;
    const auto* D = FDossiers->GetArticle(LDossier, gaNil);
    if (D && D->FContenu.NumeroObjetDossier == ANumeroObjetDossier) R.push_back(LDossier);
  }
  return R;
}

bool TXiElementDossier::EstSeulElementDeSonDossier(Cardinal ANumeroElementDossier) const {
  const auto* E = GetArticle(ANumeroElementDossier, gaNil);
  const auto* D = E ? FDossiers->GetArticle(E->FContenu.NumeroDossier, gaNil) : nullptr;
  if (!D) return false;
  Cardinal LObjet = 0;
  if (E->FContenu.GenreElement == GE_Punition) {
    const auto* P = FPunitions->GetArticle(E->FContenu.NumeroElement, gaNil);
    if (!P) return false;
    LObjet = P->FContenu.NumeroObjetDossier;
  } else if (E->FContenu.GenreElement == GE_Sanction) {
    const auto* S = FSanctions->GetArticle(E->FContenu.NumeroElement, gaNil);
    if (!S) return false;
    LObjet = S->FContenu.NumeroObjetDossier;
  } else {
    // Elements of other genres are never compared by subject here.
    return false;
  }
  // The list includes the element itself, so a size of 1 means there is no other.
  return LObjet == D->FContenu.NumeroObjetDossier && GetListeElementsDeDossier(E->FContenu.NumeroDossier).size() == 1;
}

}  // namespace qv
