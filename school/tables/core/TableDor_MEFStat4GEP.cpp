#include "school/tables/core/TableDor_MEFStat4GEP.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiMEFStat4GEP, TXiMEFStat4GEP_Base)

bool TXiMEFStat4GEP::ChercherParCode(const String& ACode, Cardinal& ANumero) const {
  ANumero = NumeroDeChamp(FIndexCode, &TypeMEFStat4GEP::Code, ACode);
  return ANumero != 0;
}

QV_FABRIQUE_TABLE_VLT(TXiMEFStat4GEP)

}  // namespace qv
