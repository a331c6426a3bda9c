#include "school/stored/people/NetTableDor_Departement.h"

#include "school/tables/core/TableDor_Departement.h"

namespace qv {

namespace {

template <class TNet>
void ConvertirDepartementVlt(const TNet& ANet, TypeDepartement& AXi) {
  AXi.Ident = ANet.Ident;
  String Numero;
  ChampNetEnXi(ANet.Numero, Numero);
  AXi.Code = NormaliserCodeDepartement(Numero);
  ChampNetEnXi(ANet.Libelle, AXi.Libelle);
}

}  // namespace

void TNetDepartementVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetDepartementVLTAvant11_0_0& ANet, TypeDepartement& AXi,
                                                     TRef<IErreur>&, Integer) {
  ConvertirDepartementVlt(ANet, AXi);
}

void TNetDepartementVLTAvantDorvan::ConvertirNetEnXi(const TypeNetDepartementVLTAvantDorvan& ANet, TypeDepartement& AXi,
                                                     TRef<IErreur>&, Integer) {
  ConvertirDepartementVlt(ANet, AXi);
}

QV_INSTANCIATEUR_NET_DOR(DEPARTEMENT, &TInstanciateurDepartement::Instancier)

}  // namespace qv
