// The table of the server profiles: a unique name, a unique listening port, and the profile
// that this server runs.
#pragma once

#include "core/base/Types.h"
#include "tables/Xi.h"
#include "users/OutilsTablesUTI.h"
#include "users/TableUTI_ProfilServeur.schema.h"
#include "users/Types_BaseUtilisateurs.h"

namespace qv {

class TXiProfilServeur : public TXiProfilServeur_Base {
  QV_CLASSE(TXiProfilServeur)
 public:
  TXiProfilServeur() = default;

  // Also the current profile's number.
  void Vider() override;

  // A rollback gives the current profile's number back only in a single-profile server.
  std::unique_ptr<TEtatXi> NouvelEtat() const override;
  void SauverEtat(TEtatXi& AEtat) const override;
  void CopierEtat(const TEtatXi& ASource) override;

  // The profile this server runs (0: none).
  Cardinal GetNumeroProfilCourant() const noexcept { return FNumeroProfilCourant; }
  void SetNumeroProfilCourant(Cardinal ANumero);
  // The server runs one profile only (false at construction).
  bool MonoProfil() const noexcept { return FMonoProfil; }
  void SetMonoProfil(bool AMonoProfil) noexcept { FMonoProfil = AMonoProfil; }

  // The merge of a users base into another (users/BaseXiUtilisateurs.h).
  void FusionnerDepuis(const TXiProfilServeur& ASource);

 private:
  struct TEtatPropre {
    Cardinal FNumeroProfilCourant = 0;
  };
  using TEtat = detail_uti::TEtatTableUTI<TEtatPropre>;

  Cardinal FNumeroProfilCourant = 0;
  bool FMonoProfil = false;
};

}  // namespace qv
