#include "school/stored/people/NetTableDor_DisciplineGEP.h"

namespace qv {

void TNetDisciplineGEPKRTAvant1600::ConvertirNetEnXi(const TypeNetDisciplineGEPKRTAvant1600& ANet, TypeDisciplineGEP& AXi,
                                                     TRef<IErreur>&, Integer) {
  AXi.Ident = ANet.Ident;
  ChampNetEnXi(ANet.Nom, AXi.Nom);
  ChampNetEnXi(ANet.Libelle, AXi.Libelle);
}

QV_INSTANCIATEUR_NET_DOR(DISCIPLINEGEP, &TInstanciateurDisciplineGEP::Instancier)

}  // namespace qv
