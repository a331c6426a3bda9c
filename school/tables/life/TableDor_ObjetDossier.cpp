/*
 * Looks up dossier subjects by category and by their mandatory flag.
 */
#include "school/tables/life/TableDor_ObjetDossier.h"

namespace qv {

void TXiObjetDossier::Vider() {
  TXiObjetDossier_Base::Vider();
  // A number left here would protect whichever subject received it after the table is refilled.
  FNumeroEnvoiCourrier = 0;
}

TCardinalDynArray TXiObjetDossier::GetListeObjetsDeCategorie(TypeGenreCategorieDossier ACategorie) const {
  return ListeNumerosDeChamp(FIndexCategorieLibelle, &TypeObjetDossier::GenreCategorieDossier, ACategorie);
}

bool TXiObjetDossier::EstDossierObligatoire(Cardinal ANumero) const {
  const auto* A = GetArticle(ANumero, gaNil);
  return A && A->FContenu.DossierObligatoire;
}

}  // namespace qv
