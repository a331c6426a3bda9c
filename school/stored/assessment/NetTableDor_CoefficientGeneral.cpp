/*
 * Converts general coefficients between their stored and in-memory records and registers their
 * table. Both directions copy the fields by name first and translate the class last, because the
 * simulation number decides whether the class must be present.
 */
#include "school/stored/assessment/NetTableDor_CoefficientGeneral.h"

#include "school/tables/teaching/TableDor_Classe.h"

namespace qv {

namespace {

// Every layout: every field by name, then the class, required when the translated simulation is none.
template <class TLayout, class TNet>
void ConvertirCoefficientGeneral(TLayout& T, const TNet& N, TypeCoefficientGeneral& X, TRef<IErreur>& E,
                                       Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(T, N, X, E);
  // Needs the copy above, which fills NumeroSimulation: with simulation 0 a missing class is
  // reported in E, with simulation 3 it is accepted.
  X.NumeroClasse =
      T.template IdentVersNumero<TXiClasse>(N.IdentClasse, X.NumeroSimulation == 0, E, u"IdentClasse", N.Ident);
}

}  // namespace

QV_CONVERSIONS_CoefficientGeneral

void TNetCoefficientGeneral::ConvertirNetEnXi(const TypeNetCoefficientGeneral& ANet, TypeCoefficientGeneral& AXi,
                                              TRef<IErreur>& AErreur, Integer AFlag) {
  ConvertirCoefficientGeneral(*this, ANet, AXi, AErreur, AFlag);
}

void TNetCoefficientGeneral::ConvertirXiEnNet(const TypeCoefficientGeneral& AXi, TypeNetCoefficientGeneral& ANet,
                                              TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  // Applies the same rule as reading, but takes the simulation from the source record, which is
  // already complete.
  ANet.IdentClasse = NumeroVersIdent<TXiClasse>(AXi.NumeroClasse, AXi.NumeroSimulation == 0, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(COEFFICIENTGENERAL, &TInstanciateurCoefficientGeneral::Instancier)

}  // namespace qv
