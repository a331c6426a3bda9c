// The table of the users of the users base: a unique ciphered login (compared deciphered,
// without case), a unique name, the built-in supervisor ("SPR") and guest ("INV"), and the set
// of protected numbers (built-in articles that may be neither changed nor deleted).
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "tables/Xi.h"
#include "users/OutilsTablesUTI.h"
#include "users/TableUTI_Utilisateur.schema.h"
#include "users/Types_BaseUtilisateurs.h"

namespace qv {

class TXiDozeZod;

class TXiUtilisateur : public TXiAvecArticlesProteges<TXiUtilisateur_Base> {
  QV_CLASSE(TXiUtilisateur)
 public:
  explicit TXiUtilisateur(TXiDozeZod* ATableDozeZod = nullptr)
      : TXiAvecArticlesProteges<TXiUtilisateur_Base>(ATableDozeZod) {}

  // Zeroed, then GU_Standard, the empty login and the empty password ciphered, MDPModifiable
  // false, AdminPotentiel true, Synchronise true.
  void InitialiserContenu(TypeUtilisateur& AEnregistrement) override;
  // The same defaults, the login and password empty under the process's prepared seed.
  void InitialiserContenuLu(TypeUtilisateur& AEnregistrement) override;
  // Also the supervisor's and guest's numbers and the protected set.
  void Vider() override;

  // The state saved by a transaction level: the numbers of the supervisor and of the guest and
  // the protected set go back with a rollback.
  std::unique_ptr<TEtatXi> NouvelEtat() const override;
  void SauverEtat(TEtatXi& AEtat) const override;
  void CopierEtat(const TEtatXi& ASource) override;

  // Lookups; 0 when none.
  Cardinal ChercherParLogin(const TypeLoginCrypte& ALogin) const;
  // The text ciphered as a login is (trimmed, upper-cased), then ChercherParLogin.
  Cardinal ChercherParLoginEnClair(StringView ALogin) const;
  Cardinal ChercherParNom(StringView ANom) const;
  // The supervisor exists and his password is not empty.
  bool SuperviseurAMotDePasse() const;

  // Adds the number to the protected set; true when it was not there.
  bool AjouterArticleProtege(Cardinal ANumero);

  Cardinal NumeroSuperviseur() const noexcept { return FNumeroSuperviseur; }
  void SetNumeroSuperviseur(Cardinal ANumero);
  Cardinal NumeroInvite() const noexcept { return FNumeroInvite; }
  void SetNumeroInvite(Cardinal ANumero);
  // ANumero is the supervisor's (0 is nobody).
  bool EstSuperviseur(Cardinal ANumero) const noexcept { return ANumero != 0 && ANumero == FNumeroSuperviseur; }
  bool EstInvite(Cardinal ANumero) const noexcept { return ANumero != 0 && ANumero == FNumeroInvite; }

  TXiDozeZod* TableDozeZod() const noexcept { return FTableDozeZod; }

  // The merge of a users base into another (users/BaseXiUtilisateurs.h).
  void FusionnerDepuis(const TXiUtilisateur& ASource);

 private:
  struct TEtatPropre {
    Cardinal FNumeroSuperviseur = 0;
    Cardinal FNumeroInvite = 0;
    TypeEnsembleCardinal FArticlesProteges;
  };
  using TEtat = detail_uti::TEtatTableUTI<TEtatPropre>;

  Cardinal FNumeroSuperviseur = 0;
  Cardinal FNumeroInvite = 0;
};

}  // namespace qv
