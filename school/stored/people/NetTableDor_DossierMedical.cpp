#include "school/stored/people/NetTableDor_DossierMedical.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/people/TableDor_DossierMedical.h"

namespace qv {

namespace {

template <class TNet>
void ConvertirDossierAncien(TNetXiDor& ATable, const TNet& N, TypeDossierMedical& X, TRef<IErreur>& E) {
  CopierChampsNetEnXi(ATable, N, X, E);
  ChampNetEnXi(N.NoTelephoneMedecin, X.TelephoneMedecin);
  X.Commentaire = LireChaineTexteVltAvant1200(ATable, N.IdentCommentaire);
  X.CommentaireParent = LireChaineTexteVltAvant1200(ATable, N.IdentCommentaireParent);
}

}  // namespace

void TNetDossierMedicalVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetDossierMedicalVLTAvant12_0_0& N,
                                                        TypeDossierMedical& X, TRef<IErreur>& E, Integer) {
  ConvertirDossierAncien(*this, N, X, E);
}

void TNetDossierMedicalVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetDossierMedicalVLTAvant11_0_0& N,
                                                        TypeDossierMedical& X, TRef<IErreur>& E, Integer) {
  ConvertirDossierAncien(*this, N, X, E);
}

QV_INSTANCIATEUR_NET_DOR(DOSSIERMEDICAL, &TInstanciateurDossierMedical::Instancier)

}  // namespace qv
