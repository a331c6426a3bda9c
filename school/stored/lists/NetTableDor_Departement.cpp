/*
 * Registers the departments' layouts and, for those holding a number, derives the code: common
 * fields are copied first, then the number is read as text and normalised into Code.
 */
#include "school/stored/lists/NetTableDor_Departement.h"

#include "school/tables/lists/TableDor_Departement.h"

namespace qv {

namespace {

template <class TNet>
void ConvertirDepartementVlt(const TNetXiDor& ATable, const TNet& ANet, TypeDepartement& AXi, TRef<IErreur>& AErreur,
                             Integer) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  String Numero;
  ChampNetEnXi(ANet.Numero, Numero);
  AXi.Code = NormaliserCodeDepartement(Numero);
}

}  // namespace

QV_CONVERSIONS_Departement

QV_INSTANCIATEUR_NET_DOR(DEPARTEMENT, &TInstanciateurDepartement::Instancier)

}  // namespace qv
