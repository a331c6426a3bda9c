// Staff members logging in over the network with their own login records of the served school
// base: a test client identifies in the school-life mode (its mask ciphered under the guest's
// login and the staff member's), authenticates with the staff member's password and asks the
// restricted modification, which the server grants once the staff member owns the login; his
// calls are then checked against his rights profile's heading of the client program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/services/people/I_ServicePersonnel.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "users/TableUTI_ProfilServeur.h"

namespace qv {
namespace {

using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;

class ConnexionPersonnelReseau : public essai::EcoleServieTest {
 protected:
  void SetUp() override {
    EcoleServieTest::SetUp();
    FProfil = ProfilPersonnel(u"Vie scolaire");
  }

  // The connection whose record names a teacher or staff member; the empty record when none.
  TypeClientIP ConnexionEtendue() {
    TXiClientConnecte& Clients = *FEnv->FModule->Serveur()->ClientsConnectes();
    TypeClientIP Client;
    for (Cardinal N : Clients.ListeNumeros())
      if (Clients.LireSiExiste(N, Client) && Client.IdentEtendu != 0) return Client;
    return {};
  }
  Cardinal IdentProfilCourant() {
    TXiProfilServeur& Profils = *GetTableProfilsServeur();
    return Profils.IdentDeNumero(Profils.GetNumeroProfilCourant());
  }

  Cardinal FProfil = 0;
};

// Granted on no server profile as on the current one (where the guest is an administrator): the
// connection carries the staff member as its identity, through the guest.
TEST_F(ConnexionPersonnelReseau, UnPersonnelSeLogueAvecSonLoginEtSonMotDePasse) {
  const Cardinal Dupuis = PersonnelAvecLogin(u"Dupuis", u"DUPUIS", u"Secret5", FProfil);
  for (const Cardinal Profil : {Cardinal(0), IdentProfilCourant()}) {
    SCOPED_TRACE(Profil);
    TypeClientIP Enregistrement;
    FEnv->AvecClient(
        [&] {
          TClientEssaiServeur Client;
          Client.Connecter(FEnv->FPort);
          essai::LoguerPersonnel(Client, u"DUPUIS", u"Secret5", Profil);
          FEnv->Pret();
          FEnv->AttendreVerification();
        },
        [&] { Enregistrement = ConnexionEtendue(); });
    EXPECT_EQ(Enregistrement.Statut, AutoriseModifRestreinte);
    EXPECT_EQ(Enregistrement.ModeDeLogin, ML_VieScolaire);
    EXPECT_EQ(Enregistrement.GenreUtilisateur, 2);
    EXPECT_EQ(Enregistrement.IdentEtendu, Dupuis);
    EXPECT_EQ(Enregistrement.IdentUtilisateur, FEnv->Ident(FEnv->FInv));
    EXPECT_EQ(Enregistrement.StrIdentiteClient, u"Dupuis Paul");
    EXPECT_EQ(Enregistrement.IdentiteConnectee, (TypeIdentiteConnexion{TGenreIdentiteConnexion::Personnel, Dupuis}));
  }
}

// Each staff member's call of the staff records' service runs under his own profile: granted by
// the client program's heading when it allows data entry and the records' changes, refused
// otherwise, whatever the web space's heading says.
TEST_F(ConnexionPersonnelReseau, SesAppelsSuiventLaRubriqueDuClientDeSonProfil) {
  struct TCas {
    const char* Nom;
    bool SaisieClient, FicheClient, SaisieWeb, FicheWeb;
    bool Accorde;
  };
  const std::vector<TCas> Cas = {
      {"saisie et fiches", true, true, false, false, true},
      {"fiches sans la saisie", false, true, false, false, false},
      {"saisie sans les fiches", true, false, false, false, false},
      {"fiches sur le web seulement", true, false, true, true, false},
  };
  std::vector<String> Logins;
  for (size_t N = 0; N < Cas.size(); ++N) {
    const TCas& C = Cas[N];
    const Cardinal Profil = ProfilPersonnel(u"Profil " + String(1, char16_t(u'A' + N)));
    ModifierProfilPersonnel(Profil, [&](TypeAutorisationPersonnel& P) {
      P.Autorisations[MCP_Veltrac].SaisieAutorisee = C.SaisieClient;
      P.Autorisations[MCP_Veltrac].AutInfos.ModifierFichePersonnel = C.FicheClient;
      P.Autorisations[MCP_Net].SaisieAutorisee = C.SaisieWeb;
      P.Autorisations[MCP_Net].AutInfos.ModifierFichePersonnel = C.FicheWeb;
    });
    Logins.push_back(u"PERSO" + String(1, char16_t(u'A' + N)));
    PersonnelAvecLogin(u"Membre" + String(1, char16_t(u'A' + N)), Logins.back(), u"Secret5", Profil);
  }
  const TGUID Liste = FEnv->FBase->GetListeProxies()->IdentifiantReseau();
  const Integer Creer = essai::IndiceOperation<IServicePersonnel>(u"Creer");
  for (size_t N = 0; N < Cas.size(); ++N) {
    SCOPED_TRACE(Cas[N].Nom);
    const Cardinal Avant = Xi().Table<TXiPersonnel>()->NombreArticles();
    TBytes Reponse;
    FEnv->AvecClient([&] {
      TClientEssaiServeur Client;
      Client.Connecter(FEnv->FPort);
      essai::LoguerPersonnel(Client, Logins[N], u"Secret5");
      Client.Requete(u"TOrdreInvocationService", TEnvironnementServeurEssai::RequeteProxies(Liste, 2),
                     CGenreInterlocuteurProgrammes);
      TBytes Noms = essai::ChaineFormatter("Nouveau" + std::to_string(N));
      const TBytes Prenom = essai::ChaineFormatter("Luc");
      Noms.insert(Noms.end(), Prenom.begin(), Prenom.end());
      Reponse = Client.Requete(u"TOrdreInvocationService",
                               TEnvironnementServeurEssai::RequeteAppel(Liste, IServicePersonnel::IID, Creer, Noms),
                               CGenreInterlocuteurProgrammes);
    });
    EXPECT_EQ(essai::ReponseException(Reponse), !Cas[N].Accorde);
    if (!Cas[N].Accorde) {
      EXPECT_TRUE(essai::ReponseContient(Reponse, "Droits insuffisants"));
    }
    EXPECT_EQ(Xi().Table<TXiPersonnel>()->NombreArticles(), Avant + (Cas[N].Accorde ? 1 : 0));
  }
}

TEST_F(ConnexionPersonnelReseau, LesConnexionsDePersonnelRefusees) {
  PersonnelAvecLogin(u"Dupuis", u"DUPUIS", u"Secret5", FProfil);
  // A staff member without a password: his login alone would open the connection.
  PersonnelAvecLogin(u"Leroux", u"LEROUX", u"", FProfil);
  // Two staff members holding the same login record: both decipher the identification.
  const Cardinal Bernard =
      Xi().Table<TXiPersonnel>()->NumeroDeIdent(PersonnelAvecLogin(u"Bernard", u"PARTAGE", u"Secret6", FProfil));
  Preparer([&] {
    TXiPersonnel& Personnels = *Xi().Table<TXiPersonnel>();
    TypePersonnel P = Personnels.Lire(Bernard);
    P.Ident = 0;
    P.Nom = u"Bertin";
    P.NumeroAuthentifiantENT = test::CreerAuthentifiant(Xi(), u"ENTBERTIN", GAut_ENT, GConnex_PersonnelProfs);
    Personnels.Creer(P);
  });
  test::PreparerProfesseurs(Xi());
  ProfesseurAvecLogin(u"Durand", u"DURAND", u"Secret7", ProfilProfesseur(u"Principaux", true));
  const std::vector<essai::TypeCasConnexionEtendue> Cas = {
      {"mauvais mot de passe", ML_VieScolaire, u"DUPUIS", u"Secret6", 0, 3, DemandeModifRestreinte, {}},
      {"login inconnu", ML_VieScolaire, u"INCONNU", u"Secret5", 4, 0xFF, DemandeModifRestreinte, {}},
      {"sans mot de passe", ML_VieScolaire, u"LEROUX", u"", 4, 0xFF, DemandeModifRestreinte, {}},
      {"login partage par deux", ML_VieScolaire, u"PARTAGE", u"Secret6", 4, 0xFF, DemandeModifRestreinte, {}},
      // Each mode looks for its own kind of person.
      {"professeur en vie scolaire", ML_VieScolaire, u"DURAND", u"Secret7", 4, 0xFF, DemandeModifRestreinte, {}},
      {"personnel en mode enseignant", ML_ModeEnseignant, u"DUPUIS", u"Secret5", 4, 0xFF, DemandeInvite, {}},
      // Only the restricted modification is the staff member's: the guest's own login is not his,
      // and the teachers' check does not know him.
      {"modification demandee", ML_VieScolaire, u"DUPUIS", u"Secret5", 0, 0, DemandeModif,
       {NonAutorise, MotDePasseIncorrect}},
      {"invite demande", ML_VieScolaire, u"DUPUIS", u"Secret5", 0, 0, DemandeInvite, {NonAutorise, ConnexionRefusee}},
  };
  essai::VerifierConnexionsEtendues(*FEnv, Cas);
}

}  // namespace
}  // namespace qv
