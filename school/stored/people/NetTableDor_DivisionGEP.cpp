#include "school/stored/people/NetTableDor_DivisionGEP.h"

#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"

namespace qv {

namespace {

// Every field but the establishment, which the caller resolves; the contract may be 0.
template <class TNet, class TTable>
void ConvertirDivisionGEP(const TTable& ATable, const TNet& ANet, TypeDivisionGEP& AXi, TRef<IErreur>& AErreur) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  AXi.NumeroContrat = ATable.template IdentVersNumero<TXiContrat>(ANet.IdentContrat, false, AErreur, u"IdentContrat", ANet.Ident);
}

}  // namespace

void TNetDivisionGEP::ConvertirNetEnXi(const TypeNetDivisionGEP& ANet, TypeDivisionGEP& AXi, TRef<IErreur>& AErreur, Integer) {
  ConvertirDivisionGEP(*this, ANet, AXi, AErreur);
  AXi.NumeroEtablissementBase = IdentVersNumero<TXiEtablissementBase>(ANet.IdentEtablissementBase, true, AErreur,
                                                                      u"IdentEtablissementBase", ANet.Ident);
}

void TNetDivisionGEP::ConvertirXiEnNet(const TypeDivisionGEP& AXi, TypeNetDivisionGEP& ANet, TRef<IErreur>& AErreur, Cardinal,
                                       Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.IdentEtablissementBase = NumeroVersIdent<TXiEtablissementBase>(AXi.NumeroEtablissementBase, true, AErreur);
  ANet.IdentContrat = NumeroVersIdent<TXiContrat>(AXi.NumeroContrat, true, AErreur);
}

void TNetDivisionGEPDorAvant2000::ConvertirNetEnXi(const TypeNetDivisionGEPDorAvant2000& ANet, TypeDivisionGEP& AXi,
                                                   TRef<IErreur>& AErreur, Integer) {
  ConvertirDivisionGEP(*this, ANet, AXi, AErreur);
  AXi.NumeroEtablissementBase = IdentVersNumero<TXiEtablissementBase>(ANet.IdentEtablissementBase, true, AErreur,
                                                                      u"IdentEtablissementBase", ANet.Ident);
}

void TNetDivisionGEPKRTAvant1600::ConvertirNetEnXi(const TypeNetDivisionGEPKRTAvant1600& ANet, TypeDivisionGEP& AXi,
                                                   TRef<IErreur>& AErreur, Integer) {
  ConvertirDivisionGEP(*this, ANet, AXi, AErreur);
  const Cardinal Ident = IdentEtablissementBaseKRTAvant1600(GetConvertisseurs(), ANet.IdentEtablissement);
  AXi.NumeroEtablissementBase =
      IdentVersNumero<TXiEtablissementBase>(Ident, true, AErreur, u"IdentEtablissement", ANet.Ident);
}

QV_INSTANCIATEUR_NET_DOR(DIVISIONGEP, &TInstanciateurDivisionGEP::Instancier)

}  // namespace qv
