#include "school/stored/life/NetTableDor_DossierMedical.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/TableDor_DossierMedical.h"

namespace qv {

namespace {

template <class TNet>
void ConvertirDossierAncien(TNetXiDor& ATable, const TNet& N, const String& ANomMedecin, const String& ATelephone,
                            TypeDossierMedical& X) {
  X.Ident = N.Ident;
  X.NomMedecin = ANomMedecin;
  X.TelephoneMedecin = ATelephone;
  X.HospitatlisationAutorise = N.HospitatlisationAutorise;
  X.Commentaire = LireChaineTexteVltAvant1200(ATable, N.IdentCommentaire);
  X.CommentaireParent = LireChaineTexteVltAvant1200(ATable, N.IdentCommentaireParent);
}

}  // namespace

void TNetDossierMedicalVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetDossierMedicalVLTAvant12_0_0& N,
                                                        TypeDossierMedical& X, TRef<IErreur>&, Integer) {
  ConvertirDossierAncien(*this, N, TexteCourtBorne(N.NomMedecin), TexteCourtBorne(N.NoTelephoneMedecin), X);
}

void TNetDossierMedicalVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetDossierMedicalVLTAvant11_0_0& N,
                                                        TypeDossierMedical& X, TRef<IErreur>&, Integer) {
  ConvertirDossierAncien(*this, N, N.NomMedecin.TexteBorne(), N.NoTelephoneMedecin.TexteBorne(), X);
}

QV_INSTANCIATEUR_NET_DOR(DOSSIERMEDICAL, &TInstanciateurDossierMedical::Instancier)

}  // namespace qv
