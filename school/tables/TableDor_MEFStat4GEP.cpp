/*
 * Defines the MEFStat4GEP table, which keeps codes unique and finds an article's number from its
 * code.
 */
#include "school/tables/TableDor_MEFStat4GEP.h"

#include "school/tables/OutilsTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiMEFStat4GEP, TXiClientServeur<TypeMEFStat4GEP>)

TXiMEFStat4GEP::TXiMEFStat4GEP() { FIndexCode = CreerIndex(true, {u"Code"}); }

// ANumero is overwritten even on failure: an unknown code leaves it at 0 and returns false.
bool TXiMEFStat4GEP::ChercherParCode(const String& ACode, Cardinal& ANumero) const {
  ANumero = ChercherParCle(*this, FIndexCode, [&](TypeMEFStat4GEP& L) { L.Code = ACode; });
  return ANumero != 0;
}

}  // namespace qv
