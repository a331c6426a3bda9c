// Teachers logging in over the network with their own login records of the served school base:
// a school base created on disk and served as base 0, the data module's server with a users
// base, a test client that identifies in the teacher mode (its mask ciphered under the guest's
// login and the teacher's), authenticates with the teacher's password and asks a guest login.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InformationApplication.h"
#include "core/base/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"

namespace qv {
namespace {

using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;

class ConnexionProfesseurReseau : public essai::EcoleServieTest {
 protected:
  void SetUp() override {
    EcoleServieTest::SetUp();
    test::PreparerProfesseurs(Xi());
    FAvecDroit = ProfilProfesseur(u"Principaux", true);
    FSansDroit = ProfilProfesseur(u"Autres", false);
  }

  // The connection whose record names a teacher or staff member; the empty record when none.
  TypeClientIP ConnexionEtendue() {
    TXiClientConnecte& Clients = *FEnv->FModule->Serveur()->ClientsConnectes();
    TypeClientIP Client;
    for (Cardinal N : Clients.ListeNumeros())
      if (Clients.LireSiExiste(N, Client) && Client.IdentEtendu != 0) return Client;
    return {};
  }

  Cardinal FAvecDroit = 0, FSansDroit = 0;
};

TEST_F(ConnexionProfesseurReseau, UnProfesseurSeLogueAvecSonMotDePasseEtLeDroitDeSonProfil) {
  const Cardinal Durand = ProfesseurAvecLogin(u"Durand", u"DURAND", u"Secret7", FAvecDroit);
  std::pair<Byte, Byte> Login;
  TypeClientIP Enregistrement;
  FEnv->AvecClient(
      [&] {
        TClientEssaiServeur Client;
        Client.Connecter(FEnv->FPort);
        if (Client.IdentifierEtendu(ML_ModeEnseignant, u"DURAND", u"Secret7") != 0) throw std::runtime_error("identification");
        if (Client.Authentifier() != 0) throw std::runtime_error("authentication");
        Login = Client.Login(0, DemandeInvite);
        FEnv->Pret();
        FEnv->AttendreVerification();
      },
      [&] { Enregistrement = ConnexionEtendue(); });
  EXPECT_EQ(Login, std::make_pair(Byte(AutoriseModif), Byte(LoginOk)));
  // The connection acts as the guest carrying the teacher.
  EXPECT_EQ(Enregistrement.Statut, AutoriseModif);
  EXPECT_EQ(Enregistrement.GenreUtilisateur, 1);
  EXPECT_EQ(Enregistrement.IdentEtendu, Durand);
  EXPECT_EQ(Enregistrement.IdentUtilisateur, FEnv->Ident(FEnv->FInv));
  EXPECT_EQ(Enregistrement.StrIdentiteClient, u"Durand Claire");
}

TEST_F(ConnexionProfesseurReseau, LesConnexionsDeProfesseurRefusees) {
  ProfesseurAvecLogin(u"Durand", u"DURAND", u"Secret7", FAvecDroit);
  ProfesseurAvecLogin(u"Moreau", u"MOREAU", u"Secret8", FSansDroit);
  // A teacher without a password: his login alone would open the connection.
  ProfesseurAvecLogin(u"Leroy", u"LEROY", u"", FAvecDroit);
  const std::vector<essai::TypeCasConnexionEtendue> Cas = {
      {"mauvais mot de passe", ML_ModeEnseignant, u"DURAND", u"Secret8", 0, 3, DemandeInvite, {}},
      {"login inconnu", ML_ModeEnseignant, u"INCONNU", u"Secret7", 4, 0xFF, DemandeInvite, {}},
      {"profil sans le droit", ML_ModeEnseignant, u"MOREAU", u"Secret8", 0, 0, DemandeInvite, {NonAutorise, ConnexionRefusee}},
      // Naming no profile does not pass the teacher's check.
      {"profil 0 en modification restreinte", ML_ModeEnseignant, u"MOREAU", u"Secret8", 0, 0, DemandeModifRestreinte,
       {NonAutorise, ConnexionRefusee}},
      {"modification demandée", ML_ModeEnseignant, u"DURAND", u"Secret7", 0, 0, DemandeModif,
       {NonAutorise, MotDePasseIncorrect}},
      {"sans mot de passe", ML_ModeEnseignant, u"LEROY", u"", 4, 0xFF, DemandeInvite, {}},
      // The school-life mode looks for staff members only.
      {"mode vie scolaire", ML_VieScolaire, u"DURAND", u"Secret7", 4, 0xFF, DemandeInvite, {}},
  };
  essai::VerifierConnexionsEtendues(*FEnv, Cas);
}

}  // namespace
}  // namespace qv
