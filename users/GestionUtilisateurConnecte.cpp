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
    : TObjetInterfacable(ALiberationAutomatique), FGestionBase(std::move(AGestionBase)), FLogin(LoginVideConnecte()) {}

TXiUtilisateur* TGestionUtilisateurConnecte::TableUtilisateurs() const {
  TBaseXiUtilisateurs* Base = FGestionBase ? FGestionBase->GetBaseXi() : nullptr;
  return Base ? Base->TableUtilisateurs() : nullptr;
}

Cardinal TGestionUtilisateurConnecte::NumeroUtilisateur() {
  const TXiUtilisateur* Table = TableUtilisateurs();
  return Table ? Table->NumeroDeIdent(FIdentUtilisateur) : 0;
}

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

void TGestionUtilisateurConnecte::SetIdentite(TypeStatutConnection AStatut, Byte AGenreUtilisateur,
                                              Cardinal AIdentEtendu, Cardinal AIdentUtilisateur) {
  FStatut = AStatut;
  FGenreUtilisateur = AGenreUtilisateur;
  FIdentEtendu = AIdentEtendu;
  FIdentUtilisateur = AIdentUtilisateur;
  FLogin = LoginVideConnecte();
  if (const TXiUtilisateur* Table = TableUtilisateurs()) {
    TypeUtilisateur Utilisateur;
    if (const Cardinal Numero = Table->NumeroDeIdent(AIdentUtilisateur); Table->LireArticle(Numero, Utilisateur))
      FLogin = Utilisateur.LoginUtilisateur;
  }
}

void TGestionUtilisateurConnecte::SetSuperviseur() {
  FStatut = AutoriseModif;
  FGenreUtilisateur = CGenreIdentiteUtilisateurBase;
  FIdentEtendu = 0;
  FIdentUtilisateur = 0;
  FLogin = LoginVideConnecte();
  if (const TXiUtilisateur* Table = TableUtilisateurs()) {
    TypeUtilisateur Superviseur;
    if (Table->NumeroSuperviseur() != 0 && Table->LireArticle(Table->NumeroSuperviseur(), Superviseur)) {
      FIdentUtilisateur = Superviseur.Ident;
      FLogin = Superviseur.LoginUtilisateur;
    }
  }
}

void TGestionUtilisateurConnecte::Reinitialiser() {
  FStatut = NonAutorise;
  FGenreUtilisateur = CGenreIdentiteUtilisateurBase;
  FIdentUtilisateur = 0;
  FIdentEtendu = 0;
  FLogin = LoginVideConnecte();
}

bool TGestionUtilisateurConnecte::EstSuperUtilisateur() {
  if (FGenreUtilisateur != CGenreIdentiteUtilisateurBase) return false;
  const TXiUtilisateur* Table = TableUtilisateurs();
  if (!Table) return false;
  TypeUtilisateur Utilisateur;
  const Cardinal Numero = Table->NumeroDeIdent(FIdentUtilisateur);
  return Numero != 0 && Table->LireArticle(Numero, Utilisateur) && Utilisateur.GenreUtilisateur == GU_SuperUtilisateur;
}

bool TGestionUtilisateurConnecte::VerifierLoginMotDePasse(const TypeLoginCrypte& ALogin,
                                                          const TypeMotDePasseCrypte& AMotDePasse,
                                                          TypeResultatReponseLogin& AResultat,
                                                          Cardinal& ANumeroUtilisateur) {
  AResultat = LoginInconnu;
  const TXiUtilisateur* Table = TableUtilisateurs();
  ANumeroUtilisateur = Table ? Table->ChercherParLogin(ALogin) : 0;
  if (ANumeroUtilisateur == 0) return false;
  TypeUtilisateur Utilisateur;
  if (!Table->LireArticle(ANumeroUtilisateur, Utilisateur)) return false;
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
