/*
 * Checks the manager of the connected user against a small user table that the fixture fills with
 * a supervisor, a standard user and a guest. Each test sets an identity or presents a login, then
 * reads back what the manager derives from it: login, number, effective identifier, rights. Tables
 * give a record both a number and an identifier, and the tests convert between them because
 * identities carry identifiers while records are read and changed by number.
 */
#include "users/GestionUtilisateurConnecte.h"

#include <gtest/gtest.h>

#include "core/base/Unicode.h"
#include "tests/support/users/AideBaseUtilisateurs.h"

namespace qv::essai {
namespace {

class GestionUtilisateurConnecteTest : public BaseUtilisateursEssai {
 protected:
  GestionUtilisateurConnecteTest() {
    FSpr = CreerUtilisateur(u"Superviseur", u"SPR");
    FProf = CreerUtilisateur(u"Martin", u"martin");
    FInv = CreerUtilisateur(u"Invité", u"INV");
    DonnerUtilisateur(FSpr, GU_SuperUtilisateur, u"Secret");
    DonnerUtilisateur(FProf, GU_Standard, u"Abc123");
    // The guest is deliberately of the super-user kind: with a standard guest, the teacher and
    // staff cases of the super-user test would be false anyway and prove nothing about the
    // identity's own kind.
    DonnerUtilisateur(FInv, GU_SuperUtilisateur, u"");
    Utilisateurs().SetNumeroSuperviseur(FSpr);
    Utilisateurs().SetNumeroInvite(FInv);
  }
  // Reads the whole record, changes two fields and writes it back, so the name and login set at
  // creation survive. It is a void method because ASSERT_TRUE returns from the function on
  // failure; a fatal failure during construction makes gtest skip the test body.
  void DonnerUtilisateur(Cardinal ANumero, TypeGenreUtilisateur AGenre, StringView AMotDePasse) {
    TypeUtilisateur L = Utilisateurs().Lire(ANumero);
    L.GenreUtilisateur = AGenre;
    L.MotDePasse.SetValeur(AMotDePasse);
    ASSERT_TRUE(Utilisateurs().Modifier(ANumero, L));
  }
  Cardinal Ident(Cardinal ANumero) const { return Utilisateurs().IdentDeNumero(ANumero); }

  // Initialised after the base class, which supplies FBase, but before the constructor body, so
  // the manager exists before the three users do.
  TRef<TGestionUtilisateurConnecte> FGestion =
      Creer<TGestionUtilisateurConnecte>(true, TRef<IGestionBaseUtilisateurs>(
                                                   Creer<TGestionBaseUtilisateursEssai>(FBase.get()).get()));
  Cardinal FSpr = 0, FProf = 0, FInv = 0;
};

TEST_F(GestionUtilisateurConnecteTest, IdentiteLoginEtIdentEffectif) {
  EXPECT_EQ(FGestion->Statut(), NonAutorise);
  EXPECT_EQ(FGestion->IdentUtilisateur(), 0u);

  // The third argument is the outside identifier and the fourth the user's identifier in the
  // table. With the base-user kind, the effective identifier is the fourth one, not the 0 passed
  // here.
  FGestion->SetIdentite(AutoriseModif, CGenreIdentiteUtilisateurBase, 0, Ident(FProf));
  EXPECT_EQ(FGestion->Login().GetValeur(), u"MARTIN");
  EXPECT_EQ(FGestion->NumeroUtilisateur(), FProf);
  EXPECT_EQ(FGestion->IdentEffectif(), Ident(FProf));

  // A teacher logs in through the guest: his own identifier is the effective one.
  FGestion->SetIdentite(AutoriseModifRestreinte, CGenreIdentiteProfesseur, 4242, Ident(FInv));
  EXPECT_EQ(FGestion->IdentEffectif(), 4242u);
  EXPECT_EQ(FGestion->Login().GetValeur(), u"INV");
  TypeStatutConnection S;
  Byte G;
  Cardinal E, U;
  FGestion->GetIdentite(S, G, E, U);
  EXPECT_EQ(S, AutoriseModifRestreinte);
  EXPECT_EQ(G, CGenreIdentiteProfesseur);
  EXPECT_EQ(E, 4242u);
  EXPECT_EQ(U, Ident(FInv));

  // An identifier the table does not hold: no login, no number.
  FGestion->SetIdentite(AutoriseConsult, CGenreIdentiteUtilisateurBase, 0, 987654);
  EXPECT_TRUE(FGestion->Login().GetValeur().empty());
  EXPECT_EQ(FGestion->NumeroUtilisateur(), 0u);

  FGestion->SetSuperviseur();
  EXPECT_EQ(FGestion->Statut(), AutoriseModif);
  EXPECT_EQ(FGestion->IdentUtilisateur(), Ident(FSpr));
  EXPECT_EQ(FGestion->Login().GetValeur(), u"SPR");

  FGestion->Reinitialiser();
  EXPECT_EQ(FGestion->Statut(), NonAutorise);
  EXPECT_EQ(FGestion->IdentUtilisateur(), 0u);
  EXPECT_TRUE(FGestion->Login().GetValeur().empty());

  // Without a supervisor in the table: identifier 0, empty login, still AutoriseModif.
  Utilisateurs().SetNumeroSuperviseur(0);
  // The supervisor's number is looked up at each call: the same call gave SPR above and now gives
  // identifier 0.
  FGestion->SetSuperviseur();
  EXPECT_EQ(FGestion->Statut(), AutoriseModif);
  EXPECT_EQ(FGestion->IdentUtilisateur(), 0u);
  EXPECT_TRUE(FGestion->Login().GetValeur().empty());
}

// The empty login is a ciphered text, not zero bytes, and stays the same bytes until the
// identity changes, as a held login does; a user's is his record's bytes.
TEST_F(GestionUtilisateurConnecteTest, LoginVideChiffreEtStableJusquAuChangement) {
  const std::array<Byte, TypeLoginCrypte::TailleOctets> Zeros{};
  for (const Cardinal Absent : {0u, 987654u}) {
    // Holds a real login first, so the switch to an absent user must replace MARTIN rather than
    // find an already empty login.
    FGestion->SetIdentite(AutoriseModif, CGenreIdentiteUtilisateurBase, 0, Ident(FProf));
    FGestion->SetIdentite(AutoriseConsult, CGenreIdentiteUtilisateurBase, 0, Absent);
    const TypeLoginCrypte Premier = FGestion->Login();
    EXPECT_NE(Premier.FValeurCryptee, Zeros) << Absent;
    EXPECT_TRUE(Premier.GetValeur().empty()) << Absent;
    EXPECT_EQ(FGestion->Login().FValeurCryptee, Premier.FValeurCryptee) << Absent;
  }
  FGestion->SetIdentite(AutoriseModif, CGenreIdentiteUtilisateurBase, 0, Ident(FProf));
  EXPECT_EQ(FGestion->Login().FValeurCryptee, Utilisateurs().Lire(FProf).LoginUtilisateur.FValeurCryptee);
}

TEST_F(GestionUtilisateurConnecteTest, SuperUtilisateurSeulementPourUnUtilisateurDeLaBase) {
  struct Cas {
    Byte Genre;
    Cardinal Numero;
    Cardinal IdentAbsent;
    bool Attendu;
  };
  const Cas LesCas[] = {
      {CGenreIdentiteUtilisateurBase, FSpr, 0, true},
      {CGenreIdentiteUtilisateurBase, FProf, 0, false},
      // A teacher or a staff member through a guest of kind GU_SuperUtilisateur: never.
      {CGenreIdentiteProfesseur, FInv, 0, false},
      {CGenreIdentitePersonnel, FInv, 0, false},
      {CGenreIdentiteUtilisateurBase, 0, 555555, false},
  };
  for (const Cas& C : LesCas) {
    // A case with number 0 has no record to convert, so its IdentAbsent is passed directly: the
    // last row sends 555555.
    FGestion->SetIdentite(AutoriseModif, C.Genre, 7, C.Numero ? Ident(C.Numero) : C.IdentAbsent);
    // The cast makes the kind print as a number, since a Byte may be streamed as a character.
    EXPECT_EQ(FGestion->EstSuperUtilisateur(), C.Attendu) << int(C.Genre) << " " << C.Numero;
  }
}

TEST_F(GestionUtilisateurConnecteTest, VerifierLoginMotDePasse) {
  struct Cas {
    const char16_t* Login;
    const char16_t* MotDePasse;
    bool Attendu;
    TypeResultatReponseLogin Resultat;
    Cardinal Numero;
  };
  const Cas LesCas[] = {
      {u"martin", u"Abc123", true, LoginOk, FProf},
      {u" MARTIN ", u"Abc123", true, LoginOk, FProf},  // a login is trimmed and upper-cased
      {u"martin", u"ABC123", false, MotDePasseIncorrect, FProf},  // case counts in a password
      {u"martin", u"Abc1234", false, MotDePasseIncorrect, FProf},
      {u"martin", u"", false, MotDePasseIncorrect, FProf},
      {u"durand", u"Abc123", false, LoginInconnu, 0},
  };
  for (const Cas& C : LesCas) {
    TypeLoginCrypte Login;
    Login.SetValeur(C.Login);
    TypeMotDePasseCrypte MotDePasse;
    MotDePasse.SetValeur(C.MotDePasse);
    TypeResultatReponseLogin Resultat = ReponseLoginReserve9;
    // Both outputs start at values no case expects, so a call that left them untouched would fail:
    // for durand, 99 must become 0. A wrong password still reports the number of the user found.
    Cardinal Numero = 99;
    EXPECT_EQ(FGestion->VerifierLoginMotDePasse(Login, MotDePasse, Resultat, Numero), C.Attendu)
        << StringVersUtf8(C.Login);
    EXPECT_EQ(Resultat, C.Resultat);
    EXPECT_EQ(Numero, C.Numero);
  }
}

}  // namespace
}  // namespace qv::essai
