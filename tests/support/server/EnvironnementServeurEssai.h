// The server's environment for the end-to-end tests and the benchmark, set up as the server
// application does: the data module's server on 127.0.0.1 (a free TCP port; UDP, on a free port
// too, only when asked), the
// interlocutors, then a users base opened through its store in the given file (its built-ins,
// the supervisor "SPR" given the password "Spr!", and "MARTIN" / "Secret1"), the connected-user manager, and a base 0 in the
// list of bases whose service list holds a service that tells who calls it, published to the
// client programs (or the base that a given instantiator makes). The main thread runs the event
// loop; clients run in threads of their own.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/OctetsLE.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/ordres/Initialisation.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/TransportOrdresReseau.h"
#include "services/GestionDonneesAnnexesBaseXi.h"
#include "server/ChargementProxiesBaseServeur.h"
#include "server/CommandesServeur.h"
#include "server/ModuleServeurDonnees.h"
#include "server/ParametreSecuriteClientServeur.h"
#include "store/InitialisationStore.h"
#include "store/InstanciateurBase.h"
#include "store/NetFichierParametres.h"
#include "tests/support/server/ClientEssaiServeur.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/ImplGestionBaseUtilisateurs.h"
#include "users/ImplInstanciateurBaseUTIVLTServeur.h"
#include "users/OrdresModificationBaseUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv::essai {

// A service of base 0 that tells who calls it: the connected user during the call. Its
// descriptions are defined once, in EnvironnementServeurEssai.cpp.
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

// Makes base 0 with its service list (the service above in it, each call in one base
// transaction), published to kind 1.
class TInstanciateurRouteEssai : public TCustomInstanciateurBase {
 public:
  TInstanciateurRouteEssai() : TCustomInstanciateurBase(true) {}
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    ABaseXi = TBaseXi::Creer<TBaseXiRouteEssai>(static_cast<Cardinal>(ANumero));
    ANetBase = CreerPossede<TNetBaseRouteEssai>(this);
    ANetBase->SetListeProxies(std::make_unique<TListeProxiesServicesInvocables>());
    // One base transaction per call, as over the served base.
    ANetBase->GetListeProxies()->SetGestionDonneesAnnexes(
        TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesBaseXi>(true, ABaseXi.get()).get()));
    Creer<TServiceAppelantEssai>(ANetBase->GetListeProxies())->Recenser<IServiceAppelantEssai>(1);
  }
  void GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) override {
    AInterlocuteur = GetGestionnaireInterlocuteurs()->GetInterlocuteur(CGenreInterlocuteurProgrammes);
  }
};

// The wire number of an interface's first own method.
inline constexpr Integer CIndicePremiereMethode = 3;

class TEnvironnementServeurEssai {
 public:
  explicit TEnvironnementServeurEssai(const String& AFichierProfils,
                                      TRef<TCustomInstanciateurBase> AInstanciateur = {}, bool AAvecUdp = false,
                                      const std::function<void(TNetBase&)>& AAvantActivation = nullptr)
      : FInstanciateur(AInstanciateur ? AInstanciateur : TRef<TCustomInstanciateurBase>(Creer<TInstanciateurRouteEssai>().get())) {
    InitialiserCore();
    InitialiserStore();
    DeclarerOrdresModificationBaseUtilisateurs();
    DeclarerOrdresModuleServeur();
    Application().AttenteMaximaleMs = 1;
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, TRef<IInterface>(FGestionnaire));

    // As the application starts: the module, the interlocutors, then the users base.
    FModule = CreerPossede<TModuleVLTServeurDonnees>();
    TQvServeurDonnees& S = *FModule->Serveur();
    S.SetAvecUdp(AAvecUdp);
    S.SetPortTcpLocal(u"0");
    S.Tcp()->FAdresseLocale = u"127.0.0.1";
    if (AAvecUdp) {
      S.SetPortUdpLocal(u"0");
      S.Udp()->FAdresseLocale = u"127.0.0.1";
    }
    EnregistrerInterlocuteursServeur(TRef<ICommuniquantReseau>(&S));
    // The security settings' default level on the black-lister, as the program applies it before
    // it serves: the events the server component first declares count two arrivals against the
    // address (the connection and the host record) for one taken back at the authentication, so
    // that the twelfth connection of one address would be black-listed.
    FSecurite = CreerPossede<TParametreSecuriteClientServeur>(false, TRef<IPersistanceParametresApplicatif>());
    FSecurite->Attacher(&S.BlackListage(), S.Udp() ? &S.Udp()->Limitation() : nullptr);

    FGestionBase = Creer<TGestionBaseUtilisateurs>(
        TRef<IInstanciateurBase>(Creer<TInstanciateurBaseUTIVLTServeur>().get()), AFichierProfils);
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
        TRef<IInterface>(static_cast<IGestionNetBaseUtilisateurs*>(FGestionBase.get())));
    FGestionBase->CreerBases();
    if (!FGestionBase->Charger(true)) throw std::runtime_error("users base");
    // The load made the built-in users; the supervisor's first password is set in-process.
    TXiUtilisateur& U = *GetTableUtilisateurs();
    FSpr = U.NumeroSuperviseur();
    FInv = U.NumeroInvite();
    TypeUtilisateur Spr;
    U.LireArticleExistant(FSpr, Spr);
    Spr.MotDePasse.SetValeur(u"Spr!");
    U.Modifier(FSpr, Spr);
    FProf = CreerUtilisateur(U, u"Martin", u"MARTIN", u"Secret1", GU_Standard);
    FConnecte = Creer<TGestionUtilisateurConnecte>(true, TRef<IGestionBaseUtilisateurs>(FGestionBase.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionUtilisateurConnecte::IID, TRef<IInterface>(static_cast<IGestionUtilisateurConnecte*>(FConnecte.get())));

    // Base 0, made here, is the server's published base as in the program: the module hands it
    // to the server when the list of bases makes it.
    GetListeBases().SetInstanciateurBase(TRef<IInstanciateurBase>(FInstanciateur.get()));
    FBase = GetListeBases().GetNetBase(0);
    if (!FBase) throw std::runtime_error("base 0");
    FInstanciateur->Publier(FBase);
    // The server starts only over a loaded base: a base with a file behind it is made here.
    if (AAvantActivation) AAvantActivation(*FBase);
    if (!S.Activer()) throw std::runtime_error("activation");
    FPort = S.Tcp()->PortServeur();
    if (AAvecUdp) FPortUdp = S.Udp()->PortLie();
  }
  ~TEnvironnementServeurEssai() {
    FModule->Serveur()->Desactiver(0, true, true, true);
    for (int I = 0; I < 50; ++I) Application().ProcessMessages();
    FGestionnaire->ViderInterlocuteurs();
    FSecurite.reset();
    FModule.reset();
    LibererNetBase(0);
    GetListeBases().SetInstanciateurBase(nullptr);
    FGestionBase->LibererBases();
    for (const TGUID& G : {IGestionnaireInterlocuteurs::IID, IGestionBaseUtilisateurs::IID,
                           IGestionNetBaseUtilisateurs::IID, IGestionUtilisateurConnecte::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(G);
  }
  TEnvironnementServeurEssai(const TEnvironnementServeurEssai&) = delete;
  TEnvironnementServeurEssai& operator=(const TEnvironnementServeurEssai&) = delete;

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

  // Identification, authentication and login as MARTIN, or that user (profile 0, DemandeModif);
  // raises when a step is refused.
  static void Loguer(TClientEssaiServeur& AClient) { Loguer(AClient, u"MARTIN", u"Secret1"); }
  static void Loguer(TClientEssaiServeur& AClient, StringView ALogin, StringView AMotDePasse) {
    if (AClient.Identifier(ALogin, AMotDePasse) != 0) throw std::runtime_error("identification");
    if (AClient.Authentifier() != 0) throw std::runtime_error("authentication");
    const auto [Statut, Resultat] = AClient.Login(0, DemandeModif);
    if (Statut != AutoriseModif || Resultat != LoginOk) throw std::runtime_error("login");
  }
  // The request bytes of a service call, with its annex bytes ("SIMULATION" for a dry run) (main
  // thread).
  static TBytes RequeteAppel(const TGUID& AListe, const TGUID& AService, Integer AIndice, const TBytes& AEntree = {},
                             const TBytes& AAnnexes = {}) {
    auto* Ordre = Construire<TOrdreInvocationService>(TRef<IInterlocuteur>());
    const TObjetPossede Possede(Posseder(Ordre));
    Ordre->IdentifiantListe = AListe;
    Ordre->Service = AService;
    Ordre->IndiceMethode = AIndice;
    Ordre->ParametresEntree = AEntree;
    Ordre->Annexes = AAnnexes;
    Ordre->SetSynchrone(true);
    return TTransportOrdresReseau::EcrireRequete(Ordre);
  }
  // The request bytes of a synchronous order of class T made for a client (main thread).
  template <class T, class... A>
  static TBytes RequeteOrdre(A&&... AArguments) {
    std::unique_ptr<T> Ordre(Construire<T>(TRef<IInterlocuteur>(), std::forward<A>(AArguments)...));
    Ordre->SetSynchrone(true);
    return TTransportOrdresReseau::EcrireRequete(Ordre.get());
  }
  // A reply read into a client's order of class T, its result in AResultat (main thread).
  template <class T, class... A>
  static std::unique_ptr<T> ReponseOrdre(const TBytes& AReponse, TRef<IResultat>& AResultat, A&&... AArguments) {
    if (AReponse.size() < TypeEnteteReponseOrdreReseau::TailleOctets) throw std::runtime_error("reply size");
    std::unique_ptr<T> Ordre(Construire<T>(TRef<IInterlocuteur>(), std::forward<A>(AArguments)...));
    TTransportOrdresReseau::LireReponse(
        Ordre.get(), TBytes(AReponse.begin() + TypeEnteteReponseOrdreReseau::TailleOctets, AReponse.end()), AResultat);
    return Ordre;
  }
  // The request bytes of the proxy-management call of the list AListe by which a client declares
  // its type ATypeDeClient and receives the proxies offered to it (main thread).
  static TBytes RequeteProxies(const TGUID& AListe, Cardinal ATypeDeClient) {
    TBytes Type(4, 0);
    EcrireCardinalLE(Type.data(), ATypeDeClient);
    return RequeteAppel(AListe, cGuidServiceGestionProxies, CIndicePremiereMethode, Type);
  }
  // The output bytes of a call's answer (the data of 0x70004); an exception order raises (main
  // thread).
  static TBytes SortieAppel(const TBytes& AReponse) {
    if (AReponse.size() < TypeEnteteReponseOrdreReseau::TailleOctets) throw std::runtime_error("0x70004 size");
    auto* Ordre = Construire<TOrdreInvocationService>(TRef<IInterlocuteur>());
    const TObjetPossede Possede(Posseder(Ordre));
    TRef<IResultat> Resultat;
    TTransportOrdresReseau::LireReponse(
        Ordre, TBytes(AReponse.begin() + TypeEnteteReponseOrdreReseau::TailleOctets, AReponse.end()), Resultat);
    return Ordre->ParametresSortie;
  }
  TRef<TGestionnaireInterlocuteurs> FGestionnaire = Creer<TGestionnaireInterlocuteurs>();
  std::unique_ptr<TModuleVLTServeurDonnees> FModule;
  std::unique_ptr<TParametreSecuriteClientServeur> FSecurite;
  TRef<TGestionBaseUtilisateurs> FGestionBase;
  TRef<TGestionUtilisateurConnecte> FConnecte;
  TRef<TCustomInstanciateurBase> FInstanciateur;
  TNetBase* FBase = nullptr;
  Cardinal FSpr = 0, FInv = 0, FProf = 0;
  Word FPort = 0, FPortUdp = 0;
  std::atomic<bool> FPret{false}, FVerifie{false};
};

}  // namespace qv::essai
