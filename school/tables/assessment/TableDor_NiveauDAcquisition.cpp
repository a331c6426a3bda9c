/*
 * Finds built-in levels by origin and tells whether a level counts as acquired.
 */
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"

namespace qv {

Cardinal TXiNiveauDAcquisition::GetNumeroNiveauDOrigine(TypeOrigineCreationNiveauDAcquisition AOrigine) const {
  // The school's own levels share this origin, so it cannot single one out.
  if (AOrigine == OCNDA_Utilisateur) return 0;
  TypeNiveauDAcquisition LCle{};
  LCle.OrigineCreation = AOrigine;
  return NumeroDeCleFiltree(FIndexOrigine, LCle);
}

bool TXiNiveauDAcquisition::EstNiveauAcquis(Cardinal ANumero) const {
  TypeNiveauDAcquisition L{};
  // A failed read gives False before the origin is tested.
  return LireArticle(ANumero, L) && (L.OrigineCreation == OCNDA_Expert || L.OrigineCreation == OCNDA_Acquis);
}

}  // namespace qv
