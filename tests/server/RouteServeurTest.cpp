// The whole road on 127.0.0.1: the data module's server on a free port, a users base opened
// through its store, a base 0 in the list of bases with a service, and a test client that
// speaks the frames from a thread of its own while the main thread runs the event loop:
// identification, authentication, login, then network orders in ciphered frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"
#include "users/ServicesUTI.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"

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
  // The requests are written here and the answers read here: the client's thread only moves
  // bytes (the object model is the main thread's).
  TBytes Entree(4, 0);
  EcrireCardinalLE(Entree.data(), 1);
  const TBytes Requetes[] = {
      // The client declares its kind first: the proxies offered to kind 1, through the own list
      // of kind 1.
      TEnvironnementServeurEssai::RequeteAppel(TGUID{}, IServiceGestionProxies::IID, CIndicePremiereMethode, Entree),
      TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServiceAppelantEssai::IID, CIndicePremiereMethode),
      TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServiceAppelantEssai::IID, CIndicePremiereMethode + 1)};
  std::vector<TBytes> Reponses;
  String Cle;
  FEnv->AvecClient([&] {
    TClientEssaiServeur Client;
    Connecter(Client);
    Cle = Client.CleSession;
    for (const TBytes& R : Requetes) {
      Reponses.push_back(Client.Requete(u"TOrdreInvocationService", R, CGenreInterlocuteurProgrammes));
      if (Reponses.size() == 1) {
        FEnv->Pret();
        FEnv->AttendreVerification();
      }
    }
  }, [&] {
    // Both directions of the connection ciphered (format 2) with the key text the client got.
    TXiClientConnecte& Clients = *FEnv->FModule->Serveur()->ClientsConnectes();
    ASSERT_EQ(Clients.ListeNumeros().size(), 1u);
    TypeClientIP C;
    Clients.LireArticle(Clients.ListeNumeros()[0], C);
    EXPECT_EQ(C.Statut, AutoriseModif);
    for (const Integer E : {CFluxEmission, CFluxReception}) {
      EXPECT_EQ(C.InfosFluxDonnees.FormatEntree(E), CFormatFluxChiffre);
      EXPECT_EQ(C.InfosFluxDonnees.Cle(E), Cle);
    }
    EXPECT_FALSE(Cle.empty());
  });
  ASSERT_EQ(Reponses.size(), 3u);
  const TBytes Proxies = TEnvironnementServeurEssai::SortieAppel(Reponses[0]);
  const TBytes Sortie = TEnvironnementServeurEssai::SortieAppel(Reponses[1]);
  const TBytes SortieStatut = TEnvironnementServeurEssai::SortieAppel(Reponses[2]);
  ASSERT_EQ(Sortie.size(), 4u);
  ASSERT_EQ(SortieStatut.size(), 4u);
  // During the call the connected user was the caller; afterwards the identity is back.
  EXPECT_EQ(LireCardinalLE(Sortie.data()), FEnv->Ident(FEnv->FProf));
  EXPECT_EQ(LireCardinalLE(SortieStatut.data()), static_cast<Cardinal>(AutoriseModif));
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
  auto* Test = Construire<TCommandeTestConnexion>(TRef<IInterlocuteur>());
  const TObjetPossede PossedeTest(Posseder(Test));
  Test->SetNombre(64);
  Test->SetSynchrone(true);
  const TBytes RequeteTest = TTransportOrdresReseau::EcrireRequete(Test);
  auto* Ordre = Construire<TOrdreIdentifiantConnexion>(TRef<IInterlocuteur>());
  const TObjetPossede Possede(Posseder(Ordre));
  Ordre->SetSynchrone(true);
  const TBytes RequeteIdent = TTransportOrdresReseau::EcrireRequete(Ordre);
  // The identifier that an answer carries.
  const auto IdentDe = [&](const TBytes& AReponse) {
    TRef<IResultat> Resultat;
    TTransportOrdresReseau::LireReponse(
        Ordre, TBytes(AReponse.begin() + TypeEnteteReponseOrdreReseau::TailleOctets, AReponse.end()), Resultat);
    return static_cast<Integer>(Ordre->GetIdentifiantConnexion());
  };
  TBytes ReponseTest, ReponseA, ReponseB;
  FEnv->AvecClient([&] {
    TClientEssaiServeur A, B;
    // Both orders pass before login.
    A.Connecter(FEnv->FPort);
    ReponseTest = A.Requete(u"TCommandeTestConnexion", RequeteTest, 1);
    ReponseA = A.Requete(u"TOrdreIdentifiantConnexion", RequeteIdent, 1);
    B.Connecter(FEnv->FPort);
    ReponseB = B.Requete(u"TOrdreIdentifiantConnexion", RequeteIdent, 1);
    TEnvironnementServeurEssai::Loguer(A);
    TEnvironnementServeurEssai::Loguer(B);
    FEnv->Pret();
    FEnv->AttendreVerification();
  }, [&] {
    TypeEnteteReponseOrdreReseau Entete;
    ASSERT_GE(ReponseTest.size(), TypeEnteteReponseOrdreReseau::TailleOctets);
    Entete.LireOctets(ReponseTest.data());
    EXPECT_EQ(Entete.NomClasse.EnChaine(), u"TCOMMANDETESTCONNEXION");
    const Integer Detenteur = IdentDe(ReponseA), Autre = IdentDe(ReponseB);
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
    // The served base is shared while the server runs, not in exclusive mode.
    const TRef<IControleBase> Controle =
        Supports<IControleBase>(static_cast<IInterface*>(static_cast<IInfosNetBase*>(FEnv->FBase)));
    EXPECT_TRUE(Controle->EcritureDirecteEtDiffusionActives());
    S.Tcp()->ChangerModeExclusifClient(true, Detenteur);
    S.Tcp()->ChangerModeExclusifServeur(true);
    ASSERT_TRUE(S.ModeExclusif());
    EXPECT_FALSE(Controle->EcritureDirecteEtDiffusionActives());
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
    EXPECT_TRUE(Controle->EcritureDirecteEtDiffusionActives());
  });
}

// A socket error closes the connection (a send error does not) and is published with the
// peer's address, handled (its code set to 0).
TEST_F(RouteServeur, ErreurSocketFermeLaConnexion) {
  auto* Ordre = Construire<TOrdreIdentifiantConnexion>(TRef<IInterlocuteur>());
  const TObjetPossede Possede(Posseder(Ordre));
  Ordre->SetSynchrone(true);
  const TBytes RequeteIdent = TTransportOrdresReseau::EcrireRequete(Ordre);
  TBytes ReponseIdent;
  std::vector<TypeMsgErreurSocketTCP> Publies;
  FEnv->FModule->Serveur()->GetPublisherServeur()->Abonner(
      {TPublisherServeur::EvenementServeur(ES_OnErreurSocketTCP)},
      TypeCallbackNotification(CleIdentite, 1, [&](TPublisher*, const TStringDynArray&, void* AArg) {
        Publies.push_back(*static_cast<TypeMsgErreurSocketTCP*>(AArg));
      }));
  bool Fermee = false;
  FEnv->AvecClient([&] {
    TClientEssaiServeur Client;
    Client.Connecter(FEnv->FPort);
    ReponseIdent = Client.Requete(u"TOrdreIdentifiantConnexion", RequeteIdent, 1);
    FEnv->Pret();
    FEnv->AttendreVerification();
    try {
      Client.Attendre(CM_REPONSE_LOGIN);
    } catch (const std::runtime_error& E) {
      Fermee = std::string(E.what()) == "connection closed";
    }
  }, [&] {
    TRef<IResultat> Resultat;
    TTransportOrdresReseau::LireReponse(
        Ordre, TBytes(ReponseIdent.begin() + TypeEnteteReponseOrdreReseau::TailleOctets, ReponseIdent.end()), Resultat);
    const Integer Ident = static_cast<Integer>(Ordre->GetIdentifiantConnexion());
    TypeClientIP C;
    for (const TypeErreurSocket Erreur : {eeSend, eeReceive}) {
      Integer Code = 10054;
      FEnv->FModule->ServeurSurErreurSocketTcp(Ident, Erreur, Code);
      EXPECT_EQ(Code, 0);
    }
    ASSERT_EQ(Publies.size(), 2u);
    EXPECT_EQ(Publies[0].ErrorEvent, eeSend);
    EXPECT_TRUE(Publies[0].Adresse.empty());
    EXPECT_EQ(Publies[1].ErrorEvent, eeReceive);
    EXPECT_EQ(Publies[1].Adresse, u"127.0.0.1");
  });
  EXPECT_TRUE(Fermee);
}

// The module follows base 0, created after it: the base's loading change is published and its
// identifier copied.
TEST_F(RouteServeur, LeModuleSuitLesBases) {
  std::vector<bool> Chargements;
  FEnv->FModule->Serveur()->GetPublisherServeur()->Abonner(
      {TPublisherServeur::EvenementServeur(ES_OnChargementBase)},
      TypeCallbackNotification(CleIdentite, 2, [&](TPublisher*, const TStringDynArray&, void* AArg) {
        Chargements.push_back(*static_cast<bool*>(AArg));
      }));
  FEnv->FModule->SetIdentifiantBase(u"(avant)");
  FEnv->FBase->Decharger();
  ASSERT_EQ(Chargements.size(), 1u);
  EXPECT_EQ(Chargements[0], FEnv->FBase->EstChargee());
  EXPECT_EQ(FEnv->FModule->GetIdentifiantBase(), FEnv->FBase->GetIdentifiant());
}

// A users-base client, an administrator, creates a user through the users base's list: another logged-in client
// receives the change, and the users file holds the user.
TEST_F(RouteServeur, UnUtilisateurCreeParLeServiceVaAuxAutresClientsEtAuFichier) {
  const TGUID ListeUTI = FEnv->FGestionBase->GetNetBase()->GetListeProxies()->IdentifiantReseau();
  // The caller, MARTIN, an administrator of the current profile.
  TBaseXiUtilisateurs& Base = *FEnv->FGestionBase->GetBaseXi();
  TypeAffectationUtilisateur A;
  Base.TableAffectationsUtilisateurs()->InitialiserContenu(A);
  A.NumeroProfilServeur = Base.TableProfilsServeur()->GetNumeroProfilCourant();
  A.NumeroUtilisateur = FEnv->FProf;
  A.NumeroGroupeUtilisateurs = Base.TableGroupesUtilisateurs()->NumeroGroupeAdministration();
  Base.TableAffectationsUtilisateurs()->Creer(A);
  // Creer("Durand", login "DURAND", GU_Standard): the name, the 68 bytes of the login, the kind.
  TypeLoginCrypte Login;
  Login.SetValeur(u"DURAND");
  TBytes Entree = {6, 0, 0, 0, 'D', 'u', 'r', 'a', 'n', 'd'};
  Entree.insert(Entree.end(), Login.FValeurCryptee.begin(), Login.FValeurCryptee.end());
  Entree.push_back(static_cast<Byte>(GU_Standard));
  // The frames are made here: the serialiser's registry belongs to the loop's thread, not to
  // the client's.
  const TBytes Requete =
      TEnvironnementServeurEssai::RequeteAppel(ListeUTI, IServiceUtilisateur::IID, CIndicePremiereMethode, Entree);
  const TBytes Proxies = TEnvironnementServeurEssai::RequeteProxies(ListeUTI, 16);
  TBytes Reponse;
  TypeOrdreDecode Recu;
  Byte IdentificationSansMotDePasse = 0;
  FEnv->AvecClient([&] {
    // A built-in user, still without a password, is not identified.
    TClientEssaiServeur SansMotDePasse;
    SansMotDePasse.Connecter(FEnv->FPort);
    IdentificationSansMotDePasse = SansMotDePasse.Identifier(u"CE", u"");
    TClientEssaiServeur Autre, Client;
    Connecter(Autre);
    Connecter(Client);
    Client.Requete(u"TOrdreInvocationService", Proxies, CGenreInterlocuteurBaseUtilisateurs);
    Reponse = Client.Requete(u"TOrdreInvocationService", Requete, CGenreInterlocuteurBaseUtilisateurs);
    Recu = Autre.Attendre(CM_ENVOYER_OrdreReseau);
  });
  EXPECT_NE(IdentificationSansMotDePasse, 0);
  const TBytes Sortie = TEnvironnementServeurEssai::SortieAppel(Reponse);
  ASSERT_EQ(Sortie.size(), 4u);
  const Cardinal Numero = GetTableUtilisateurs()->ChercherParLoginEnClair(u"DURAND");
  ASSERT_NE(Numero, 0u);
  EXPECT_EQ(LireCardinalLE(Sortie.data()), FEnv->Ident(Numero));  // the number travels as the ident
  TypeEnteteRequeteOrdreReseau Entete;
  ASSERT_GE(Recu.Donnees.size(), TypeEnteteRequeteOrdreReseau::TailleOctets);
  Entete.LireOctets(Recu.Donnees.data());
  EXPECT_EQ(Entete.NomClasse.EnChaine(), u"TORDREMODIFICATIONUTILISATEUR");
  EXPECT_EQ(Entete.GenreInterlocuteur, CGenreInterlocuteurBaseUtilisateurs);
  const std::string Nom = "Durand";
  EXPECT_NE(std::search(Recu.Donnees.begin(), Recu.Donnees.end(), Nom.begin(), Nom.end()), Recu.Donnees.end());

  // The file, read by another store once this one has let it go.
  const String Fichier = FEnv->FGestionBase->GetNomFichier();
  FEnv.reset();
  const TRef<TGestionBaseUtilisateurs> Relu = Creer<TGestionBaseUtilisateurs>(
      TRef<IInstanciateurBase>(Creer<TInstanciateurBaseUTIVLTServeur>().get()), Fichier);
  Relu->CreerBases();
  ASSERT_TRUE(Relu->Charger(false));
  EXPECT_NE(Relu->GetBaseXi()->TableUtilisateurs()->ChercherParLoginEnClair(u"DURAND"), 0u);
  Relu->LibererBases();
}

// A logged-in standard user who identifies as the supervisor (whose identification needs only
// his login) is refused and stays himself: a users-base change is still refused to him, and the
// service that tells who calls it still names him.
TEST_F(RouteServeur, UnUtilisateurLogueNeDevientPasLeSuperviseur) {
  const TGUID ListeUTI = FEnv->FGestionBase->GetNetBase()->GetListeProxies()->IdentifiantReseau();
  const TGUID ListeBase = FEnv->FBase->GetListeProxies()->IdentifiantReseau();
  TBytes Entree(4, 0);
  EcrireCardinalLE(Entree.data(), FEnv->Ident(FEnv->FProf));
  Entree.insert(Entree.end(), {6, 0, 0, 0, 'P', 'i', 'r', 'a', 't', 'e'});
  const TBytes Renommer =
      TEnvironnementServeurEssai::RequeteAppel(ListeUTI, IServiceUtilisateur::IID, CIndicePremiereMethode + 1, Entree);
  const TBytes Appelant = TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServiceAppelantEssai::IID, CIndicePremiereMethode);
  // The client reaches both services' kinds (16 and 1), so that only his rights refuse.
  const TBytes Declarations[] = {TEnvironnementServeurEssai::RequeteProxies(ListeUTI, 16),
                                 TEnvironnementServeurEssai::RequeteProxies(TGUID{}, 1)};
  Byte Reidentification = 0;
  TBytes Refus, Qui;
  FEnv->AvecClient([&] {
    TClientEssaiServeur Client;
    Connecter(Client);
    Client.Requete(u"TOrdreInvocationService", Declarations[0], CGenreInterlocuteurBaseUtilisateurs);
    Client.Requete(u"TOrdreInvocationService", Declarations[1], CGenreInterlocuteurProgrammes);
    Reidentification = Client.Identifier(u"SPR", u"");
    Refus = Client.Requete(u"TOrdreInvocationService", Renommer, CGenreInterlocuteurBaseUtilisateurs);
    Qui = Client.Requete(u"TOrdreInvocationService", Appelant, CGenreInterlocuteurProgrammes);
  });
  EXPECT_EQ(Reidentification, 4);
  EXPECT_TRUE(essai::ReponseException(Refus));
  EXPECT_FALSE(essai::ReponseContient(Refus, "pour ce type de service"));
  TypeUtilisateur U;
  GetTableUtilisateurs()->LireArticleExistant(FEnv->FProf, U);
  EXPECT_EQ(U.NomUtilisateur, u"Martin");
  const TBytes Sortie = TEnvironnementServeurEssai::SortieAppel(Qui);
  ASSERT_EQ(Sortie.size(), 4u);
  EXPECT_EQ(LireCardinalLE(Sortie.data()), FEnv->Ident(FEnv->FProf));
}

}  // namespace
}  // namespace qv
