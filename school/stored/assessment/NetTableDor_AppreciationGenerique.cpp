#include "school/stored/assessment/NetTableDor_AppreciationGenerique.h"

#include "school/stored/core/ChampsStockesDor.h"

namespace qv {

void TNetAppreciationGeneriqueVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetAppreciationGeneriqueVLTAvant11_0_0& ANet,
                                                              TypeAppreciationGenerique& AXi, TRef<IErreur>& AErreur,
                                                              Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

void TNetAppreciationGeneriqueVLTAvant11_0_0::ApresLectureArticle(const void* ANet, Cardinal ANumero,
                                                                 TRef<IErreur>& AErreur, const void* AXi) {
  TNetXiDorLecture::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  if (ANet)
    MemoriserSuppressionClient(
        *this, static_cast<const TypeNetAppreciationGeneriqueVLTAvant11_0_0*>(ANet)->SuppressionClient, ANumero);
}

QV_INSTANCIATEUR_NET_DOR(APPRECIATIONGENERIQUE, &TInstanciateurAppreciationGenerique::Instancier)

}  // namespace qv
