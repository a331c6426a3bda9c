#include "users/TableUTI_Utilisateur.h"

#include "users/OutilsTablesUTI.h"
#include "common/TableCP_DozeZod.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiUtilisateur, TXiUtilisateur_Base)

void TXiUtilisateur::InitialiserContenu(TypeUtilisateur& AEnregistrement) {
  InitialiserContenuLu(AEnregistrement);
  AEnregistrement.LoginUtilisateur.SetValeur(u"");
  AEnregistrement.MotDePasse.SetValeurMajuscules(u"");
}

void TXiUtilisateur::InitialiserContenuLu(TypeUtilisateur& AEnregistrement) {
  TXiClientServeur<TypeUtilisateur>::InitialiserContenu(AEnregistrement);
  AEnregistrement.GenreUtilisateur = GU_Standard;
  AEnregistrement.LoginUtilisateur.SetVidePrepare();
  AEnregistrement.MotDePasse.SetVidePrepare();
  AEnregistrement.MDPModifiable = false;
  AEnregistrement.AdminPotentiel = true;
  AEnregistrement.Synchronise = true;
}

void TXiUtilisateur::Vider() {
  TXiClientServeur<TypeUtilisateur>::Vider();
  FNumeroSuperviseur = 0;
  FNumeroInvite = 0;
  FArticlesProteges.Vider();
}

std::unique_ptr<TEtatXi> TXiUtilisateur::NouvelEtat() const { return TEtat::Nouveau(*this); }

void TXiUtilisateur::SauverEtat(TEtatXi& AEtat) const {
  TEtat::Sauver(*this, AEtat, {FNumeroSuperviseur, FNumeroInvite, FArticlesProteges});
}

void TXiUtilisateur::CopierEtat(const TEtatXi& ASource) {
  const TEtatPropre& L = TEtat::Copier(*this, ASource);
  FNumeroSuperviseur = L.FNumeroSuperviseur;
  FNumeroInvite = L.FNumeroInvite;
  FArticlesProteges = L.FArticlesProteges;
}

Cardinal TXiUtilisateur::ChercherParLogin(const TypeLoginCrypte& ALogin) const {
  TypeUtilisateur LCle;
  LCle.LoginUtilisateur = ALogin;
  return FIndexLogin->NumeroDeCle(LCle);
}

Cardinal TXiUtilisateur::ChercherParLoginEnClair(StringView ALogin) const {
  TypeLoginCrypte LLogin;
  LLogin.SetValeur(ALogin);
  return ChercherParLogin(LLogin);
}

Cardinal TXiUtilisateur::ChercherParNom(StringView ANom) const {
  TypeUtilisateur LCle;
  LCle.NomUtilisateur = String(ANom);
  return FIndexNom->NumeroDeCle(LCle);
}

bool TXiUtilisateur::SuperviseurAMotDePasse() const {
  const TArticle<TypeUtilisateur>* LArticle = GetArticle(FNumeroSuperviseur, gaNil);
  return LArticle && LArticle->FContenu.MotDePasse.Longueur() > 0;
}

bool TXiUtilisateur::AjouterArticleProtege(Cardinal ANumero) {
  if (FArticlesProteges.Contient(ANumero)) return false;
  OuvrirNiveauEnAttente();
  return FArticlesProteges.Ajouter(ANumero);
}

void TXiUtilisateur::SetNumeroSuperviseur(Cardinal ANumero) {
  detail_uti::ChangerEtat(*this, FNumeroSuperviseur, ANumero);
}
void TXiUtilisateur::SetNumeroInvite(Cardinal ANumero) { detail_uti::ChangerEtat(*this, FNumeroInvite, ANumero); }

void TXiUtilisateur::FusionnerDepuis(const TXiUtilisateur& ASource) {
  detail_uti::Fusionner(*this, ASource, [&](TypeUtilisateur& L) {
    L.NumeroDozeZod = detail_uti::TraduireReference(ASource.FTableDozeZod, FTableDozeZod, L.NumeroDozeZod);
  });
}

}  // namespace qv
