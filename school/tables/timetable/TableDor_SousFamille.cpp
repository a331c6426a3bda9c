/*
 * Defines the class of the sub-family table, registers it with the factory and maps a sub-family
 * to its family number.
 */
#include "school/tables/timetable/TableDor_SousFamille.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Famille.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiSousFamille, TXiSousFamille_Base)

Cardinal TXiSousFamille::FamilleDeSousFamille(Cardinal ANumero) const {
  // A missing article comes back as nil, which becomes family 0.
  const auto* Article = GetArticle(ANumero, gaNil);
  return Article ? Article->FContenu.NumeroFamille : 0;
}

QV_FABRIQUE_TABLE_VLT(TXiSousFamille)

}  // namespace qv
