#include "school/tables/timetable/TableDor_SalleGEP.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiSalleGEP, TXiSalleGEP_Base)

Cardinal TXiSalleGEP::ChercherParNom(StringView ANom) const {
  return NumeroDeChamp(FIndexNom, &TypeSalleGEP::Nom, String(ANom));
}

QV_FABRIQUE_TABLE_VLT(TXiSalleGEP)

}  // namespace qv
