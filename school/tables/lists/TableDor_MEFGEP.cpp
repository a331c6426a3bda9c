/*
 * Both lookups go through indexes of the base class: one finds a single article by its pair of
 * codes, the other lists the articles sharing a statistics number.
 */
#include "school/tables/lists/TableDor_MEFGEP.h"

#include "school/tables/lists/TableDor_MEFStat4GEP.h"

#include "school/tables/parameters/OutilsTablesVlt.h"

namespace qv {

Cardinal TXiMEFGEP::ChercherParCodes(const String& ACode, const String& ACode2) const {
  return qv::ChercherParCodes(*this, FIndexCodes, ACode, ACode2);
}

TCardinalDynArray TXiMEFGEP::NumerosMEFGEPDeMEFStat4(Cardinal ANumeroMEFStat4) const {
  return ListeNumerosDeChamp(FIndexMEFStat4, &TypeMEFGEP::NumeroMEFStat4, ANumeroMEFStat4);
}

}  // namespace qv
