#include "school/tables/assessment/TableDor_PassageInfirmerie.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiPassageInfirmerie, TXiPassageInfirmerie_Base)

TXiPassageInfirmerie::TXiPassageInfirmerie(TTableVlt<TXiActeMedical>* AActesMedicaux, TXiEleve* AEleves,
                                           TTableVlt<TXiSymptomeMedical>* ASymptomesMedicaux)
    : TXiPassageInfirmerie_Base(AEleves), FActesMedicaux(AActesMedicaux), FSymptomesMedicaux(ASymptomesMedicaux) {}

void TXiPassageInfirmerie::DeclarerReferences() {
  TXiPassageInfirmerie_Base::DeclarerReferences();
  DeclarerReferencement(u"NumeroActeMedical", FActesMedicaux, true);
  DeclarerReferencement(u"NumeroSymptomeMedical", FSymptomesMedicaux, true);
}

QV_FABRIQUE_TABLE_VLT(TXiPassageInfirmerie)

}  // namespace qv
