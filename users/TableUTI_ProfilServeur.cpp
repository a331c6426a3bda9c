#include "users/TableUTI_ProfilServeur.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiProfilServeur, TXiProfilServeur_Base)

void TXiProfilServeur::Vider() {
  TXiClientServeur<TypeProfilServeur>::Vider();
  FNumeroProfilCourant = 0;
}

std::unique_ptr<TEtatXi> TXiProfilServeur::NouvelEtat() const { return TEtat::Nouveau(*this); }

void TXiProfilServeur::SauverEtat(TEtatXi& AEtat) const { TEtat::Sauver(*this, AEtat, {FNumeroProfilCourant}); }

void TXiProfilServeur::CopierEtat(const TEtatXi& ASource) {
  const TEtatPropre& L = TEtat::Copier(*this, ASource);
  if (FMonoProfil) FNumeroProfilCourant = L.FNumeroProfilCourant;
}

void TXiProfilServeur::SetNumeroProfilCourant(Cardinal ANumero) {
  detail_uti::ChangerEtat(*this, FNumeroProfilCourant, ANumero);
}

void TXiProfilServeur::FusionnerDepuis(const TXiProfilServeur& ASource) {
  detail_uti::Fusionner(*this, ASource, [](TypeProfilServeur&) {});
}

}  // namespace qv
