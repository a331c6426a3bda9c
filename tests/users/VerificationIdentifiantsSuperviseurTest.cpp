#include <gtest/gtest.h>

#include "core/objets/DictionnaireExtensions.h"
#include "tests/support/users/AideBaseUtilisateurs.h"
#include "users/VerificationIdentifiantsSuperviseur.h"

namespace qv {
namespace {

class VerificationSuperviseur : public essai::BaseUtilisateursEssai {
 protected:
  void SetUp() override {
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionBaseUtilisateurs::IID, TRef<IInterface>(Construire<essai::TGestionBaseUtilisateursEssai>(FBase.get())));
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID); }
  void MotDePasse(Cardinal ANumero, StringView AMotDePasse) {
    TypeUtilisateur U = Utilisateurs().Lire(ANumero);
    U.MotDePasse.SetValeur(AMotDePasse);
    Utilisateurs().Modifier(ANumero, U);
  }
};

TEST_F(VerificationSuperviseur, LoginEtMotDePasseExacts) {
  const TRef<TVerificationIdentifiantsSuperviseur> V(Construire<TVerificationIdentifiantsSuperviseur>());
  EXPECT_FALSE(V->IdentifiantsSuperviseurValides("SPR:"));  // no supervisor yet
  const Cardinal Spr = CreerUtilisateur(u"Superviseur", u"SPR");
  Utilisateurs().SetNumeroSuperviseur(Spr);
  // An empty password: the colon is still there.
  EXPECT_TRUE(V->IdentifiantsSuperviseurValides("SPR:"));
  EXPECT_FALSE(V->IdentifiantsSuperviseurValides("SPR"));
  MotDePasse(Spr, u"Sécurité1");
  for (const char* Faux : {"SPR:", "spr:S\xe9" "curit\xe9" "1", "SPR:S\xe9" "curit\xe9", "SPR:S\xc3\xa9" "curit\xc3\xa9" "1", ""})
    EXPECT_FALSE(V->IdentifiantsSuperviseurValides(Faux)) << Faux;
  EXPECT_TRUE(V->IdentifiantsSuperviseurValides("SPR:S\xe9" "curit\xe9" "1"));  // Windows-1252
  // Another user is not the supervisor.
  const Cardinal Autre = CreerUtilisateur(u"Autre", u"AUTRE");
  MotDePasse(Autre, u"x");
  EXPECT_FALSE(V->IdentifiantsSuperviseurValides("AUTRE:x"));
}

// The number the console keeps accepted credentials under: the same while the supervisor's
// login and password stay, another at each change of them or of the supervisor, 0 without one.
TEST_F(VerificationSuperviseur, VersionSuitLesIdentifiants) {
  const TRef<TVerificationIdentifiantsSuperviseur> V(Construire<TVerificationIdentifiantsSuperviseur>());
  EXPECT_EQ(V->VersionIdentifiantsSuperviseur(), 0u);
  const Cardinal Spr = CreerUtilisateur(u"Superviseur", u"SPR");
  MotDePasse(Spr, u"un");
  Utilisateurs().SetNumeroSuperviseur(Spr);
  const uint64_t Premiere = V->VersionIdentifiantsSuperviseur();
  EXPECT_NE(Premiere, 0u);
  EXPECT_TRUE(V->IdentifiantsSuperviseurValides("SPR:un"));
  EXPECT_EQ(V->VersionIdentifiantsSuperviseur(), Premiere);
  MotDePasse(Spr, u"deux");
  const uint64_t Seconde = V->VersionIdentifiantsSuperviseur();
  EXPECT_NE(Seconde, Premiere);
  EXPECT_NE(Seconde, 0u);
  EXPECT_FALSE(V->IdentifiantsSuperviseurValides("SPR:un"));
  EXPECT_EQ(V->VersionIdentifiantsSuperviseur(), Seconde);
  // Another supervisor.
  const Cardinal Autre = CreerUtilisateur(u"Autre", u"AUTRE");
  MotDePasse(Autre, u"deux");
  Utilisateurs().SetNumeroSuperviseur(Autre);
  EXPECT_NE(V->VersionIdentifiantsSuperviseur(), Seconde);
}

TEST(VerificationSuperviseurSansBase, RefuseTout) {
  const TRef<TVerificationIdentifiantsSuperviseur> V(Construire<TVerificationIdentifiantsSuperviseur>());
  EXPECT_FALSE(V->IdentifiantsSuperviseurValides("SPR:"));
}

}  // namespace
}  // namespace qv
