/*
 * Finds the family of a sub-family by reading its record, with 0 for a missing one.
 */
#include "school/tables/assessment/TableDor_SousFamille.h"

#include "school/tables/assessment/TableDor_Famille.h"

namespace qv {

Cardinal TXiSousFamille::FamilleDeSousFamille(Cardinal ANumero) const {
  const auto* Article = GetArticle(ANumero, gaNil);
  return Article ? Article->FContenu.NumeroFamille : 0;
}

}  // namespace qv
