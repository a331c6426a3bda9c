// The table of the assignments: the group of a user within a server profile, at most one per
// user and profile. It answers which group and which authorisation a user has in a profile.
#pragma once

#include "core/base/Types.h"
#include "tables/Xi.h"
#include "users/TableUTI_AffectationUtilisateur.schema.h"
#include "users/Types_BaseUtilisateurs.h"

namespace qv {

class TXiGroupeUtilisateurs;
class TXiProfilServeur;
class TXiUtilisateur;

class TXiAffectationUtilisateur : public TXiAffectationUtilisateur_Base {
  QV_CLASSE(TXiAffectationUtilisateur)
 public:
  explicit TXiAffectationUtilisateur(TXiGroupeUtilisateurs* ATableGroupes = nullptr,
                                     TXiUtilisateur* ATableUtilisateurs = nullptr,
                                     TXiProfilServeur* ATableProfils = nullptr)
      : TXiAffectationUtilisateur_Base(ATableGroupes, ATableUtilisateurs, ATableProfils) {}

  // Zeroed, then Synchronise true.
  void InitialiserContenu(TypeAffectationUtilisateur& AEnregistrement) override;

  // The numbers of the assignments, in index order.
  TCardinalDynArray AffectationsDeUtilisateur(Cardinal ANumeroUtilisateur) const;
  TCardinalDynArray AffectationsDeGroupe(Cardinal ANumeroGroupe) const;
  TCardinalDynArray AffectationsDeProfil(Cardinal ANumeroProfil) const;
  // The user's assignment in the profile, read into the record; 0 when none.
  Cardinal ChercherAffectation(Cardinal ANumeroProfil, Cardinal ANumeroUtilisateur,
                               TypeAffectationUtilisateur& AAffectation) const;

  // The group of the user in the profile: the administration group for the supervisor, whatever
  // his assignment; otherwise his assignment's group; 0 when he has none there.
  Cardinal NumeroGroupeDeUtilisateur(Cardinal ANumeroUtilisateur, Cardinal ANumeroProfil) const;
  // The same, the group read into the record when there is one.
  Cardinal GroupeDeUtilisateur(Cardinal ANumeroUtilisateur, Cardinal ANumeroProfil,
                               TypeGroupeUtilisateurs& AGroupe) const;
  // The Autorisations of that group; GA_Consult for a missing user, a missing group or no
  // assignment.
  TypeGenreAutorisation AutorisationDeUtilisateur(Cardinal ANumeroUtilisateur, Cardinal ANumeroProfil) const;
  // Never the guest; always the supervisor; otherwise an assignment in the profile to a group
  // of GA_Admin.
  bool EstAdministrateur(Cardinal ANumeroUtilisateur, Cardinal ANumeroProfil) const;

  // The merge of a users base into another (users/BaseXiUtilisateurs.h).
  void FusionnerDepuis(const TXiAffectationUtilisateur& ASource);
};

}  // namespace qv
