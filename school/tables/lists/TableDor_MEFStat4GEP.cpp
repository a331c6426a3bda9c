/*
 * The 0 that NumeroDeChamp returns for an absent code becomes the false result.
 */
#include "school/tables/lists/TableDor_MEFStat4GEP.h"

namespace qv {

bool TXiMEFStat4GEP::ChercherParCode(const String& ACode, Cardinal& ANumero) const {
  ANumero = NumeroDeChamp(FIndexCode, &TypeMEFStat4GEP::Code, ACode);
  return ANumero != 0;
}

}  // namespace qv
