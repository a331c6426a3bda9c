/*
 * Registers the imported disciplines' layouts and converts one older layout by the shared field
 * copy alone, deriving nothing afterwards.
 */
#include "school/stored/lists/NetTableDor_DisciplineGEP.h"

namespace qv {

void TNetDisciplineGEPKRTAvant1600::ConvertirNetEnXi(const TypeNetDisciplineGEPKRTAvant1600& ANet, TypeDisciplineGEP& AXi,
                                                     TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(DISCIPLINEGEP, &TInstanciateurDisciplineGEP::Instancier)

}  // namespace qv
