#include "users/TableUTI_GroupeUtilisateurs.h"

#include "common/TableCP_DozeZod.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiGroupeUtilisateurs, TXiGroupeUtilisateurs_Base)

void TXiGroupeUtilisateurs::Vider() {
  TXiClientServeur<TypeGroupeUtilisateurs>::Vider();
  FNumeroGroupeAdministration = 0;
}

std::unique_ptr<TEtatXi> TXiGroupeUtilisateurs::NouvelEtat() const { return TEtat::Nouveau(*this); }

void TXiGroupeUtilisateurs::SauverEtat(TEtatXi& AEtat) const {
  TEtat::Sauver(*this, AEtat, {FNumeroGroupeAdministration});
}

void TXiGroupeUtilisateurs::CopierEtat(const TEtatXi& ASource) {
  FNumeroGroupeAdministration = TEtat::Copier(*this, ASource).FNumeroGroupeAdministration;
}

Cardinal TXiGroupeUtilisateurs::ChercherParNom(StringView ANom) const {
  TypeGroupeUtilisateurs LCle;
  LCle.Nom = String(ANom);
  return FIndexNom->NumeroDeCle(LCle);
}

bool TXiGroupeUtilisateurs::EstGroupeAdmin(Cardinal ANumero) const { return Lire(ANumero).Autorisations == GA_Admin; }

bool TXiGroupeUtilisateurs::AjouterArticleProtege(Cardinal ANumero) { return FArticlesProteges.Ajouter(ANumero); }

void TXiGroupeUtilisateurs::SetNumeroGroupeAdministration(Cardinal ANumero) {
  detail_uti::ChangerEtat(*this, FNumeroGroupeAdministration, ANumero);
}

void TXiGroupeUtilisateurs::FusionnerDepuis(const TXiGroupeUtilisateurs& ASource) {
  detail_uti::Fusionner(*this, ASource, [&](TypeGroupeUtilisateurs& L) {
    L.NumeroDozeZod = detail_uti::TraduireReference(ASource.FTableDozeZod, FTableDozeZod, L.NumeroDozeZod);
  });
}

}  // namespace qv
