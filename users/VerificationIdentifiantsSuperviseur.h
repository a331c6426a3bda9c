// The check of the supervisor's credentials for the administration console: a salted
// PBKDF2-HMAC-SHA256 digest of the supervisor's exact "login:password" in Windows-1252, made
// again whenever his record of the users base differs from the one it was made from (a base
// loaded, his login or password changed), compared in constant time. Neither the credentials
// nor their text are kept. Each new digest has a new version number, by which the console knows
// that the credentials it saw accepted may no longer be.
#pragma once

#include <array>

#include "app/I_VerificationIdentifiantsSuperviseur.h"
#include "core/objets/ObjetInterfacable.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

class TVerificationIdentifiantsSuperviseur : public TObjetInterfacable,
                                             public virtual IVerificationIdentifiantsSuperviseur {
  QV_INTERFACES(TObjetInterfacable, IVerificationIdentifiantsSuperviseur)
 public:
  static constexpr Cardinal CIterations = 20000;

  explicit TVerificationIdentifiantsSuperviseur(bool ALiberationAutomatique = true)
      : TObjetInterfacable(ALiberationAutomatique) {}
  // The supervisor of the current users base (GetTableUtilisateurs).
  bool IdentifiantsSuperviseurValides(std::string_view ALoginMotDePasse) override;
  // Counts the digests made: one more each time the supervisor's record is found to differ from
  // the one the last was made from.
  uint64_t VersionIdentifiantsSuperviseur() override;

  // The digest's derivation, for the tests.
  static std::array<Byte, 32> Deriver(std::string_view ATexte, const std::array<Byte, 16>& ASel);

 private:
  // False when there is no supervisor to compare with.
  bool Actualiser();

  bool FAvecEmpreinte = false;
  uint64_t FVersion = 0;
  decltype(TypeUtilisateur::LoginUtilisateur) FLogin{};
  decltype(TypeUtilisateur::MotDePasse) FMotDePasse{};
  std::array<Byte, 16> FSel{};
  std::array<Byte, 32> FEmpreinte{};
};

}  // namespace qv
