#include "school/stored/assessment/NetTableDor_RelationDevoirService.h"

#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_Service.h"

namespace qv {

void TNetRelationDevoirService::ConvertirNetEnXi(const TypeNetRelationDevoirService& ANet,
                                                 TypeRelationDevoirService& AXi, TRef<IErreur>& AErreur,
                                                 Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

void TNetRelationDevoirService::ConvertirXiEnNet(const TypeRelationDevoirService& AXi,
                                                 TypeNetRelationDevoirService& ANet, TRef<IErreur>& AErreur,
                                                 Cardinal, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
}

void TNetRelationDevoirServiceVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetRelationDevoirServiceVLTAvant11_0_0& ANet,
                                                               TypeRelationDevoirService& AXi, TRef<IErreur>& AErreur,
                                                               Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONDEVOIRSERVICE, &TInstanciateurRelationDevoirService::Instancier)

}  // namespace qv
