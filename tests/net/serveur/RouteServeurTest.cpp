// The whole road on 127.0.0.1: the data module's server on a free port, a users base opened
// through its store, a base 0 in the list of bases with a service, and a test client that
// speaks the frames from a thread of its own while the main thread runs the event loop:
// identification, authentication, login, then network orders in ciphered frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "core/base/ApplicationPlateforme.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/ordres/Initialisation.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/TransportOrdresReseau.h"
#include "net/serveur/ChargementProxiesBaseServeur.h"
#include "net/serveur/CommandesServeur.h"
#include "net/serveur/ModuleServeurDonnees.h"
#include "store/InitialisationStore.h"
#include "store/InstanciateurBase.h"
#include "store/NetFichierParametres.h"
#include "tests/core/base/DossierTemporaire.h"
#include "tests/net/serveur/ClientEssaiServeur.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/ImplGestionBaseUtilisateurs.h"
#include "users/ImplInstanciateurBaseUTIVLTServeur.h"
#include "users/OrdresModificationBaseUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {
namespace {

using essai::TClientEssaiServeur;

// A service of base 0 that tells who calls it: the connected user during the call.
#define QV_METHODES_IServiceAppelantEssai(M) M(Cardinal, IdentAppelant) M(Integer, StatutAppelant)
QV_INTERFACE_SERVICE(IServiceAppelantEssai, "{2C4E6A80-1B3D-4F5A-8C7E-9D0F1A2B3C4D}")
class TServiceAppelantEssai : public TServiceInvocable, public virtual IServiceAppelantEssai {
  QV_INTERFACES(TServiceInvocable, IServiceAppelantEssai)
 public:
  using TServiceInvocable::TServiceInvocable;
  Cardinal IdentAppelant() override { return GetGestionUtilisateurConnecte()->IdentUtilisateur(); }
  Integer StatutAppelant() override { return static_cast<Integer>(GetGestionUtilisateurConnecte()->Statut()); }
};

class TBaseXiRouteEssai : public TBaseXi {
 public:
  explicit TBaseXiRouteEssai(Cardinal ANumero) : TBaseXi(ANumero) {}
  void CreerTables() override {}
};

// The served base: no file behind it; it counts as loaded.
class TNetBaseRouteEssai : public TNetBase {
 public:
  explicit TNetBaseRouteEssai(IPersonnalisationNetBase* AInstanciateur)
      : TNetBase(0, &FichierParametres, nullptr, AInstanciateur, TClasseFormatterBinaire::DeBinaryFormatter(), 0,
                 nullptr) {}
  static std::unique_ptr<TNetFichierParametres> FichierParametres(TNetBase* ABase, const TClasseFormatterBinaire& AClasse) {
    return CreerPossede<TNetFichierParametres>(ABase, AClasse, u".vlt");
  }
  bool EstChargee() override { return true; }
};

// Makes base 0 with its service list (the service above in it), published to kind 1.
class TInstanciateurRouteEssai : public TCustomInstanciateurBase {
 public:
  TInstanciateurRouteEssai() : TCustomInstanciateurBase(true) {}
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    ABaseXi = TBaseXi::Creer<TBaseXiRouteEssai>(static_cast<Cardinal>(ANumero));
    ANetBase = CreerPossede<TNetBaseRouteEssai>(this);
    ANetBase->SetListeProxies(std::make_unique<TListeProxiesServicesInvocables>());
    Creer<TServiceAppelantEssai>(ANetBase->GetListeProxies())->Recenser<IServiceAppelantEssai>(1);
  }
  void GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) override {
    AInterlocuteur = GetGestionnaireInterlocuteurs()->GetInterlocuteur(CGenreInterlocuteurProgrammes);
  }
};

constexpr Integer CIndicePremiereMethode = 3;

class RouteServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    InitialiserStore();
    DeclarerOrdresModificationBaseUtilisateurs();
    DeclarerOrdresModuleServeur();
    Application().AttenteMaximaleMs = 1;
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, TRef<IInterface>(FGestionnaire));

    // As the application starts: the module, the interlocutors, then the users base.
    FModule = CreerPossede<TModuleVLTServeurDonnees>();
    TQvServeurDonnees& S = *FModule->Serveur();
    S.SetAvecUdp(false);
    S.SetPortTcpLocal(u"0");
    S.Tcp()->FAdresseLocale = u"127.0.0.1";
    EnregistrerInterlocuteursServeur(TRef<ICommuniquantReseau>(&S));

    FGestionBase = Creer<TGestionBaseUtilisateurs>(
        TRef<IInstanciateurBase>(Creer<TInstanciateurBaseUTIVLTServeur>().get()), FDossier.Fichier("Vlt2011.profils"));
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
        TRef<IInterface>(static_cast<IGestionNetBaseUtilisateurs*>(FGestionBase.get())));
    FGestionBase->CreerBases();
    ASSERT_TRUE(FGestionBase->Charger(true));
    TXiUtilisateur& U = *GetTableUtilisateurs();
    FSpr = CreerUtilisateur(U, u"Superviseur", u"SPR", u"Spr!", GU_SuperUtilisateur);
    FInv = CreerUtilisateur(U, u"Invité", u"INV", u"", GU_Invite);
    FProf = CreerUtilisateur(U, u"Martin", u"MARTIN", u"Secret1", GU_Standard);
    U.SetNumeroSuperviseur(FSpr);
    U.SetNumeroInvite(FInv);
    FConnecte = Creer<TGestionUtilisateurConnecte>(true, TRef<IGestionBaseUtilisateurs>(FGestionBase.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionUtilisateurConnecte::IID, TRef<IInterface>(static_cast<IGestionUtilisateurConnecte*>(FConnecte.get())));

    GetListeBases().SetInstanciateurBase(TRef<IInstanciateurBase>(FInstanciateur.get()));
    FBase = GetNetBaseParNumero(0);
    if (!FBase) FBase = GetListeBases().GetNetBase(0);
    ASSERT_NE(FBase, nullptr);
    FInstanciateur->Publier(FBase);
    S.SetBaseDeDonnees(Supports<IBaseDeDonnees>(static_cast<IInterface*>(static_cast<IInfosNetBase*>(FBase))));
    ASSERT_TRUE(S.Activer());
    FPort = S.Tcp()->PortServeur();
  }
  void TearDown() override {
    if (FModule) {
      FModule->Serveur()->Desactiver(0, true, true, true);
      for (int I = 0; I < 50; ++I) Application().ProcessMessages();
    }
    FGestionnaire->ViderInterlocuteurs();
    FModule.reset();
    LibererNetBase(0);
    GetListeBases().SetInstanciateurBase(nullptr);
    FGestionBase->LibererBases();
    for (const TGUID& G : {IGestionnaireInterlocuteurs::IID, IGestionBaseUtilisateurs::IID,
                           IGestionNetBaseUtilisateurs::IID, IGestionUtilisateurConnecte::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(G);
  }
  static Cardinal CreerUtilisateur(TXiUtilisateur& U, StringView ANom, StringView ALogin, StringView AMotDePasse,
                                   TypeGenreUtilisateur AGenre) {
    TypeUtilisateur L;
    U.InitialiserContenu(L);
    L.NomUtilisateur = String(ANom);
    L.LoginUtilisateur.SetValeur(ALogin);
    L.MotDePasse.SetValeur(AMotDePasse);
    L.GenreUtilisateur = AGenre;
    return U.Creer(L);
  }
  Cardinal Ident(Cardinal ANumero) const { return GetTableUtilisateurs()->IdentDeNumero(ANumero); }

  // Runs AClient in its thread while the main thread runs the loop; its exception is raised
  // here. AEntreDeux, when given, runs once on the main thread between two messages after the
  // client called Pret(), and the client's AttendreVerification() returns after it.
  void AvecClient(const std::function<void()>& AClient, const std::function<void()>& AEntreDeux = nullptr) {
    FPret = false;
    FVerifie = false;
    std::atomic<bool> Fini{false};
    std::exception_ptr Erreur;
    std::thread Fil([&] {
      try {
        AClient();
      } catch (...) {
        Erreur = std::current_exception();
      }
      Fini = true;
    });
    while (!Fini) {
      Application().HandleMessage();
      if (FPret && !FVerifie) {
        if (AEntreDeux) AEntreDeux();
        FVerifie = true;
      }
    }
    Fil.join();
    for (int I = 0; I < 20; ++I) Application().ProcessMessages();
    if (Erreur) std::rethrow_exception(Erreur);
  }
  void Pret() { FPret = true; }
  void AttendreVerification() {
    while (!FVerifie) std::this_thread::yield();
  }
  // A client logged in as MARTIN (profile 0, DemandeModif).
  void Connecter(TClientEssaiServeur& AClient) {
    AClient.Connecter(FPort);
    ASSERT_EQ(AClient.Identifier(u"MARTIN", u"Secret1"), 0);
    ASSERT_EQ(AClient.Authentifier(), 0);
    const auto [Statut, Resultat] = AClient.Login(0, DemandeModif);
    ASSERT_EQ(Statut, AutoriseModif);
    ASSERT_EQ(Resultat, LoginOk);
  }
  // One call through a TOrdreInvocationService; the order read back from the answer (an
  // exception order raises).
  TBytes Appeler(TClientEssaiServeur& AClient, const TGUID& AListe, const TGUID& AService, Integer AIndice,
                 const TBytes& AEntree = {}) {
    auto* Ordre = Construire<TOrdreInvocationService>(TRef<IInterlocuteur>());
    const TObjetPossede Possede(Posseder(Ordre));
    Ordre->IdentifiantListe = AListe;
    Ordre->Service = AService;
    Ordre->IndiceMethode = AIndice;
    Ordre->ParametresEntree = AEntree;
    Ordre->SetSynchrone(true);
    const TBytes Reponse = AClient.Requete(u"TOrdreInvocationService", TTransportOrdresReseau::EcrireRequete(Ordre),
                                           CGenreInterlocuteurProgrammes);
    TypeEnteteReponseOrdreReseau Entete;
    if (Reponse.size() < TypeEnteteReponseOrdreReseau::TailleOctets) throw std::runtime_error("0x70004 size");
    Entete.LireOctets(Reponse.data());
    TRef<IResultat> Resultat;
    TTransportOrdresReseau::LireReponse(
        Ordre, TBytes(Reponse.begin() + TypeEnteteReponseOrdreReseau::TailleOctets, Reponse.end()), Resultat);
    return Ordre->ParametresSortie;
  }

  DossierTemporaire FDossier;
  TRef<TGestionnaireInterlocuteurs> FGestionnaire = Creer<TGestionnaireInterlocuteurs>();
  std::unique_ptr<TModuleVLTServeurDonnees> FModule;
  TRef<TGestionBaseUtilisateurs> FGestionBase;
  TRef<TGestionUtilisateurConnecte> FConnecte;
  TRef<TInstanciateurRouteEssai> FInstanciateur = Creer<TInstanciateurRouteEssai>();
  TNetBase* FBase = nullptr;
  Cardinal FSpr = 0, FInv = 0, FProf = 0;
  Word FPort = 0;
  std::atomic<bool> FPret{false}, FVerifie{false};
};

TEST_F(RouteServeur, ConnexionPuisAppelsChiffres) {
  // The users base's list reached the interlocutor of kind 8 (built before the base opened).
  const TRef<IInterlocuteur> Genre8 = FGestionnaire->GetInterlocuteur(CGenreInterlocuteurBaseUtilisateurs);
  EXPECT_EQ(Genre8->GetListeProxies(FGestionBase->GetNetBase()->GetListeProxies()->IdentifiantReseau()),
            FGestionBase->GetNetBase()->GetListeProxies());

  const TGUID ListeBase = FBase->GetListeProxies()->IdentifiantReseau();
  // One service of the application's list offered to the client programs.
  Creer<TServiceAppelantEssai>(GetListeProxiesGenreClient(CGenreInterlocuteurProgrammes))
      ->Recenser<IServiceAppelantEssai>(1);
  FConnecte->SetIdentite(AutoriseConsult, 0, 0, Ident(FSpr));
  Cardinal Appelant = 0;
  Integer Statut = -1;
  TBytes Proxies;
  AvecClient([&] {
    TClientEssaiServeur Client;
    Connecter(Client);
    EXPECT_FALSE(Client.CleSession.empty());
    const TBytes Sortie = Appeler(Client, ListeBase, IServiceAppelantEssai::IID, CIndicePremiereMethode);
    ASSERT_EQ(Sortie.size(), 4u);
    Appelant = LireCardinalLE(Sortie.data());
    Pret();
    AttendreVerification();
    const TBytes SortieStatut = Appeler(Client, ListeBase, IServiceAppelantEssai::IID, CIndicePremiereMethode + 1);
    ASSERT_EQ(SortieStatut.size(), 4u);
    Statut = static_cast<Integer>(LireCardinalLE(SortieStatut.data()));
    // The proxies offered to the client programs, through the own list of kind 1.
    TBytes Entree(4, 0);
    EcrireCardinalLE(Entree.data(), 1);
    Proxies = Appeler(Client, TGUID{}, IServiceGestionProxies::IID, CIndicePremiereMethode, Entree);
  }, [&] {
    // Both directions of the connection ciphered (format 2) with the key text the client got.
    TXiClientConnecte& Clients = *FModule->Serveur()->ClientsConnectes();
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
  EXPECT_EQ(Appelant, Ident(FProf));
  EXPECT_EQ(Statut, static_cast<Integer>(AutoriseModif));
  EXPECT_EQ(FConnecte->IdentUtilisateur(), Ident(FSpr));
  EXPECT_EQ(FConnecte->Statut(), AutoriseConsult);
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
  AvecClient([&] {
    TClientEssaiServeur A, B;
    A.Connecter(FPort);
    auto* Test = Construire<TCommandeTestConnexion>(TRef<IInterlocuteur>());
    const TObjetPossede PossedeTest(Posseder(Test));
    Test->SetNombre(64);
    Test->SetSynchrone(true);
    const TBytes ReponseTest = A.Requete(u"TCommandeTestConnexion", TTransportOrdresReseau::EcrireRequete(Test), 1);
    TypeEnteteReponseOrdreReseau Entete;
    Entete.LireOctets(ReponseTest.data());
    EXPECT_EQ(Entete.NomClasse.EnChaine(), u"TCOMMANDETESTCONNEXION");

    for (auto [Client, Ident] : {std::pair(&A, &Detenteur), std::pair(&B, &Autre)}) {
      if (Client == &B) B.Connecter(FPort);
      auto* Ordre = Construire<TOrdreIdentifiantConnexion>(TRef<IInterlocuteur>());
      const TObjetPossede Possede(Posseder(Ordre));
      Ordre->SetSynchrone(true);
      const TBytes Reponse = Client->Requete(u"TOrdreIdentifiantConnexion", TTransportOrdresReseau::EcrireRequete(Ordre), 1);
      TRef<IResultat> Resultat;
      TTransportOrdresReseau::LireReponse(
          Ordre, TBytes(Reponse.begin() + TypeEnteteReponseOrdreReseau::TailleOctets, Reponse.end()), Resultat);
      *Ident = static_cast<Integer>(Ordre->GetIdentifiantConnexion());
      Connecter(*Client);
    }
    Pret();
    AttendreVerification();
  }, [&] {
    TQvServeurDonnees& S = *FModule->Serveur();
    TypeClientIP C;
    ASSERT_NE(S.ChercherClient(Detenteur, C), 0u);
    ASSERT_NE(S.ChercherClient(Autre, C), 0u);
    ASSERT_NE(Detenteur, Autre);
    const auto Autorise = [&](Integer AConnexion, Integer AAutorisations) {
      return FModule->ServeurSurTraitementOrdreReseauAutorise(AConnexion, u"TOrdreInvocationService", AAutorisations, 1);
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
