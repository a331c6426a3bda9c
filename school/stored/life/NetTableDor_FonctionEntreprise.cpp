#include "school/stored/life/NetTableDor_FonctionEntreprise.h"

#include "school/tables/life/TableDor_FonctionEntreprise.h"

namespace qv {

void TNetFonctionEntrepriseDorAvant20_0_0::ConvertirNetEnXi(const TypeNetFonctionEntrepriseDorAvant20_0_0& ANet,
                                                            TypeFonctionEntreprise& AXi, TRef<IErreur>& AErreur,
                                                            Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(FONCTIONENTREPRISE, &TInstanciateurFonctionEntreprise::Instancier)

}  // namespace qv
