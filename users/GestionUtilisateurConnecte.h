// The connected user: the identity under which the main thread's code works. The server sets it
// for each order received on TCP (saved before, restored after, also when the order raised) and
// when the local administrator logs in; the services read it to know who calls them. One
// identity for the whole process, published as the extension IGestionUtilisateurConnecte.
//
// An identity is a status, a kind (0 a user of the users base; 1 a teacher and 2 a staff member,
// who log in through the guest user and are known by their own identifier, IdentEtendu), the
// users-base user's identifier and that user's ciphered login.
#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/Type_LoginCrypte.h"
#include "core/systeme/Type_MotDePasseCrypte.h"
#include "services/DefinitionProtocole.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/Types_BaseUtilisateurs.h"

namespace qv {

// The kinds of identity.
inline constexpr Byte CGenreIdentiteUtilisateurBase = 0;
inline constexpr Byte CGenreIdentiteProfesseur = 1;
inline constexpr Byte CGenreIdentitePersonnel = 2;

struct IGestionUtilisateurConnecte : virtual IInterface {
  static constexpr TGUID IID = GUID("{67DCD5DF-C569-45F7-A1B5-102C96758BC6}");
  virtual Byte GenreUtilisateur() = 0;
  virtual TypeLoginCrypte Login() = 0;
  virtual Cardinal IdentUtilisateur() = 0;
  // The users-table number of IdentUtilisateur; 0 when unknown.
  virtual Cardinal NumeroUtilisateur() = 0;
  virtual Cardinal IdentEtendu() = 0;
  // IdentEtendu for a teacher or a staff member, else IdentUtilisateur.
  virtual Cardinal IdentEffectif() = 0;
  virtual TypeStatutConnection Statut() = 0;
  virtual void GetIdentite(TypeStatutConnection& AStatut, Byte& AGenreUtilisateur, Cardinal& AIdentEtendu,
                           Cardinal& AIdentUtilisateur) = 0;
  // Sets the four fields; the login becomes that of the user of AIdentUtilisateur, empty when
  // the users table does not hold him.
  virtual void SetIdentite(TypeStatutConnection AStatut, Byte AGenreUtilisateur, Cardinal AIdentEtendu,
                           Cardinal AIdentUtilisateur) = 0;
  // AutoriseModif as the supervisor (identifier 0 and empty login when the table has none).
  virtual void SetSuperviseur() = 0;
  // NonAutorise, nobody.
  virtual void Reinitialiser() = 0;
  // The identity is a users-base user (kind 0) whom the users table holds with the kind
  // GU_SuperUtilisateur. A teacher's or staff member's identity never is, whoever the user
  // he logged in through.
  virtual bool EstSuperUtilisateur() = 0;
  virtual bool EstProfilActif(Cardinal ANumeroProfil) = 0;
  // Finds the user of ALogin and compares the deciphered passwords exactly (case included):
  // LoginOk and True with his number; LoginInconnu (number 0) or MotDePasseIncorrect (his
  // number) and False.
  virtual bool VerifierLoginMotDePasse(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                       TypeResultatReponseLogin& AResultat, Cardinal& ANumeroUtilisateur) = 0;
};

// Self-destroying; starts reset. The users base is reached through its store at each question,
// so that a base replaced or reloaded is the one read.
class TGestionUtilisateurConnecte : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte {
  QV_CLASSE(TGestionUtilisateurConnecte)
  QV_INTERFACES(TObjetInterfacable, IGestionUtilisateurConnecte)
 public:
  TGestionUtilisateurConnecte(bool ALiberationAutomatique, TRef<IGestionBaseUtilisateurs> AGestionBase);

  Byte GenreUtilisateur() override { return FGenreUtilisateur; }
  TypeLoginCrypte Login() override;
  Cardinal IdentUtilisateur() override { return FIdentUtilisateur; }
  Cardinal NumeroUtilisateur() override;
  Cardinal IdentEtendu() override { return FIdentEtendu; }
  Cardinal IdentEffectif() override;
  TypeStatutConnection Statut() override { return FStatut; }
  void GetIdentite(TypeStatutConnection& AStatut, Byte& AGenreUtilisateur, Cardinal& AIdentEtendu,
                   Cardinal& AIdentUtilisateur) override;
  void SetIdentite(TypeStatutConnection AStatut, Byte AGenreUtilisateur, Cardinal AIdentEtendu,
                   Cardinal AIdentUtilisateur) override;
  void SetSuperviseur() override;
  void Reinitialiser() override;
  bool EstSuperUtilisateur() override;
  bool EstProfilActif(Cardinal) override { return true; }
  bool VerifierLoginMotDePasse(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                               TypeResultatReponseLogin& AResultat, Cardinal& ANumeroUtilisateur) override;

 private:
  // The users table; none without a base.
  TXiUtilisateur* TableUtilisateurs() const;
  // The user of that number (0: nobody); false without a table or such a user.
  bool LireUtilisateur(Cardinal ANumero, TypeUtilisateur& AUtilisateur) const;

  TRef<IGestionBaseUtilisateurs> FGestionBase;
  Byte FGenreUtilisateur = 0;
  Cardinal FIdentUtilisateur = 0;
  TypeLoginCrypte FLogin;
  // No user's login: the empty one, ciphered when first asked for (an order's identity is set
  // and reset around each order, and its login is seldom asked).
  bool FLoginVide = true;
  Cardinal FIdentEtendu = 0;
  TypeStatutConnection FStatut = NonAutorise;
};

// The published manager; none when there is none.
TRef<IGestionUtilisateurConnecte> GetGestionUtilisateurConnecte();

}  // namespace qv
