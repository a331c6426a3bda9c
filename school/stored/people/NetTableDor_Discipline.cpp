#include "school/stored/people/NetTableDor_Discipline.h"

namespace qv {

namespace {

template <class TNet>
void ConvertirDisciplineVlt(const TNetXiDor&, const TNet& ANet, TypeDiscipline& AXi, TRef<IErreur>&, Integer) {
  AXi.Ident = ANet.Ident;
  ChampNetEnXi(ANet.Code, AXi.Nom);
  ChampNetEnXi(ANet.Libelle, AXi.Libelle);
  AXi.NumeroDisciplineGEP = 0;
}

}  // namespace

QV_CONVERSIONS_Discipline

QV_INSTANCIATEUR_NET_DOR(DISCIPLINE, &TInstanciateurDiscipline::Instancier)

}  // namespace qv
