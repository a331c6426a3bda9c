// The whole road on 127.0.0.1: the data module's server on a free port, a users base opened
// through its store, a base 0 in the list of bases with a service, and a test client that
// speaks the frames from a thread of its own while the main thread runs the event loop:
// identification, authentication, login, then network orders in ciphered frames.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/core/base/DossierTemporaire.h"
#include "tests/net/serveur/EnvironnementServeurEssai.h"

namespace qv {
namespace {

using essai::IServiceAppelantEssai;
using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;
using essai::TServiceAppelantEssai;
using essai::CIndicePremiereMethode;

class RouteServeur : public ::testing::Test {
 protected:
  void SetUp() override { FEnv = std::make_unique<TEnvironnementServeurEssai>(FDossier.Fichier("Vlt2011.profils")); }
  void TearDown() override { FEnv.reset(); }
  void Connecter(TClientEssaiServeur& AClient) {
    AClient.Connecter(FEnv->FPort);
    TEnvironnementServeurEssai::Loguer(AClient);
  }

  DossierTemporaire FDossier;
  std::unique_ptr<TEnvironnementServeurEssai> FEnv;
};

TEST_F(RouteServeur, ConnexionPuisAppelsChiffres) {
  // The users base's list reached the interlocutor of kind 8 (built before the base opened).
  const TRef<IInterlocuteur> Genre8 = FEnv->FGestionnaire->GetInterlocuteur(CGenreInterlocuteurBaseUtilisateurs);
  EXPECT_EQ(Genre8->GetListeProxies(FEnv->FGestionBase->GetNetBase()->GetListeProxies()->IdentifiantReseau()),
            FEnv->FGestionBase->GetNetBase()->GetListeProxies());

  const TGUID ListeBase = FEnv->FBase->GetListeProxies()->IdentifiantReseau();
  // One service of the application's list offered to the client programs.
  Creer<TServiceAppelantEssai>(GetListeProxiesGenreClient(CGenreInterlocuteurProgrammes))
      ->Recenser<IServiceAppelantEssai>(1);
  FEnv->FConnecte->SetIdentite(AutoriseConsult, 0, 0, FEnv->Ident(FEnv->FSpr));
  Cardinal Appelant = 0;
  Integer Statut = -1;
  TBytes Proxies;
  FEnv->AvecClient([&] {
    TClientEssaiServeur Client;
    Connecter(Client);
    EXPECT_FALSE(Client.CleSession.empty());
    const TBytes Sortie = FEnv->Appeler(Client, ListeBase, IServiceAppelantEssai::IID, CIndicePremiereMethode);
    ASSERT_EQ(Sortie.size(), 4u);
    Appelant = LireCardinalLE(Sortie.data());
    FEnv->Pret();
    FEnv->AttendreVerification();
    const TBytes SortieStatut = FEnv->Appeler(Client, ListeBase, IServiceAppelantEssai::IID, CIndicePremiereMethode + 1);
    ASSERT_EQ(SortieStatut.size(), 4u);
    Statut = static_cast<Integer>(LireCardinalLE(SortieStatut.data()));
    // The proxies offered to the client programs, through the own list of kind 1.
    TBytes Entree(4, 0);
    EcrireCardinalLE(Entree.data(), 1);
    Proxies = FEnv->Appeler(Client, TGUID{}, IServiceGestionProxies::IID, CIndicePremiereMethode, Entree);
  }, [&] {
    // Both directions of the connection ciphered (format 2) with the key text the client got.
    TXiClientConnecte& Clients = *FEnv->FModule->Serveur()->ClientsConnectes();
    ASSERT_EQ(Clients.ListeNumeros().size(), 1u);
    TypeClientIP C;
    Clients.LireArticle(Clients.ListeNumeros()[0], C);
    EXPECT_EQ(C.Statut, AutoriseModif);
    for (const Integer Entree : {CFluxEmission, CFluxReception}) {
      EXPECT_EQ(C.InfosFluxDonnees.FormatEntree(Entree), CFormatFluxChiffre);
      EXPECT_FALSE(C.InfosFluxDonnees.Cle(Entree).empty());
    }
  });
  // During the call the connected user was the caller; afterwards the identity is back.
  EXPECT_EQ(Appelant, FEnv->Ident(FEnv->FProf));
  EXPECT_EQ(Statut, static_cast<Integer>(AutoriseModif));
  EXPECT_EQ(FEnv->FConnecte->IdentUtilisateur(), FEnv->Ident(FEnv->FSpr));
  EXPECT_EQ(FEnv->FConnecte->Statut(), AutoriseConsult);
  // No annex handler (NIL), then the one proxy offered to kind 1: its service GUID.
  const TGUID G = IServiceAppelantEssai::IID;
  EXPECT_NE(std::search(Proxies.begin(), Proxies.end(), G.D4.begin(), G.D4.end()), Proxies.end());
  EXPECT_EQ(std::search(Proxies.begin(), Proxies.end(), cGuidServiceGestionProxies.D4.begin(),
                        cGuidServiceGestionProxies.D4.end()),
            Proxies.end());
}

// The connection-test command and the connection-identifier order before login, then the
// exclusive mode's special authorisations over two logged-in connections.
TEST_F(RouteServeur, OrdresDuModuleEtModeExclusif) {
  Integer Detenteur = 0, Autre = 0;
  FEnv->AvecClient([&] {
    TClientEssaiServeur A, B;
    A.Connecter(FEnv->FPort);
    auto* Test = Construire<TCommandeTestConnexion>(TRef<IInterlocuteur>());
    const TObjetPossede PossedeTest(Posseder(Test));
    Test->SetNombre(64);
    Test->SetSynchrone(true);
    const TBytes ReponseTest = A.Requete(u"TCommandeTestConnexion", TTransportOrdresReseau::EcrireRequete(Test), 1);
    TypeEnteteReponseOrdreReseau Entete;
    Entete.LireOctets(ReponseTest.data());
    EXPECT_EQ(Entete.NomClasse.EnChaine(), u"TCOMMANDETESTCONNEXION");

    for (auto [Client, Ident] : {std::pair(&A, &Detenteur), std::pair(&B, &Autre)}) {
      if (Client == &B) B.Connecter(FEnv->FPort);
      auto* Ordre = Construire<TOrdreIdentifiantConnexion>(TRef<IInterlocuteur>());
      const TObjetPossede Possede(Posseder(Ordre));
      Ordre->SetSynchrone(true);
      const TBytes Reponse = Client->Requete(u"TOrdreIdentifiantConnexion", TTransportOrdresReseau::EcrireRequete(Ordre), 1);
      TRef<IResultat> Resultat;
      TTransportOrdresReseau::LireReponse(
          Ordre, TBytes(Reponse.begin() + TypeEnteteReponseOrdreReseau::TailleOctets, Reponse.end()), Resultat);
      *Ident = static_cast<Integer>(Ordre->GetIdentifiantConnexion());
      TEnvironnementServeurEssai::Loguer(*Client);
    }
    FEnv->Pret();
    FEnv->AttendreVerification();
  }, [&] {
    TQvServeurDonnees& S = *FEnv->FModule->Serveur();
    TypeClientIP C;
    ASSERT_NE(S.ChercherClient(Detenteur, C), 0u);
    ASSERT_NE(S.ChercherClient(Autre, C), 0u);
    ASSERT_NE(Detenteur, Autre);
    const auto Autorise = [&](Integer AConnexion, Integer AAutorisations) {
      return FEnv->FModule->ServeurSurTraitementOrdreReseauAutorise(AConnexion, u"TOrdreInvocationService", AAutorisations, 1);
    };
    // Outside the exclusive mode every known connection passes; an unknown one never.
    for (const Integer A : {0, 1, 5, 9, 13}) {
      EXPECT_TRUE(Autorise(Detenteur, A));
      EXPECT_FALSE(Autorise(Detenteur + Autre + 100, A));
    }
    S.Tcp()->ChangerModeExclusifClient(true, Detenteur);
    S.Tcp()->ChangerModeExclusifServeur(true);
    ASSERT_TRUE(S.ModeExclusif());
    struct Cas {
      Integer Autorisations;
      bool PourLeDetenteur, PourLesAutres;
    };
    for (const Cas& K : {Cas{0, true, true}, Cas{1, false, false}, Cas{5, false, true}, Cas{9, true, false},
                         Cas{13, true, true}, Cas{12, true, true}}) {
      EXPECT_EQ(Autorise(Detenteur, K.Autorisations), K.PourLeDetenteur) << K.Autorisations;
      EXPECT_EQ(Autorise(Autre, K.Autorisations), K.PourLesAutres) << K.Autorisations;
    }
    S.Tcp()->ChangerModeExclusifClient(false, Detenteur);
    S.Tcp()->ChangerModeExclusifServeur(false);
  });
}

}  // namespace
}  // namespace qv
