#include "school/stored/people/NetTableDor_EleveHistorique.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetEleveHistorique, TNetXiDor)

namespace {

void TransfererEleveHistorique(const TSensConversionNet& S, TypeNetEleveHistorique& N, TypeEleveHistorique& X) {
  S.Champ(N.Ident, X.Ident);
  S.Champ(N.Nom, X.Nom);
  S.Champ(N.Prenom, X.Prenom);
  S.Champ(N.DateDeNaissance, X.DateDeNaissance);
  S.Champ(N.NumeroNational, X.NumeroNational);
}

}  // namespace

void TNetEleveHistorique::ConvertirNetEnXi(const TypeNetEleveHistorique& ANet, TypeEleveHistorique& AXi,
                                           TRef<IErreur>& AErreur, Integer) {
  TransfererEleveHistorique({true, this, &AErreur}, const_cast<TypeNetEleveHistorique&>(ANet), AXi);
}

void TNetEleveHistorique::ConvertirXiEnNet(const TypeEleveHistorique& AXi, TypeNetEleveHistorique& ANet,
                                           TRef<IErreur>& AErreur, Cardinal, Integer) {
  TransfererEleveHistorique({false, this, &AErreur}, ANet, const_cast<TypeEleveHistorique&>(AXi));
}

TNetXi* TInstanciateurEleveHistorique::Instancier(TNetBaseDor* ANetBase) {
  std::vector<Byte> Apparition;
  switch (ANetBase->GetProduitOrigine()) {
    case PQV_DORVAN: Apparition = {20, 0, 0, 0}; break;
    case PQV_KRT: Apparition = {16, 0, 0, 0}; break;
    case PQV_VELTRAC: Apparition = {12, 0, 0, 0}; break;
    default: break;
  }
  return ANetBase->DeclarerTableNet(&FabriqueNetXi<TNetEleveHistorique>, TXiEleveHistorique::Classe(), Apparition, {},
                                    u"ELEVEHISTORIQUE");
}

QV_INSTANCIATEUR_NET_DOR(ELEVEHISTORIQUE, &TInstanciateurEleveHistorique::Instancier)

}  // namespace qv
