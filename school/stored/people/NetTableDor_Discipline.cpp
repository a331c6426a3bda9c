#include "school/stored/people/NetTableDor_Discipline.h"

namespace qv {

namespace {

template <class TNet>
void ConvertirDisciplineVlt(const TNet& ANet, TypeDiscipline& AXi) {
  AXi.Ident = ANet.Ident;
  ChampNetEnXi(ANet.Code, AXi.Nom);
  ChampNetEnXi(ANet.Libelle, AXi.Libelle);
  AXi.NumeroDisciplineGEP = 0;
}

}  // namespace

void TNetDisciplineVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetDisciplineVLTAvant11_0_0& ANet, TypeDiscipline& AXi,
                                                    TRef<IErreur>&, Integer) {
  ConvertirDisciplineVlt(ANet, AXi);
}

void TNetDisciplineVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetDisciplineVLTAvant12_0_0& ANet, TypeDiscipline& AXi,
                                                    TRef<IErreur>&, Integer) {
  ConvertirDisciplineVlt(ANet, AXi);
}

QV_INSTANCIATEUR_NET_DOR(DISCIPLINE, &TInstanciateurDiscipline::Instancier)

}  // namespace qv
