#include "school/stored/lists/NetTableDor_ModaliteGEP.h"

#include "school/tables/lists/TableDor_ModaliteGEP.h"

namespace qv {

void TNetModaliteGEP::ConvertirNetEnXi(const TypeNetModaliteGEP& ANet, TypeModaliteGEP& AXi, TRef<IErreur>& AErreur,
                                       Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

void TNetModaliteGEP::ConvertirXiEnNet(const TypeModaliteGEP& AXi, TypeNetModaliteGEP& ANet, TRef<IErreur>& AErreur,
                                       Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
}

void TNetModaliteGEPDorAvant2000::ConvertirNetEnXi(const TypeNetModaliteGEPDorAvant2000& ANet, TypeModaliteGEP& AXi,
                                                   TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(MODALITEGEP, &TInstanciateurModaliteGEP::Instancier)

}  // namespace qv
