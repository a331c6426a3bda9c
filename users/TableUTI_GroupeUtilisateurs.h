// The table of the user groups: a unique name, a kind of authorisation, the functional rights,
// the built-in group "Administration" and the set of protected numbers.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "tables/Xi.h"
#include "users/OutilsTablesUTI.h"
#include "users/TableUTI_GroupeUtilisateurs.schema.h"
#include "users/Types_BaseUtilisateurs.h"

namespace qv {

class TXiDozeZod;

class TXiGroupeUtilisateurs : public TXiAvecArticlesProteges<TXiGroupeUtilisateurs_Base> {
  QV_CLASSE(TXiGroupeUtilisateurs)
 public:
  explicit TXiGroupeUtilisateurs(TXiDozeZod* ATableDozeZod = nullptr)
      : TXiAvecArticlesProteges<TXiGroupeUtilisateurs_Base>(ATableDozeZod) {}

  // Also the administration group's number; the protected set is kept.
  void Vider() override;

  // The administration group's number goes back with a rollback; the protected set does not.
  std::unique_ptr<TEtatXi> NouvelEtat() const override;
  void SauverEtat(TEtatXi& AEtat) const override;
  void CopierEtat(const TEtatXi& ASource) override;

  // 0 when none.
  Cardinal ChercherParNom(StringView ANom) const;
  // The group, which must exist (else EExceptionArticleInexistant), has Autorisations GA_Admin.
  bool EstGroupeAdmin(Cardinal ANumero) const;

  // Adds the number to the protected set; true when it was not there.
  bool AjouterArticleProtege(Cardinal ANumero);

  Cardinal NumeroGroupeAdministration() const noexcept { return FNumeroGroupeAdministration; }
  void SetNumeroGroupeAdministration(Cardinal ANumero);

  TXiDozeZod* TableDozeZod() const noexcept { return FTableDozeZod; }

  // The merge of a users base into another (users/BaseXiUtilisateurs.h).
  void FusionnerDepuis(const TXiGroupeUtilisateurs& ASource);

 private:
  struct TEtatPropre {
    Cardinal FNumeroGroupeAdministration = 0;
  };
  using TEtat = detail_uti::TEtatTableUTI<TEtatPropre>;

  Cardinal FNumeroGroupeAdministration = 0;
};

}  // namespace qv
