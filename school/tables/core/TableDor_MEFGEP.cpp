#include "school/tables/core/TableDor_MEFGEP.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "school/tables/core/OutilsTablesVlt.h"
#include "school/tables/core/TableDor_MEFStat4GEP.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiMEFGEP_Base, TXiClientServeur<TypeMEFGEP>)
QV_DEFINIR_CLASSE(TXiMEFGEP, TXiMEFGEP_Base)

TXiMEFGEP_Base::TXiMEFGEP_Base(TXiMEFStat4GEP* AMEFStat4) : FMEFStat4(AMEFStat4) {
  FIndexCodes = CreerIndex(true, {u"Code", u"Code2"});
  FIndexMEFStat4 = CreerIndex(false, {u"NumeroMEFStat4"});
}

void TXiMEFGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeMEFGEP>::DeclarerReferences();
  DeclarerReferencement(u"NumeroMEFStat4", FMEFStat4, true);
}

Cardinal TXiMEFGEP_Base::ChercherParCodes(const String& ACode, const String& ACode2) const {
  return qv::ChercherParCodes(*this, FIndexCodes, ACode, ACode2);
}

TCardinalDynArray TXiMEFGEP_Base::NumerosMEFGEPDeMEFStat4(Cardinal ANumeroMEFStat4) const {
  return ListeNumerosDeChamp(FIndexMEFStat4, &TypeMEFGEP::NumeroMEFStat4, ANumeroMEFStat4);
}

QV_FABRIQUE_TABLE_VLT(TXiMEFGEP)

}  // namespace qv
