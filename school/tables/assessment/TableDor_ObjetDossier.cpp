/*
 * Defines the class, factory and lookups of the dossier objects; the lookups read the stored
 * records, and clearing the table also resets its mail-sending number.
 */
#include "school/tables/assessment/TableDor_ObjetDossier.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiObjetDossier, TXiObjetDossier_Base)

void TXiObjetDossier::Vider() {
  TXiObjetDossier_Base::Vider();
  FNumeroEnvoiCourrier = 0;
}

TCardinalDynArray TXiObjetDossier::GetListeObjetsDeCategorie(TypeGenreCategorieDossier ACategorie) const {
  // Reads the category and label index, constrained on the category field alone.
  return ListeNumerosDeChamp(FIndexCategorieLibelle, &TypeObjetDossier::GenreCategorieDossier, ACategorie);
}

bool TXiObjetDossier::EstDossierObligatoire(Cardinal ANumero) const {
  const auto* A = GetArticle(ANumero, gaNil);
  // A missing object counts as not mandatory.
  return A && A->FContenu.DossierObligatoire;
}

QV_FABRIQUE_TABLE_VLT(TXiObjetDossier)

}  // namespace qv
