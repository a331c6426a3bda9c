#include "school/tables/core/TableDor_Modalite.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "school/tables/core/TableDor_ModaliteGEP.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiModalite_Base, TXiClientServeur<TypeModalite>)
QV_DEFINIR_CLASSE(TXiModalite, TXiModalite_Base)

TXiModalite_Base::TXiModalite_Base(TXiModaliteGEP* AModalitesGEP) : FModalitesGEP(AModalitesGEP) {
  FIndexCode = CreerIndex(true, {u"Code"});
  FIndexModaliteGEP = CreerIndex(false, {u"NumeroModaliteGEP"});
  CreerIndexOrigine();
}

void TXiModalite_Base::DeclarerReferences() { DeclarerReferencement(u"NumeroModaliteGEP", FModalitesGEP, true); }

QV_FABRIQUE_TABLE_VLT(TXiModalite)

}  // namespace qv
