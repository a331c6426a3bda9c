/*
 * Keeps the identity under which the calls are served and answers questions about it from the
 * users table. Each change of identity ends in SetIdentite, which stores the four values and then
 * looks up the login that goes with them; SetSuperviseur and Reinitialiser only choose its
 * arguments. The record itself is not kept, so questions about the user's kind or table number
 * read the table again. Without a store, a base or a matching record the answers fall back to 0,
 * false or the empty login.
 */
#include "users/GestionUtilisateurConnecte.h"

#include "core/objets/DictionnaireExtensions.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

QV_DEFINIR_CLASSE(TGestionUtilisateurConnecte, TObjetInterfacable)

namespace {
// The empty login, ciphered (all-zero bytes are not a ciphered text).
TypeLoginCrypte LoginVideConnecte() {
  TypeLoginCrypte L;
  L.SetValeur(u"");
  return L;
}
}  // namespace

TGestionUtilisateurConnecte::TGestionUtilisateurConnecte(bool ALiberationAutomatique,
                                                         TRef<IGestionBaseUtilisateurs> AGestionBase)
    : TObjetInterfacable(ALiberationAutomatique), FGestionBase(std::move(AGestionBase)) {}

// FLogin must not be read directly while FLoginVide is set, since it then holds no ciphered text.
// The first call after such a change fills it, and later calls return the stored value.
TypeLoginCrypte TGestionUtilisateurConnecte::Login() {
  if (FLoginVide) {
    FLogin = LoginVideConnecte();
    FLoginVide = false;
  }
  return FLogin;
}

TXiUtilisateur* TGestionUtilisateurConnecte::TableUtilisateurs() const {
  TBaseXiUtilisateurs* Base = FGestionBase ? FGestionBase->GetBaseXi() : nullptr;
  return Base ? Base->TableUtilisateurs() : nullptr;
}

// Number 0 is refused before the table is read, so callers can pass the result of a search
// straight in without testing it.
bool TGestionUtilisateurConnecte::LireUtilisateur(Cardinal ANumero, TypeUtilisateur& AUtilisateur) const {
  const TXiUtilisateur* Table = TableUtilisateurs();
  return Table && ANumero != 0 && Table->LireArticle(ANumero, AUtilisateur);
}

Cardinal TGestionUtilisateurConnecte::NumeroUtilisateur() {
  const TXiUtilisateur* Table = TableUtilisateurs();
  return Table ? Table->NumeroDeIdent(FIdentUtilisateur) : 0;
}

// With kind 1, IdentEtendu 42 and IdentUtilisateur 7 the result is 42; with kind 0 it is 7.
Cardinal TGestionUtilisateurConnecte::IdentEffectif() {
  return FGenreUtilisateur != CGenreIdentiteUtilisateurBase ? FIdentEtendu : FIdentUtilisateur;
}

void TGestionUtilisateurConnecte::GetIdentite(TypeStatutConnection& AStatut, Byte& AGenreUtilisateur,
                                              Cardinal& AIdentEtendu, Cardinal& AIdentUtilisateur) {
  AStatut = FStatut;
  AGenreUtilisateur = FGenreUtilisateur;
  AIdentEtendu = FIdentEtendu;
  AIdentUtilisateur = FIdentUtilisateur;
}

// The fields are assigned before the lookup because NumeroUtilisateur reads FIdentUtilisateur. The
// login is the one found at this moment: a later change of it in the table shows only after the
// next call.
void TGestionUtilisateurConnecte::SetIdentite(TypeStatutConnection AStatut, Byte AGenreUtilisateur,
                                              Cardinal AIdentEtendu, Cardinal AIdentUtilisateur) {
  FStatut = AStatut;
  FGenreUtilisateur = AGenreUtilisateur;
  FIdentEtendu = AIdentEtendu;
  FIdentUtilisateur = AIdentUtilisateur;
  // The previous login is not kept; the empty one is ciphered only if asked for.
  FLogin = {};
  FLoginVide = true;
  TypeUtilisateur Utilisateur;
  if (LireUtilisateur(NumeroUtilisateur(), Utilisateur)) {
    FLogin = Utilisateur.LoginUtilisateur;
    FLoginVide = false;
  }
}

void TGestionUtilisateurConnecte::SetSuperviseur() {
  const TXiUtilisateur* Table = TableUtilisateurs();
  TypeUtilisateur Superviseur;
  // The table gives a number, while an identity holds an identifier, so the record is read to pass
  // from one to the other.
  const bool Trouve = Table && LireUtilisateur(Table->NumeroSuperviseur(), Superviseur);
  SetIdentite(AutoriseModif, CGenreIdentiteUtilisateurBase, 0, Trouve ? Superviseur.Ident : 0);
}

void TGestionUtilisateurConnecte::Reinitialiser() { SetIdentite(NonAutorise, CGenreIdentiteUtilisateurBase, 0, 0); }

bool TGestionUtilisateurConnecte::EstSuperUtilisateur() {
  TypeUtilisateur Utilisateur;
  return FGenreUtilisateur == CGenreIdentiteUtilisateurBase && LireUtilisateur(NumeroUtilisateur(), Utilisateur) &&
         Utilisateur.GenreUtilisateur == GU_SuperUtilisateur;
}

// Only checks: the current identity stays as it is, and SetIdentite has to be called to adopt the
// user found.
bool TGestionUtilisateurConnecte::VerifierLoginMotDePasse(const TypeLoginCrypte& ALogin,
                                                          const TypeMotDePasseCrypte& AMotDePasse,
                                                          TypeResultatReponseLogin& AResultat,
                                                          Cardinal& ANumeroUtilisateur) {
  // Set first, so that a missing table and an unknown login both leave by the early return with
  // this result.
  AResultat = LoginInconnu;
  const TXiUtilisateur* Table = TableUtilisateurs();
  ANumeroUtilisateur = Table ? Table->ChercherParLogin(ALogin) : 0;
  TypeUtilisateur Utilisateur;
  if (!LireUtilisateur(ANumeroUtilisateur, Utilisateur)) return false;
  // Deciphered texts compared as they are: a password differing only in case is wrong.
  if (Utilisateur.MotDePasse.GetValeur() != AMotDePasse.GetValeur()) {
    AResultat = MotDePasseIncorrect;
    return false;
  }
  AResultat = LoginOk;
  return true;
}

TRef<IGestionUtilisateurConnecte> GetGestionUtilisateurConnecte() {
  return Supports<IGestionUtilisateurConnecte>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionUtilisateurConnecte::IID));
}

}  // namespace qv
