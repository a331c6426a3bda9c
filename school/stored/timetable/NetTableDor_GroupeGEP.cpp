#include "school/stored/timetable/NetTableDor_GroupeGEP.h"

#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"

namespace qv {

namespace {

template <class TNet>
void ConvertirGroupeAncien(TNetXiDor& T, const TNet& N, Cardinal AIdentEtablissementBase, TypeGroupeGEP& X,
                           TRef<IErreur>& E) {
  CopierChampsNetEnXi(T, N, X, E);
  X.NumeroEtablissementBase =
      T.IdentVersNumero<TXiEtablissementBase>(AIdentEtablissementBase, true, E, u"IdentEtablissementBase", X.Ident);
  X.NumeroContrat = T.IdentVersNumero<TXiContrat>(N.IdentContrat, true, E, u"IdentContrat", X.Ident);
}

}  // namespace

void TNetGroupeGEPDorAvant2000::ConvertirNetEnXi(const TypeNetGroupeGEPDorAvant2000& ANet, TypeGroupeGEP& AXi,
                                                 TRef<IErreur>& AErreur, Integer) {
  ConvertirGroupeAncien(*this, ANet, ANet.IdentEtablissementBase, AXi, AErreur);
}

void TNetGroupeGEPKRTAvant1600::ConvertirNetEnXi(const TypeNetGroupeGEPKRTAvant1600& ANet, TypeGroupeGEP& AXi,
                                                 TRef<IErreur>& AErreur, Integer) {
  const Cardinal Ident = IdentEtablissementBaseKRTAvant1600(GetConvertisseurs(), ANet.IdentEtablissement);
  ConvertirGroupeAncien(*this, ANet, Ident, AXi, AErreur);
}

TFabriqueNetXi TInstanciateurGroupeGEP::ChoisirLayoutGroupe(TypeProduitQuorvale AProduit, const TypeVersion& AVersion) {
  // The schema's choice gives the timetabling product's below 16 and everything from 16 to 20;
  // this product's bases from 12 to 16 hold the same 61-byte records.
  const TFabriqueNetXi Layout = ChoisirLayout(AProduit, AVersion, false);
  if (Layout == &FabriqueNetXi<TNetGroupeGEP> && VersionInferieure(AVersion, CreerVersion({20})))
    return &FabriqueNetXi<TNetGroupeGEPDorAvant2000>;
  return Layout;
}

TNetXi* TInstanciateurGroupeGEP::Instancier(TNetBaseDor* ANetBase) {
  const TypeProduitQuorvale Produit = ANetBase->GetProduitOrigine();
  return ANetBase->DeclarerTableNetMonoFichier(ChoisirLayoutGroupe(Produit, ANetBase->GetVersion()),
                                               TXiGroupeGEP::Classe(), Apparition(Produit), u"GROUPEGEP");
}

QV_INSTANCIATEUR_NET_DOR(GROUPEGEP, &TInstanciateurGroupeGEP::Instancier)

}  // namespace qv
