// The TCP transport and the client/server component started on 127.0.0.1 (port 0), with test
// clients on plain sockets in the test's own thread: the event loop is pumped until what a
// client waits for has arrived.
#include "net/ClientServeur.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Asio.h"
#include "core/base/PasseTraitement.h"
#include "core/serial/BinaryFormatter.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/serial/FSModeRequete.h"
#include "core/serial/Erreur.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/ordres/Initialisation.h"
#include "core/base/OctetsLE.h"
#include "core/ordres/OrdreDeclencherException.h"
#include "net/ChiffreurClientServeur.h"
#include "net/InterlocuteurReseau.h"
#include "store/ExceptionsNet.h"
#include "tests/support/net/AideClientTcp.h"

namespace qv {

// Adds one to its number; the number travels back in the response.
#define QV_PROPRIETES_TOrdreIncrementTcp(P) P(1, Cardinal, Nombre)
class TOrdreIncrementTcp : public TOrdreReseau {
  QV_SERIALIZABLE(TOrdreIncrementTcp, TOrdreReseau)
 public:
  // Run by every increment processed (the tests that follow what an order does in its pass).
  static inline std::function<void()> SurTraiter;
  bool ParametreEnReponse(Integer APosition, const TCustomFormatSerialisation*&) override { return APosition <= 1; }

 protected:
  void Traiter(TRef<IResultat>& AResultat) override {
    if (SurTraiter) SurTraiter();
    if (GetNombre() == 666) throw Exception(u"nombre refusé");
    if (GetNombre() == 667) throw EExceptionArretServeurNecessaire(u"arrêt demandé");
    SetNombre(GetNombre() + 1);
    AResultat.Vider();
  }
};
QV_DEFINIR_CLASSE(TOrdreIncrementTcp, TOrdreReseau)

namespace {

constexpr Integer CGenreEssai = 3;

// The component as the server completes it: requests to its reception, answers stored, and the
// identifier of a new connection sent to it.
class TClientServeurEssai : public TQvClientServeur {
 protected:
  void ReceptionRequeteTcp(const TypeInfosEchange& I, const TypeEnteteRequeteOrdreReseau& E, const Byte* O,
                           size_t N) override {
    ReceptionOrdreTcp(I, E, O, N);
  }
  void ReceptionReponseTcp(const TypeInfosEchange&, const TypeEnteteReponseOrdreReseau&, const Byte* O,
                           size_t N) override {
    StockerReponse(O, N);
  }
  void ReceptionRequeteUdp(const TypeInfosEchange& I, const TypeEnteteRequeteOrdreReseau& E, const Byte* O,
                           size_t N) override {
    ReceptionOrdreUdp(I, E, O, N);
  }
  void ReceptionReponseUdp(const TypeInfosEchange& I, const TypeEnteteReponseOrdreReseau& E, const Byte* O,
                           size_t N) override {
    FReponsesUdp.push_back({I.IdentConnexion, E.NomClasse.EnChaine(), TBytes(O, O + N)});
  }

 public:
  struct TReponseUdp {
    Integer Ident;
    String Classe;
    TBytes Octets;
  };
  std::vector<TReponseUdp> FReponsesUdp;

 protected:
  void IdentConnexionDonnee(Integer AReference, Integer AIdent) override {
    Tcp()->EnvoyerIdentConnexion(AIdent, static_cast<Cardinal>(AReference), static_cast<Cardinal>(AIdent));
    TQvClientServeur::IdentConnexionDonnee(AReference, AIdent);
  }
};

// The data of a CM_ENVOYER_OrdreReseau carrying the order: the header names AClasse (its own
// class when empty).
TBytes RequeteOrdre(TOrdreReseau& AOrdre, const String& AClasse = u"") {
  const TBytes Octets = TTransportOrdresReseau::EcrireRequete(&AOrdre);
  TypeEnteteRequeteOrdreReseau Entete;
  Entete.NomClasse = AClasse.empty() ? AOrdre.GetMetaInfoClasse()->GetNom() : AClasse;
  Entete.GenreInterlocuteur = CGenreEssai;
  return DonneesOrdreReseau(Entete, Octets.data(), Octets.size());
}

// A peer on a plain non-blocking socket.
class TClientEssai : public essai::TPosteTcp {
 public:
  using TPosteTcp::TPosteTcp;
  void EnvoyerOrdre(TOrdreReseau& AOrdre, Integer AIdent = 0, const String& AClasse = u"") {
    Envoyer(CM_ENVOYER_OrdreReseau, RequeteOrdre(AOrdre, AClasse), AIdent);
  }
};

class ClientServeurTcp : public testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    TOrdreIncrementTcp::DeclarerMetaInfoClasse();
    FGestionnaire = Creer<TGestionnaireInterlocuteurs>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, TRef<IInterface>(FGestionnaire));
    FGestionnaire->EnregistrerInterlocuteur({CGenreEssai}, TRef<IInterlocuteur>(Creer<TInterlocuteur>(CGenreEssai, nullptr)));
    Application().AttenteMaximaleMs = 5;
    FComposant = std::make_unique<TClientServeurEssai>();
    FComposant->SetTcp(std::make_unique<TCommunicationTcpServeur>(ContexteReseau()));
    Tcp().FAdresseLocale = u"127.0.0.1";
    Tcp().FDelaiApresDeconnexionMs = 0;
    Tcp().RemplirHost = [](TCommunicationIp*, Integer, TypeEnvoiHostServeur& H) {
      H.NomFichier = u"Essai.vlt";
      H.PortTCP = 4242;
      H.IdentProfilServeur = 7;
    };
    ASSERT_TRUE(FComposant->Activer(false, true));
    FPort = Tcp().PortServeur();
    ASSERT_NE(FPort, 0);
  }
  void TearDown() override {
    // The clocks a test injects read its own locals, gone by now.
    DefinirHorlogeStable({});
    DefinirHorloge({});
    FComposant.reset();
    Application().ProcessMessages();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  }

  TCommunicationTcpServeur& Tcp() { return *FComposant->Tcp(); }

  static bool Attendre(const std::function<bool()>& ACondition) { return essai::Attendre(ACondition); }
  static TypeOrdreDecode Recevoir(TClientEssai& AClient, Cardinal ACode) { return essai::Recevoir(AClient, ACode); }
  // The identifier the server gave the client (0x110002).
  static Integer Identifiant(TClientEssai& AClient) {
    const TypeOrdreDecode R = Recevoir(AClient, CM_ENVOYER_IDENT_CONNEXION);
    return R.Donnees.size() == 8 ? LireIntegerLE(R.Donnees.data() + 4) : 0;
  }
  // The answer to an increment order, read back into a client-side order.
  static Cardinal Reponse(const TypeOrdreDecode& AReponse, String& AClasse) {
    TypeEnteteReponseOrdreReseau Entete;
    if (AReponse.Donnees.size() < TypeEnteteReponseOrdreReseau::TailleOctets) return 0;
    Entete.LireOctets(AReponse.Donnees.data());
    AClasse = Entete.NomClasse.EnChaine();
    const TBytes Octets(AReponse.Donnees.begin() + TypeEnteteReponseOrdreReseau::TailleOctets, AReponse.Donnees.end());
    const TObjetPossede Ordre(Construire<TOrdreIncrementTcp>(TRef<IInterlocuteur>()));
    auto* O = dynamic_cast<TOrdreIncrementTcp*>(Ordre.get());
    TRef<IResultat> Resultat;
    TTransportOrdresReseau::LireReponse(O, Octets, Resultat);
    return O->GetNombre();
  }
  static std::unique_ptr<TOrdreIncrementTcp, void (*)(TOrdreIncrementTcp*)> Increment(Cardinal ANombre, bool ASynchrone) {
    auto* O = Construire<TOrdreIncrementTcp>(TRef<IInterlocuteur>());
    O->SetNombre(ANombre);
    O->SetSynchrone(ASynchrone);
    return {O, [](TOrdreIncrementTcp* P) { delete P; }};
  }
  static TBytes HostClient(TypeGenreProcess AGenre, size_t ATaille = TypeEnvoiHostClient::TailleOctets) {
    TypeEnvoiHostClient H;
    H.Genre = AGenre;
    H.Host = u"poste-12";
    H.Version.NoVersion = 3;
    TBytes Octets(TypeEnvoiHostClient::TailleOctets);
    H.EcrireOctets(Octets.data());
    Octets.resize(ATaille);
    if (ATaille == TypeEnvoiHostClient::TailleOctetsAncienne) EcrireCardinalLE(Octets.data() + 37, 3);
    return Octets;
  }

  void DescripteursEpuises();

  TRef<TGestionnaireInterlocuteurs> FGestionnaire;
  std::unique_ptr<TClientServeurEssai> FComposant;
  Word FPort = 0;
};

TEST_F(ClientServeurTcp, ConnexionRecoitSonIdentifiantEtEchangeLesHosts) {
  TClientEssai A(FPort), B(FPort);
  const Integer IdentA = Identifiant(A), IdentB = Identifiant(B);
  EXPECT_GT(IdentA, 0);
  EXPECT_NE(IdentA, IdentB);

  A.Envoyer(CM_ENVOYER_HOST, HostClient(GP_Client));
  const TypeOrdreDecode Host = Recevoir(A, CM_ENVOYER_HOST);
  ASSERT_EQ(Host.Donnees.size(), TypeEnvoiHostServeur::TailleOctets);
  TypeEnvoiHostServeur Serveur;
  Serveur.LireOctets(Host.Donnees.data());
  EXPECT_EQ(Serveur.NomFichier.EnChaine(), u"Essai.vlt");
  EXPECT_EQ(Serveur.PortTCP, 4242);
  EXPECT_EQ(Serveur.IdentProfilServeur, 7u);
  EXPECT_EQ(Serveur.Host.EnChaine(), NomMachineLocale().substr(0, 31));
  TypeClientIP Client;
  ASSERT_TRUE(Tcp().ChercherClient(IdentA, Client));
  EXPECT_EQ(Client.GenreClient, GP_Client);
  EXPECT_EQ(Client.Host, u"poste-12");
  EXPECT_EQ(Client.Version.NoVersion, 3u);

  // The older record is answered with the older 109-byte one; another size changes nothing but
  // still brings the 402 bytes back.
  B.Envoyer(CM_ENVOYER_HOST, HostClient(GP_ServeurHttp, TypeEnvoiHostClient::TailleOctetsAncienne));
  const TypeOrdreDecode Ancien = Recevoir(B, CM_ENVOYER_HOST);
  ASSERT_EQ(Ancien.Donnees.size(), 109u);
  EXPECT_EQ(LireWordLE(Ancien.Donnees.data() + 83), 4242);
  EXPECT_EQ(LireCardinalLE(Ancien.Donnees.data() + 105), 7u);
  ASSERT_TRUE(Tcp().ChercherClient(IdentB, Client));
  EXPECT_EQ(Client.GenreClient, GP_ServeurHttp);
  EXPECT_EQ(Client.Version.NoVersion, 3u);
  B.Envoyer(CM_ENVOYER_HOST, HostClient(GP_Client, 100));
  EXPECT_EQ(Recevoir(B, CM_ENVOYER_HOST).Donnees.size(), TypeEnvoiHostServeur::TailleOctets);
  ASSERT_TRUE(Tcp().ChercherClient(IdentB, Client));
  EXPECT_EQ(Client.GenreClient, GP_ServeurHttp);
}

TEST_F(ClientServeurTcp, GenreRefuseDeconnecteLePair) {
  Tcp().GenreAutorise = [](const String&, TypeGenreProcess AGenre) { return AGenre != GP_Relais; };
  for (TypeGenreProcess Genre : {GP_Relais, GP_Controleur}) {
    TClientEssai C(FPort);
    Identifiant(C);
    C.Envoyer(CM_ENVOYER_HOST, HostClient(Genre));
    const TypeOrdreDecode D = Recevoir(C, CM_DECONNEXION);
    ASSERT_EQ(D.Donnees.size(), 16u);
    EXPECT_EQ(D.Donnees[0], MDA_AdresseIpInterditeACeTypeDeClient);
    EXPECT_TRUE(Attendre([&] { return C.Ferme(); }));
  }
  EXPECT_TRUE(Attendre([&] { return Tcp().ClientsConnectes()->NombreArticles() == 0; }));
}

// The black-lister plugged into the transport, on an injected clock: connections from one
// address that never get further add the "Connexion" malus each; the one that brings the points
// to the threshold (300) is dropped at its first read with the address's release date, later
// ones are closed at once until the exit delay passes, and another address is served meanwhile.
TEST_F(ClientServeurTcp, BlackListageDesConnexionsRepetees) {
  TDateTime Maintenant = 45000.5;
  DefinirHorloge([&] { return Maintenant; });
  // (malus of "Connexion", the connection that reaches the threshold); 25 is the default.
  for (const auto& [Malus, Noire] : {std::pair<Cardinal, size_t>{20, 15}, {25, 12}}) {
    SCOPED_TRACE(Malus);
    TClassBlackListageClientServeur BlackListage;
    BlackListage.DeclarerEvenementsInitiaux();
    BlackListage.DeclarerEvenement(EVENEMENT_CONNEXION, false, true, Malus, 0);
    BrancherBlackListage(Tcp(), BlackListage);

    std::vector<std::unique_ptr<TClientEssai>> Clients;
    for (size_t I = 1; I < Noire; ++I) {
      Clients.push_back(std::make_unique<TClientEssai>(FPort));
      ASSERT_GT(Identifiant(*Clients.back()), 0) << I;
    }
    // Below the threshold the address is served.
    Clients.back()->Envoyer(CM_DEMANDER_HOST, {});
    EXPECT_EQ(Recevoir(*Clients.back(), CM_ENVOYER_HOST).Donnees.size(), TypeEnvoiHostServeur::TailleOctets);

    TClientEssai Dernier(FPort);
    ASSERT_GT(Identifiant(Dernier), 0);
    Dernier.Envoyer(CM_DEMANDER_HOST, {});
    const TypeOrdreDecode D = Recevoir(Dernier, CM_DECONNEXION);
    ASSERT_EQ(D.Donnees.size(), TypeDeconnexionApplicatif::TailleOctets);
    TypeDeconnexionApplicatif Deconnexion;
    Deconnexion.LireOctets(D.Donnees.data());
    EXPECT_EQ(Deconnexion.Mode, MDA_AdresseIpBlacklistee);
    EXPECT_NEAR(Deconnexion.DateLiberation, Maintenant + BlackListage.FDelaiSortieBlackList[0].Valeur(), 1e-9);
    EXPECT_TRUE(Attendre([&] { return Dernier.Ferme(); }));
    EXPECT_TRUE(Dernier.Prendre(CM_ENVOYER_HOST) == std::nullopt);

    TClientEssai Refuse(FPort);
    EXPECT_TRUE(Attendre([&] { return Refuse.Ferme(); }));
    EXPECT_TRUE(Refuse.FRecus.empty());

    TClientEssai Autre(FPort, "127.0.0.2");
    EXPECT_GT(Identifiant(Autre), 0);

    Maintenant += BlackListage.FDelaiSortieBlackList[0].Valeur() + 1.0 / SecsPerDay;
    TClientEssai Libere(FPort);
    EXPECT_GT(Identifiant(Libere), 0);

    Tcp().AutoriserAdresse = nullptr;
    Tcp().GenreAutorise = nullptr;
    Tcp().EnregistrerEchecBlackListage = nullptr;
  }
}

// The component is the interlocutors' ICommuniquantReseau: an order executed through a
// one-connection interlocutor reaches that connection's peer, and only it, as a request that
// reads back whole.
TEST_F(ClientServeurTcp, OrdreParUnInterlocuteurAtteintSonClient) {
  TClientEssai A(FPort), B(FPort);
  const Integer IdentA = Identifiant(A);
  ASSERT_GT(Identifiant(B), 0);
  TRef<IInterlocuteur> Interlocuteur =
      CreerInterlocuteurClientUnique(CGenreEssai, TRef<ICommuniquantReseau>(FComposant.get()), CTransportTCP, IdentA);
  ASSERT_TRUE(Supports<IInterlocuteurReseau>(Interlocuteur)->EstConnecte());
  {
    const TObjetPossede Possede(Construire<TOrdreIncrementTcp>(Interlocuteur));
    auto* Ordre = dynamic_cast<TOrdreIncrementTcp*>(Possede.get());
    Ordre->SetNombre(41);
    Ordre->SetSynchrone(false);
    TRef<IResultat> Resultat;
    Ordre->Executer(&TComportementAsynchrone::Instance(), 0x40, Resultat);
    EXPECT_FALSE(Resultat);
  }
  const TypeOrdreDecode R = Recevoir(A, CM_ENVOYER_OrdreReseau);
  ASSERT_GE(R.Donnees.size(), TypeEnteteRequeteOrdreReseau::TailleOctets);
  TypeEnteteRequeteOrdreReseau Entete;
  Entete.LireOctets(R.Donnees.data());
  EXPECT_EQ(Entete.GenreInterlocuteur, CGenreEssai);
  EXPECT_EQ(Entete.AutorisationsSpeciales, 0x40u);
  ASSERT_EQ(Entete.TailleOrdre, R.Donnees.size() - TypeEnteteRequeteOrdreReseau::TailleOctets);
  auto* Flux = new TMemoryStream;
  Flux->Write(R.Donnees.data() + TypeEnteteRequeteOrdreReseau::TailleOctets, Entete.TailleOrdre);
  Flux->SetPosition(0);
  auto Lecteur = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true, Flux, true);
  const TObjetPossede Lu(Lecteur->LireObjet(&TFSModeRequete::Instance()));
  auto* Recu = dynamic_cast<TOrdreIncrementTcp*>(Lu.get());
  ASSERT_NE(Recu, nullptr);
  EXPECT_EQ(Entete.NomClasse.EnChaine(), Recu->GetMetaInfoClasse()->GetNom());
  EXPECT_EQ(Recu->GetNombre(), 41u);
  Application().ProcessMessages();
  EXPECT_FALSE(B.Prendre(CM_ENVOYER_OrdreReseau).has_value());
}

// An exception that asks the server to stop, raised while an order that came on a socket is
// processed, leaves the transport and reaches the event loop once the sender has its answer (a
// synchronous order only); an ordinary one stays inside. The connection is served afterwards.
TEST_F(ClientServeurTcp, ArretServeurSortDuTransport) {
  TClientEssai A(FPort);
  ASSERT_GT(Identifiant(A), 0);
  Integer Arrets = 0;
  // The event loop run until the condition holds, the stops that leave it counted.
  const auto Pomper = [&Arrets](const std::function<bool()>& ACondition) {
    const auto Fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      if (ACondition()) return true;
      if (std::chrono::steady_clock::now() >= Fin) return false;
      try {
        Application().HandleMessage();
      } catch (const EExceptionArretServeurNecessaire&) {
        ++Arrets;
      }
    }
  };
  struct {
    Cardinal Nombre;
    bool Synchrone;
    Integer Arrets;
  } const Cas[] = {{667, true, 1}, {667, false, 1}, {666, true, 0}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(testing::Message() << C.Nombre << " " << C.Synchrone);
    Arrets = 0;
    A.EnvoyerOrdre(*Increment(C.Nombre, C.Synchrone));
    std::optional<TypeOrdreDecode> R;
    if (C.Synchrone) {
      ASSERT_TRUE(Pomper([&] { return (R || (R = A.Prendre(CM_REPONDRE_OrdreReseau))) && Arrets == C.Arrets; }));
      TypeEnteteReponseOrdreReseau Reponse;
      ASSERT_GE(R->Donnees.size(), TypeEnteteReponseOrdreReseau::TailleOctets);
      Reponse.LireOctets(R->Donnees.data());
      EXPECT_EQ(Reponse.NomClasse.EnChaine(), u"TORDREDECLENCHEREXCEPTION");
    } else {
      ASSERT_TRUE(Pomper([&] { return Arrets == C.Arrets; }));
    }
    // Nothing more leaves the loop, and an asynchronous order is not answered.
    Integer Tours = 0;
    Pomper([&Tours] { return ++Tours > 20; });
    EXPECT_EQ(Arrets, C.Arrets);
    EXPECT_FALSE(A.Prendre(CM_REPONDRE_OrdreReseau).has_value());
  }
  String Classe;
  A.EnvoyerOrdre(*Increment(10, true));
  std::optional<TypeOrdreDecode> R;
  ASSERT_TRUE(Pomper([&] { return (R = A.Prendre(CM_REPONDRE_OrdreReseau)).has_value(); }));
  EXPECT_EQ(Reponse(*R, Classe), 11u);
  EXPECT_EQ(Arrets, 0);
}

// Two orders that arrive in one read are processed in one pass: what they send (their answers,
// a frame each to another peer) leaves only after the pass's durability step, run once for
// both. When that step fails, neither answer nor frame leaves: each order is answered with the
// failure, which then reaches the event loop once.
TEST_F(ClientServeurTcp, LesOrdresDUnePasseAttendentSaDurabilite) {
  TClientEssai A(FPort), B(FPort);
  ASSERT_GT(Identifiant(A), 0);
  const Integer IdentB = Identifiant(B);
  ASSERT_GT(IdentB, 0);
  for (const bool Echec : {false, true}) {
    SCOPED_TRACE(Echec);
    Integer Durabilites = 0;
    bool RienParti = true;
    const char Cle = 0;
    TOrdreIncrementTcp::SurTraiter = [&] {
      Tcp().EnvoyerOrdre(TCommunicationTcp::AdresseConnexion(IdentB), CM_DEBUT_REQUETE);
      TPasseTraitement::Courante()->AjouterDurabilite(&Cle, [&] {
        ++Durabilites;
        RienParti = !B.Prendre(CM_DEBUT_REQUETE) && !A.Prendre(CM_REPONDRE_OrdreReseau);
        if (Echec) throw EExceptionArretServeurNecessaire(u"flush refusé");
      });
    };
    TBytes Deux;
    for (Cardinal Nombre : {10u, 20u}) {
      const TBytes Requete = RequeteOrdre(*Increment(Nombre, true));
      const TBytes Trame =
          ConstruireTrameClaire(ConstruireOrdre({0, GE_Unique}, CM_ENVOYER_OrdreReseau, Requete.data(), Requete.size()));
      Deux.insert(Deux.end(), Trame.begin(), Trame.end());
    }
    A.EnvoyerBrut(Deux);
    Integer Arrets = 0;
    std::vector<TypeOrdreDecode> Reponses;
    const auto Fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Reponses.size() < 2 && std::chrono::steady_clock::now() < Fin) {
      try {
        Application().HandleMessage();
      } catch (const EExceptionArretServeurNecessaire&) {
        ++Arrets;
      }
      while (auto R = A.Prendre(CM_REPONDRE_OrdreReseau)) Reponses.push_back(std::move(*R));
    }
    ASSERT_EQ(Reponses.size(), 2u);
    EXPECT_EQ(Durabilites, 1);
    EXPECT_TRUE(RienParti) << "nothing left before the pass was durable";
    EXPECT_EQ(Arrets, Echec ? 1 : 0);
    for (size_t I = 0; I < 2; ++I) {
      String Classe;
      if (!Echec) {
        EXPECT_EQ(Reponse(Reponses[I], Classe), I == 0 ? 11u : 21u);
        continue;
      }
      TypeEnteteReponseOrdreReseau Entete;
      ASSERT_GE(Reponses[I].Donnees.size(), TypeEnteteReponseOrdreReseau::TailleOctets);
      Entete.LireOctets(Reponses[I].Donnees.data());
      EXPECT_EQ(Entete.NomClasse.EnChaine(), u"TORDREDECLENCHEREXCEPTION");
    }
    // The frames to the other peer follow their orders' fate.
    Integer Tours = 0;
    Attendre([&Tours] { return ++Tours > 20; });
    Integer Trames = 0;
    while (B.Prendre(CM_DEBUT_REQUETE)) ++Trames;
    EXPECT_EQ(Trames, Echec ? 0 : 2);
  }
  TOrdreIncrementTcp::SurTraiter = nullptr;
}

// While other peers are sending, an order that arrives during a pass joins it when the pass
// holds frames for a connection that sent nothing in it (here the first order sends one to C):
// the three answers leave after the pass's one durability step. A pass that has run
// CDureeMaxPasseMs takes no more, nor does a pass that holds only its senders' answers: the
// late order gets a pass of its own.
TEST_F(ClientServeurTcp, UnOrdreArrivePendantUnePasseOccupeeLaRejoint) {
  TInstantStable Maintenant = std::chrono::steady_clock::now();
  DefinirHorlogeStable([&] { return Maintenant; });
  TClientEssai A(FPort), B(FPort), C(FPort);
  ASSERT_GT(Identifiant(A), 0);
  ASSERT_GT(Identifiant(B), 0);
  const Integer IdentC = Identifiant(C);
  ASSERT_GT(IdentC, 0);
  struct {
    Cardinal AvanceMs;
    bool TramePourC;
    Integer Passes;
  } const Cas[] = {{0, true, 1}, {CDureeMaxPasseMs, true, 2}, {0, false, 2}};
  for (const auto& Un : Cas) {
    SCOPED_TRACE(testing::Message() << Un.AvanceMs << " " << Un.TramePourC);
    Integer Durabilites = 0;
    bool Envoye = false;
    const char Cle = 0;
    TOrdreIncrementTcp::SurTraiter = [&] {
      TPasseTraitement::Courante()->AjouterDurabilite(&Cle, [&] { ++Durabilites; });
      if (Envoye) return;
      Envoye = true;
      if (Un.TramePourC) Tcp().EnvoyerOrdre(TCommunicationTcp::AdresseConnexion(IdentC), CM_DEBUT_REQUETE);
      Maintenant += std::chrono::milliseconds(Un.AvanceMs);
      C.EnvoyerOrdre(*Increment(30, true));
    };
    A.EnvoyerOrdre(*Increment(10, true));
    B.EnvoyerOrdre(*Increment(20, true));
    for (TClientEssai* P : {&A, &B, &C}) Recevoir(*P, CM_REPONDRE_OrdreReseau);
    EXPECT_EQ(Durabilites, Un.Passes);
    if (Un.TramePourC) Recevoir(C, CM_DEBUT_REQUETE);
  }
  TOrdreIncrementTcp::SurTraiter = nullptr;
}

// An order whose frame is inflated in steps is processed in a pass too: its answer leaves only
// after the pass's durability step.
TEST_F(ClientServeurTcp, UnOrdreInflateParEtapesAttendLaDurabiliteDeSaPasse) {
  Tcp().TailleEtapeDecompression = 8;
  TClientEssai A(FPort);
  ASSERT_GT(Identifiant(A), 0);
  Integer Durabilites = 0;
  bool RienParti = false;
  const char Cle = 0;
  TOrdreIncrementTcp::SurTraiter = [&] {
    TPasseTraitement* Passe = TPasseTraitement::Courante();
    ASSERT_NE(Passe, nullptr);
    Passe->AjouterDurabilite(&Cle, [&] {
      ++Durabilites;
      RienParti = !A.Prendre(CM_REPONDRE_OrdreReseau);
    });
  };
  A.EnvoyerOrdre(*Increment(10, true));
  String Classe;
  std::optional<TypeOrdreDecode> R;
  ASSERT_TRUE(Attendre([&] { return (R = A.Prendre(CM_REPONDRE_OrdreReseau)).has_value(); }));
  TOrdreIncrementTcp::SurTraiter = nullptr;
  EXPECT_EQ(Reponse(*R, Classe), 11u);
  EXPECT_EQ(Durabilites, 1);
  EXPECT_TRUE(RienParti);
}

// The process out of file descriptors: a connection waiting to be accepted makes the accept
// fail; the accepting pauses (one report per pause, with the count) instead of failing again at
// once, a connection already open is served meanwhile, and the waiting client is served once
// descriptors are free again. Run in a child process, whose descriptor limit is lowered; the
// pause is counted on an injected clock.
TEST_F(ClientServeurTcp, DescripteursEpuisesSuspendentLAcceptation) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(DescripteursEpuises(), testing::ExitedWithCode(0), "");
}

void ClientServeurTcp::DescripteursEpuises() {
  const auto Verifier = [](bool ACondition, const char* AQuoi) {
    if (ACondition) return;
    std::fprintf(stderr, "échec : %s\n", AQuoi);
    std::_Exit(1);
  };
  TInstantStable Instant = MaintenantStable();
  DefinirHorlogeStable([&Instant] { return Instant; });
  Tcp().DelaiPauseAcceptationMs = 1000;
  std::vector<String> Rapports;
  Tcp().AfficherErreur = [&Rapports](const String& ATexte) { Rapports.push_back(ATexte); };
  const auto Tourner = [](Integer ATours) {
    for (Integer I = 0; I < ATours; ++I) Application().HandleMessage();
  };

  TClientEssai Ouvert(FPort);
  Verifier(Identifiant(Ouvert) > 0, "connexion ouverte");
  // One round trip before the descriptors run out: clang's check of dynamic types opens a pipe
  // the first time it meets a type, so every type of the answer's path is met here first.
  Ouvert.Envoyer(CM_DEMANDER_HOST, {});
  Verifier(Recevoir(Ouvert, CM_ENVOYER_HOST).Donnees.size() == TypeEnvoiHostServeur::TailleOctets,
           "connexion ouverte servie avant l'épuisement");
  TClientEssai EnAttente(FPort);  // waits in the listening queue until the loop runs
  rlimit Limite{};
  getrlimit(RLIMIT_NOFILE, &Limite);
  const rlim_t Initiale = Limite.rlim_cur;
  Limite.rlim_cur = 256;
  Verifier(setrlimit(RLIMIT_NOFILE, &Limite) == 0, "setrlimit");
  std::vector<int> Occupes;
  for (int D; (D = ::dup(0)) >= 0;) Occupes.push_back(D);
  Verifier(errno == EMFILE, "descripteurs épuisés");

  Tourner(50);
  Verifier(Rapports.size() == 1, "un rapport pour la première pause");
  Verifier(Rapports[0].find(u"suspendue 1000 ms (1 échec") != String::npos, "le compte dans le rapport");
  Ouvert.Envoyer(CM_DEMANDER_HOST, {});
  Verifier(Recevoir(Ouvert, CM_ENVOYER_HOST).Donnees.size() == TypeEnvoiHostServeur::TailleOctets,
           "connexion ouverte servie pendant la pause");
  Instant += std::chrono::milliseconds(1000);
  Tourner(50);
  Verifier(Rapports.size() == 2, "un rapport par pause");
  Verifier(Rapports[1].find(u"(2 échec") != String::npos, "le compte des échecs consécutifs");

  for (int D : Occupes) ::close(D);
  Limite.rlim_cur = Initiale;
  setrlimit(RLIMIT_NOFILE, &Limite);
  Instant += std::chrono::milliseconds(1000);
  Verifier(Identifiant(EnAttente) > 0, "client servi une fois les descripteurs libérés");
  EnAttente.Envoyer(CM_DEMANDER_HOST, {});
  Verifier(Recevoir(EnAttente, CM_ENVOYER_HOST).Donnees.size() == TypeEnvoiHostServeur::TailleOctets, "réponse");
  Verifier(Rapports.size() == 2, "plus de rapport");
  std::_Exit(0);
}

// A small frame inflating to 32 MB is inflated in steps between the loop's other events: a
// well-behaved client is answered while it is being inflated, and the order sent behind it on
// its own connection is answered after it.
TEST_F(ClientServeurTcp, ClientServiPendantUneDecompression) {
  Tcp().TailleEtapeDecompression = 64 << 10;
  TClientEssai Lourd(FPort), Sage(FPort);
  ASSERT_GT(Identifiant(Lourd), 0);
  ASSERT_GT(Identifiant(Sage), 0);
  const TBytes Zeros(32 << 20, 0);
  TBytes Octets = ConstruireTrameClaire(ConstruireOrdre({0, GE_Unique}, CM_ENVOYER_HOST, Zeros.data(), Zeros.size()));
  const TBytes Demande = ConstruireTrameClaire(ConstruireOrdre({0, GE_Unique}, CM_DEMANDER_HOST, nullptr, 0));
  Octets.insert(Octets.end(), Demande.begin(), Demande.end());
  Lourd.EnvoyerBrut(Octets);
  ASSERT_TRUE(Attendre([&] { return Tcp().NombreDecompressionsEnCours() == 1; }));

  Sage.Envoyer(CM_DEMANDER_HOST, {});
  EXPECT_EQ(Recevoir(Sage, CM_ENVOYER_HOST).Donnees.size(), TypeEnvoiHostServeur::TailleOctets);
  EXPECT_EQ(Tcp().NombreDecompressionsEnCours(), 1u);
  EXPECT_FALSE(Lourd.Prendre(CM_ENVOYER_HOST).has_value());

  // The large order (too long for its code: reported, not handled), then the one behind it.
  EXPECT_EQ(Recevoir(Lourd, CM_ENVOYER_HOST).Donnees.size(), TypeEnvoiHostServeur::TailleOctets);
  EXPECT_EQ(Tcp().NombreDecompressionsEnCours(), 0u);
  EXPECT_FALSE(Lourd.Ferme());
}

TEST_F(ClientServeurTcp, OrdresDansLesDeuxSens) {
  TClientEssai C(FPort);
  const Integer Ident = Identifiant(C);
  String Classe;

  // Synchronous: answered under its class; asynchronous: processed, not answered.
  C.EnvoyerOrdre(*Increment(41, false));
  C.EnvoyerOrdre(*Increment(10, true));
  EXPECT_EQ(Reponse(Recevoir(C, CM_REPONDRE_OrdreReseau), Classe), 11u);
  EXPECT_EQ(Classe, u"TORDREINCREMENTTCP");
  EXPECT_FALSE(C.Prendre(CM_REPONDRE_OrdreReseau));

  // An order whose processing raises is answered with the exception order.
  C.EnvoyerOrdre(*Increment(666, true));
  auto Reponse666 = Recevoir(C, CM_REPONDRE_OrdreReseau);
  EXPECT_THROW(Reponse(Reponse666, Classe), Exception);
  EXPECT_EQ(Classe, u"TORDREDECLENCHEREXCEPTION");

  // A header that names another class than the bytes is not read: answered with an exception.
  // The names compare upper-cased: the class's name in another case is read.
  for (const StringView Autre : {u"TAUTREORDRE", u"TORDREINCREMENTTCQ"}) {
    C.EnvoyerOrdre(*Increment(1, false), 0, String(Autre));
    EXPECT_THROW(Reponse(Recevoir(C, CM_REPONDRE_OrdreReseau), Classe), Exception);
    EXPECT_EQ(Classe, u"TORDREDECLENCHEREXCEPTION");
  }
  C.EnvoyerOrdre(*Increment(1, true), 0, u"tOrdreIncrementTcp");
  EXPECT_EQ(Reponse(Recevoir(C, CM_REPONDRE_OrdreReseau), Classe), 2u);
  EXPECT_EQ(Classe, u"TORDREINCREMENTTCP");

  // Server to client: the request header and the order's bytes.
  const auto Ordre = Increment(5, false);
  TRef<IResultat> Resultat;
  FComposant->EnvoyerOrdreReseauAsynchrone(CTransportTCP, {Ident, GE_Unique}, Ordre.get(), 0x10, Resultat);
  const TypeOrdreDecode Requete = Recevoir(C, CM_ENVOYER_OrdreReseau);
  ASSERT_GE(Requete.Donnees.size(), TypeEnteteRequeteOrdreReseau::TailleOctets);
  TypeEnteteRequeteOrdreReseau Entete;
  Entete.LireOctets(Requete.Donnees.data());
  EXPECT_EQ(Entete.NomClasse.EnChaine(), u"TORDREINCREMENTTCP");
  EXPECT_EQ(Entete.AutorisationsSpeciales, 0x10u);
  String Nom;
  bool Synchrone = true;
  ASSERT_TRUE(LireEnteteRequete(Requete.Donnees.data() + TypeEnteteRequeteOrdreReseau::TailleOctets,
                                Entete.TailleOrdre, Nom, Synchrone));
  EXPECT_EQ(Nom, u"TORDREINCREMENTTCP");
  EXPECT_FALSE(Synchrone);
}

// The head of a request read where it lies: every count is checked against the bytes there.
TEST(EnteteRequete, LuDansLesBornesDesOctets) {
  struct TCas {
    TBytes Octets;
    bool Lu;
    String Nom;
    bool Synchrone;
  };
  const TCas Cas[] = {
      {{3, 0, 0, 0, 'A', 'B', 'C', 1, 9}, true, u"ABC", true},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0}, true, u"", false},   // a negative count: no name
      {{3, 0, 0, 0, 'A', 'B', 'C'}, false, u"", false},  // the flag missing
      {{50, 0, 0, 0, 'A', 'B', 'C', 1}, false, u"", false},
      {{0xFF, 0xFF, 0xFF, 0x7F, 'A', 1}, false, u"", false},
      {{0, 0, 0}, false, u"", false},
  };
  for (const TCas& C : Cas) {
    String Nom;
    bool Synchrone = false;
    EXPECT_EQ(LireEnteteRequete(C.Octets.data(), C.Octets.size(), Nom, Synchrone), C.Lu) << C.Octets.size();
    if (!C.Lu) continue;
    EXPECT_EQ(Nom, C.Nom);
    EXPECT_EQ(Synchrone, C.Synchrone);
  }
}

TEST_F(ClientServeurTcp, OrdreNonAutorise) {
  std::vector<Integer> Demandeurs;
  Tcp().OrdreReseauAutorise = [&](Integer AIdent, const String&, Integer, Cardinal) {
    Demandeurs.push_back(AIdent);
    return false;
  };
  TClientEssai C(FPort);
  const Integer Ident = Identifiant(C);
  C.EnvoyerOrdre(*Increment(1, false), 999);  // dropped
  C.EnvoyerOrdre(*Increment(1, true), 999);   // answered with the refusal
  String Classe;
  EXPECT_THROW(Reponse(Recevoir(C, CM_REPONDRE_OrdreReseau), Classe), Exception);
  EXPECT_EQ(Classe, u"TORDREDECLENCHEREXCEPTION");
  EXPECT_FALSE(C.Prendre(CM_REPONDRE_OrdreReseau));
  // The sender is the connection, whatever the frame says.
  EXPECT_EQ(Demandeurs, (std::vector<Integer>{Ident, Ident}));
}

// Carried clients are records of the server's table: only a peer that introduced itself as a
// relay gets identifiers for them.
TEST_F(ClientServeurTcp, SeulUnRelaisObtientDesIdentifiantsDeConnexionsPortees) {
  TClientEssai Client(FPort);
  Identifiant(Client);
  Client.Envoyer(CM_ENVOYER_HOST, HostClient(GP_Client));
  Recevoir(Client, CM_ENVOYER_HOST);
  TBytes Demande(4);
  EcrireCardinalLE(Demande.data(), 5);
  const Cardinal Avant = Tcp().ClientsConnectes()->NombreArticles();
  Client.Envoyer(CM_DEMANDER_IDENT_CONNEXION, Demande);
  // Answered in order: once the host record's answer is back, the request was dropped.
  Client.Envoyer(CM_ENVOYER_HOST, HostClient(GP_Client));
  Recevoir(Client, CM_ENVOYER_HOST);
  EXPECT_FALSE(Client.Prendre(CM_ENVOYER_IDENT_CONNEXION));
  EXPECT_EQ(Tcp().ClientsConnectes()->NombreArticles(), Avant);
}

TEST_F(ClientServeurTcp, RelaisParlePourSesSeulsClients) {
  std::vector<Integer> Demandeurs;
  Tcp().OrdreReseauAutorise = [&](Integer AIdent, const String&, Integer, Cardinal) {
    Demandeurs.push_back(AIdent);
    return true;
  };
  auto PRelais = std::make_unique<TClientEssai>(FPort);
  TClientEssai &Relais = *PRelais, Autre(FPort);
  const Integer IdentRelais = Identifiant(Relais), IdentAutre = Identifiant(Autre);
  Relais.Envoyer(CM_ENVOYER_HOST, HostClient(GP_Relais));
  Recevoir(Relais, CM_ENVOYER_HOST);
  TBytes Demande(4);
  EcrireCardinalLE(Demande.data(), 77);
  Relais.Envoyer(CM_DEMANDER_IDENT_CONNEXION, Demande);
  const TypeOrdreDecode Donne = Recevoir(Relais, CM_ENVOYER_IDENT_CONNEXION);
  ASSERT_EQ(Donne.Donnees.size(), 8u);
  EXPECT_EQ(LireCardinalLE(Donne.Donnees.data()), 77u);
  const Integer Porte = LireIntegerLE(Donne.Donnees.data() + 4);
  EXPECT_EQ(Donne.Infos.IdentConnexion, Porte);  // the carried client's identifier in the frame
  EXPECT_EQ(Tcp().ChercherConnexionRacine(Porte), IdentRelais);

  String Classe;
  Relais.EnvoyerOrdre(*Increment(1, true), Porte);
  const TypeOrdreDecode R = Recevoir(Relais, CM_REPONDRE_OrdreReseau);
  EXPECT_EQ(R.Infos.IdentConnexion, Porte);
  EXPECT_EQ(Reponse(R, Classe), 2u);
  Relais.EnvoyerOrdre(*Increment(1, true), IdentAutre);  // not its own: dropped
  Relais.EnvoyerOrdre(*Increment(3, true), IdentRelais);
  EXPECT_EQ(Reponse(Recevoir(Relais, CM_REPONDRE_OrdreReseau), Classe), 4u);
  EXPECT_EQ(Demandeurs, (std::vector<Integer>{Porte, IdentRelais}));
  EXPECT_FALSE(Autre.Prendre(CM_REPONDRE_OrdreReseau));

  // The relay gone, its carried client goes with it.
  PRelais.reset();
  EXPECT_TRUE(Attendre([&] {
    TypeClientIP C;
    return !Tcp().ChercherClient(Porte, C) && !Tcp().ChercherClient(IdentRelais, C);
  }));
}

TEST_F(ClientServeurTcp, DiffusionAuxLoguesSaufExpediteur) {
  TClientEssai A(FPort), B(FPort), N(FPort);
  const Integer IdentA = Identifiant(A), IdentB = Identifiant(B);
  Identifiant(N);
  for (Integer Ident : {IdentA, IdentB}) {
    TypeClientIP Client;
    const Cardinal Numero = Tcp().ChercherClient(Ident, Client);
    Client.Statut = AutoriseModif;
    Tcp().ModifierClient(Numero, Client, false);
  }
  Tcp().EnvoyerOrdre({IdentA, GE_TousLoguesSauf}, 0x7777);
  Recevoir(B, 0x7777);
  Tcp().EnvoyerOrdre({0, GE_TousConnectes}, 0x7778);
  Recevoir(N, 0x7778);
  Recevoir(A, 0x7778);
  EXPECT_FALSE(A.Prendre(0x7777));
  EXPECT_FALSE(N.Prendre(0x7777));
}

// A broadcast order is written and compressed only when a connection would receive it: with
// nobody connected, or only connections its addressing leaves out, no frame is built; one
// logged-in peer gets it whole.
TEST_F(ClientServeurTcp, DiffusionSansDestinataireNeConstruitAucuneTrame) {
  const auto Diffuser = [&](TypeGenreEchange AGenre) {
    const auto Ordre = Increment(41, false);
    TRef<IResultat> Resultat;
    const Cardinal Avant = Tcp().NombreTramesConstruites();
    FComposant->EnvoyerOrdreReseauAsynchrone(CTransportTCP, {0, AGenre}, Ordre.get(), 0, Resultat);
    return Tcp().NombreTramesConstruites() - Avant;
  };
  // The broadcast interlocutor over the component answers as its addressing would reach.
  const auto Diffusion = Creer<TInterlocuteurDiffusionTCP>(1, nullptr, TRef<ICommuniquantReseau>(FComposant.get()));
  const auto Joint = [&](Integer AAutorisations) { return AUnDestinataire(Diffusion.get(), AAutorisations); };
  EXPECT_EQ(Diffuser(GE_TousConnectes), 0u);
  EXPECT_FALSE(Joint(0x20));
  TClientEssai A(FPort);
  const Integer IdentA = Identifiant(A);
  EXPECT_TRUE(Joint(0x20));
  EXPECT_FALSE(Joint(0x40));
  EXPECT_EQ(Diffuser(GE_TousLogues), 0u);
  EXPECT_EQ(Diffuser(GE_TousLoguesAvecBasePublieeDemandee), 0u);
  EXPECT_FALSE(Tcp().AUnDestinataire({IdentA, GE_TousLoguesSauf}));
  TypeClientIP Client;
  const Cardinal Numero = Tcp().ChercherClient(IdentA, Client);
  Client.Statut = AutoriseModif;
  Tcp().ModifierClient(Numero, Client, false);
  EXPECT_TRUE(Joint(0x40));
  EXPECT_FALSE(Joint(0x40 | CAutorisationAdministrateursSeulement));  // not an administrator
  EXPECT_FALSE(Tcp().AUnDestinataire({IdentA, GE_TousLoguesSauf}));
  EXPECT_TRUE(Tcp().AUnDestinataire({IdentA, GE_Unique}));
  EXPECT_EQ(Diffuser(GE_TousLogues), 1u);
  const TypeOrdreDecode R = Recevoir(A, CM_ENVOYER_OrdreReseau);
  TypeEnteteRequeteOrdreReseau Entete;
  ASSERT_GE(R.Donnees.size(), TypeEnteteRequeteOrdreReseau::TailleOctets);
  Entete.LireOctets(R.Donnees.data());
  const auto Ordre = Increment(41, false);
  EXPECT_EQ(Entete.NomClasse.EnChaine(), Ordre->GetMetaInfoClasse()->GetNom());
  const TBytes Attendu = TTransportOrdresReseau::EcrireRequete(Ordre.get());
  EXPECT_EQ(TBytes(R.Donnees.begin() + TypeEnteteRequeteOrdreReseau::TailleOctets, R.Donnees.end()), Attendu);
}

TEST_F(ClientServeurTcp, InactiviteSelonLeReglage) {
  TInstantStable Maintenant = std::chrono::steady_clock::now();
  DefinirHorlogeStable([&] { return Maintenant; });
  int Lus = 0;
  Tcp().SurErreurEchange = [&](const TypeAdresseSocket&, const String&, const String&) { ++Lus; };
  TClientEssai C(FPort);
  Identifiant(C);
  for (bool Deconnecter : {false, true}) {
    Tcp().DeconnexionClientsTcpMorts = Deconnecter;
    Maintenant += std::chrono::seconds(100);
    const int Avant = Lus;
    C.Envoyer(0x7777, {});  // an order every 100 s keeps it (unknown: reported, which tells it was read)
    Attendre([&] { return Lus > Avant; });
    Maintenant += std::chrono::seconds(100);
    Application().ProcessMessages();
    EXPECT_FALSE(C.Ferme());
  }
  Maintenant += std::chrono::seconds(121);
  EXPECT_TRUE(Attendre([&] { return C.Ferme(); }));
  Tcp().SurErreurEchange = nullptr;
}

// The frames sent to a connection while one event is handled are written together once the
// handlers ready in that pass have run (after what ends the order, its flush included); a frame
// alone, even larger than the send limit, is delivered.
TEST_F(ClientServeurTcp, LesTramesDUnePassePartentEnsembleApresElle) {
  Tcp().TailleMaxEnvoi = 1 << 16;
  TClientEssai C(FPort);
  const Integer Ident = Identifiant(C);
  std::mt19937 Alea(2);
  TBytes Gros(1 << 17);
  for (Byte& O : Gros) O = static_cast<Byte>(Alea());
  Tcp().EnvoyerOrdre({Ident, GE_Unique}, 0x7771, nullptr, 0);
  Tcp().EnvoyerOrdre({Ident, GE_Unique}, 0x7772, nullptr, 0);
  Byte Octet;
  EXPECT_EQ(::recv(C.FSocket, &Octet, 1, MSG_DONTWAIT | MSG_PEEK), -1);
  EXPECT_EQ(Recevoir(C, 0x7771).CodeOrdre, 0x7771u);
  EXPECT_EQ(Recevoir(C, 0x7772).CodeOrdre, 0x7772u);
  Tcp().EnvoyerOrdre({Ident, GE_Unique}, 0x7773, Gros.data(), Gros.size());
  EXPECT_EQ(Recevoir(C, 0x7773).Donnees, Gros);
  EXPECT_EQ(Tcp().NombreConnexions(), 1u);
}

// A pass's frames go to the socket in one send; what a slow reader's socket does not take waits,
// and the frames of the next pass and those sent outside any pass come behind it, in order.
TEST_F(ClientServeurTcp, CeQueLaSocketNePrendPasAttendEtLaSuiteVientDerriere) {
  TClientEssai C(FPort);
  const Integer Ident = Identifiant(C);
  std::mt19937 Alea(3);
  TBytes Gros(8 << 20);
  for (Byte& O : Gros) O = static_cast<Byte>(Alea());
  for (const Cardinal Code : {0x7781u, 0x7783u}) {
    TPasseTraitement Passe;
    if (Code == 0x7781u) Tcp().EnvoyerOrdre({Ident, GE_Unique}, Code, Gros.data(), Gros.size());
    Tcp().EnvoyerOrdre({Ident, GE_Unique}, Code + 1, nullptr, 0);
    Passe.Terminer();
  }
  Tcp().EnvoyerOrdre({Ident, GE_Unique}, 0x7785, nullptr, 0);
  std::vector<Cardinal> Codes;
  ASSERT_TRUE(Attendre([&] {
    C.Lire();
    Codes.clear();
    for (const TypeOrdreDecode& R : C.FRecus)
      if (R.CodeOrdre >= 0x7781u && R.CodeOrdre <= 0x7785u) Codes.push_back(R.CodeOrdre);
    return Codes.size() == 4;
  }));
  EXPECT_EQ(Codes, (std::vector<Cardinal>{0x7781u, 0x7782u, 0x7784u, 0x7785u}));
  EXPECT_EQ(Recevoir(C, 0x7781u).Donnees, Gros);
  EXPECT_EQ(Tcp().NombreConnexions(), 1u);
}

TEST_F(ClientServeurTcp, PairQuiNeLitPasEstDeconnecte) {
  Tcp().TailleMaxEnvoi = 1 << 20;
  TClientEssai C(FPort);
  const Integer Ident = Identifiant(C);
  std::mt19937 Alea(1);
  TBytes Bloc(1 << 20);
  for (Byte& O : Bloc) O = static_cast<Byte>(Alea());
  for (int I = 0; I < 64 && Tcp().NombreConnexions() > 0; ++I) {
    Tcp().EnvoyerOrdre({Ident, GE_Unique}, 0x7777, Bloc.data(), Bloc.size());
    Application().ProcessMessages();
  }
  EXPECT_TRUE(Attendre([&] { return Tcp().NombreConnexions() == 0; }));
}

// 200 clients at once, one of them sending garbage: the garbage one is dropped and every other
// one is served.
TEST_F(ClientServeurTcp, DeuxCentsClientsEtUnPerturbateur) {
  constexpr int N = 200;
  std::vector<std::unique_ptr<TClientEssai>> Clients;
  for (int I = 0; I < N; ++I) Clients.push_back(std::make_unique<TClientEssai>(FPort));
  TClientEssai Perturbateur(FPort);
  for (int I = 0; I < N; ++I) {
    Clients[I]->EnvoyerOrdre(*Increment(1000 + I, true));
    if (I == N / 2) Perturbateur.EnvoyerBrut(TBytes{1, 1, 0xFF, 0xFF, 0xFF, 0x7F, 'x', 'y'});
  }
  std::vector<Cardinal> Reponses(N, 0);
  int Servis = 0;
  String Classe;
  EXPECT_TRUE(Attendre([&] {
    for (int I = 0; I < N; ++I)
      if (!Reponses[I])
        if (auto R = Clients[I]->Prendre(CM_REPONDRE_OrdreReseau)) {
          Reponses[I] = Reponse(*R, Classe);
          ++Servis;
        }
    return Servis == N && Perturbateur.Ferme();
  }));
  for (int I = 0; I < N; ++I) EXPECT_EQ(Reponses[I], Cardinal(1001 + I)) << I;
  EXPECT_TRUE(Attendre([&] { return Tcp().NombreConnexions() == size_t(N); }));
  for (auto& C : Clients) EXPECT_FALSE(C->Ferme());
}

TEST_F(ClientServeurTcp, DesactivationAvecModeAvertitChaqueConnexion) {
  TClientEssai A(FPort), B(FPort);
  Identifiant(A);
  Identifiant(B);
  FComposant->Desactiver(MDA_ArretFonctionServeur);
  EXPECT_FALSE(FComposant->EstActif());
  for (TClientEssai* C : {&A, &B}) {
    const TypeOrdreDecode D = Recevoir(*C, CM_DECONNEXION);
    ASSERT_EQ(D.Donnees.size(), 16u);
    EXPECT_EQ(D.Donnees[0], MDA_ArretFonctionServeur);
    EXPECT_TRUE(Attendre([&] { return C->Ferme(); }));
  }
}

TEST_F(ClientServeurTcp, ModeExclusifVerrouilleResteInchange) {
  TClientEssai C(FPort);
  const Integer Ident = Identifiant(C);
  TypeClientIP Client;
  const Cardinal Numero = Tcp().ChercherClient(Ident, Client);
  Client.Statut = AutoriseModif;
  Client.GenreBaseDemandee = GBD_BasePubliee;
  Tcp().ModifierClient(Numero, Client, false);
  int Changements = 0;
  FComposant->SurChangementModeExclusif = [&](bool, TypeGenreProcess, Integer, bool, TypeActionExclusive, Integer) {
    ++Changements;
  };
  Tcp().ChangerVerrouServeur(true);
  const TypeOrdreDecode Verrou = Recevoir(C, CM_CHANGEMENT_VERROU_MODE_EXCLUSIF);
  EXPECT_EQ(Verrou.Donnees, (TBytes{GP_Serveur, 1}));
  Tcp().ChangerModeExclusifServeur(true);
  EXPECT_FALSE(FComposant->ModeExclusif());
  EXPECT_EQ(Changements, 0);
  Tcp().ChangerVerrouServeur(false);
  Tcp().ChangerModeExclusifServeur(true);
  EXPECT_TRUE(FComposant->ModeExclusif());
  EXPECT_EQ(Recevoir(C, CM_CHANGEMENT_MODE_EXCLUSIF).Donnees.size(), 8u);
  EXPECT_EQ(Changements, 1);
  FComposant->SurChangementModeExclusif = nullptr;  // the deactivation leaves the mode
}

TEST_F(ClientServeurTcp, ReponsesIdentificationEtAuthentification) {
  TClientEssai C(FPort);
  const Integer Ident = Identifiant(C);
  TypeClientIP Client;
  const Cardinal Numero = Tcp().ChercherClient(Ident, Client);
  Client.IdentUtilisateur = 42;
  Client.GenreUtilisateur = 2;
  for (Byte I = 0; I < 16; ++I) Client.Masque[I] = static_cast<Byte>(31 - I);
  Tcp().ModifierClient(Numero, Client, false);
  TChiffreurClientServeur Chiffreur(Client.Login, Client.MotDePasse, Client.LoginEtendu, Client.MotDePasseEtendu);

  Tcp().EnvoyerReponseIdentification(Ident, true);
  const TypeOrdreDecode Identification = Recevoir(C, CM_REPONSE_IDENTIFICATION);
  ASSERT_EQ(Identification.Donnees.size(), 154u);
  EXPECT_EQ(Identification.Donnees[0], 2);
  EXPECT_EQ(LireCardinalLE(Identification.Donnees.data() + 4), 42u);
  EXPECT_EQ(Identification.Donnees[80], 0);
  TypeChallenge Challenge{};
  Chiffreur.Dechiffrer(Identification.Donnees.data() + 82, 72, Challenge.data(), Challenge.size());
  ASSERT_TRUE(Tcp().ChercherClient(Ident, Client));
  EXPECT_EQ(Challenge, Client.Challenge);

  Byte Secret[16];
  for (Byte I = 0; I < 16; ++I) Secret[I] = static_cast<Byte>(I * 3);
  const String Cle = Tcp().EnvoyerReponseAuthentification(Ident, true, Secret);
  EXPECT_EQ(Cle.size(), 60u);
  const TypeOrdreDecode Authentification = Recevoir(C, CM_REPONSE_AUTHENTIFICATION);
  ASSERT_EQ(Authentification.Donnees.size(), 342u);
  const Byte* D = Authentification.Donnees.data();
  EXPECT_EQ(D[0], 0);
  EXPECT_TRUE(VerifierDonneesMasquees(Secret, Client.Masque, D + 12));
  EXPECT_EQ(LireCardinalLE(D + 168), 168u);
  Byte Clair[TypeChaineCourte60::TailleOctets];
  Chiffreur.Dechiffrer(D + 172, 168, Clair, sizeof Clair);
  TypeChaineCourte60 Recue;
  Recue.LireOctets(Clair);
  EXPECT_EQ(Recue.EnChaine(), Cle);
  TypeChaineCourte60 EnClair;
  EnClair.LireOctets(D + 44);
  EXPECT_NE(EnClair.EnChaine(), Cle);  // a direct connection gets a decoy there
  EXPECT_EQ(Tcp().EnvoyerReponseAuthentification(Ident, false, Secret), u"");
  EXPECT_EQ(Recevoir(C, CM_REPONSE_AUTHENTIFICATION).Donnees[0], 3);
}

// The UDP presence transport set on the component: a request datagram from a present peer is
// read, processed and answered to that peer; an answer datagram reaches the component's answer
// reception with its bytes.
TEST_F(ClientServeurTcp, OrdresSurUdpRoutesVersLeComposant) {
  FComposant->SetUdp(std::make_unique<TCommunicationUdpServeur>());
  FComposant->Udp()->FAdresseLocale = u"127.0.0.1";
  FComposant->Udp()->FDelaiApresDeconnexionMs = 0;
  ASSERT_TRUE(FComposant->Activer(true, false));
  ASSERT_TRUE(FComposant->EstActifUdp());
  const asio::ip::udp::endpoint Serveur(asio::ip::make_address_v4("127.0.0.1"), FComposant->Udp()->PortLie());
  asio::ip::udp::socket Client(Application().Contexte());
  Client.open(asio::ip::udp::v4());
  Client.bind({asio::ip::make_address_v4("127.0.0.1"), 0});
  Client.non_blocking(true);
  TDecodeurTrames Decodeur;
  std::vector<TypeOrdreDecode> Recus;
  auto Envoyer = [&](Cardinal ACode, Integer AIdent, const TBytes& ADonnees) {
    Client.send_to(asio::buffer(ConstruireTrameClaire(ConstruireOrdre({AIdent, GE_Unique}, ACode, ADonnees.data(),
                                                                       ADonnees.size()))),
                   Serveur);
  };
  auto Recevoir = [&](Cardinal ACode) {
    std::optional<TypeOrdreDecode> R;
    EXPECT_TRUE(Attendre([&] {
      Byte Tampon[65536];
      asio::ip::udp::endpoint Source;
      asio::error_code Erreur;
      const size_t N = Client.receive_from(asio::buffer(Tampon), Source, 0, Erreur);
      if (!Erreur) Decodeur.Ajouter(Tampon, N);
      TypeOrdreDecode Ordre;
      while (Decodeur.Suivant(Ordre) == TypeResultatDecodage::rdOrdre) Recus.push_back(Ordre);
      for (auto It = Recus.begin(); It != Recus.end(); ++It)
        if (It->CodeOrdre == ACode) {
          R = *It;
          Recus.erase(It);
          return true;
        }
      return false;
    })) << std::hex << ACode;
    return R.value_or(TypeOrdreDecode{});
  };

  // The first datagram makes the client present peer 1, asked for its host record.
  Envoyer(CM_DEMANDER_HOST, 0, {});
  Recevoir(CM_DEMANDER_HOST);
  ASSERT_EQ(FComposant->Udp()->ClientsPresents()->NombreArticles(), 1u);

  String Classe;
  Envoyer(CM_ENVOYER_OrdreReseau, 1, RequeteOrdre(*Increment(20, true)));
  const TypeOrdreDecode R = Recevoir(CM_REPONDRE_OrdreReseau);
  EXPECT_EQ(Reponse(R, Classe), 21u);
  EXPECT_EQ(Classe, u"TORDREINCREMENTTCP");
  EXPECT_EQ(R.Infos.IdentConnexion, 1);
  // The sender is the peer the datagram came from, not the identifier the frame names.
  for (Integer Autre : {0, 2, -7}) {
    Envoyer(CM_ENVOYER_OrdreReseau, Autre, RequeteOrdre(*Increment(30, true)));
    const TypeOrdreDecode RA = Recevoir(CM_REPONDRE_OrdreReseau);
    EXPECT_EQ(Reponse(RA, Classe), 31u) << Autre;
    EXPECT_EQ(RA.Infos.IdentConnexion, 1) << Autre;
  }

  // An answer datagram: handed over with the sender, its class and its bytes.
  const TBytes Octets{1, 2, 3, 4, 5};
  TypeEnteteReponseOrdreReseau Entete;
  Entete.NomClasse = u"TORDREINCREMENTTCP";
  Envoyer(CM_REPONDRE_OrdreReseau, 1, DonneesOrdreReseau(Entete, Octets.data(), Octets.size()));
  ASSERT_TRUE(Attendre([&] { return !FComposant->FReponsesUdp.empty(); }));
  EXPECT_EQ(FComposant->FReponsesUdp[0].Ident, 1);
  EXPECT_EQ(FComposant->FReponsesUdp[0].Classe, u"TORDREINCREMENTTCP");
  EXPECT_EQ(FComposant->FReponsesUdp[0].Octets, Octets);
  // The TCP side is untouched.
  EXPECT_TRUE(FComposant->EstActifTcp());
}

TEST(ClientServeurDivers, MasquageNotificateursEtNom) {
  TypeMasqueCryptage Masque{};
  Byte Donnees[16], Masquees[32];
  for (Byte I = 0; I < 16; ++I) {
    Donnees[I] = static_cast<Byte>(0xA0 + I);
    Masque[I] = static_cast<Byte>(I * 7 + 32);  // only the low five bits count
  }
  MasquerDonnees(Donnees, Masque, Masquees);
  EXPECT_TRUE(VerifierDonneesMasquees(Donnees, Masque, Masquees));
  Masquees[Masque[3] & 31] ^= 1;
  EXPECT_FALSE(VerifierDonneesMasquees(Donnees, Masque, Masquees));

  TNotifierChangement Liste;
  String Appels;
  int A, B, C;
  Liste.Enregistrer(&A, [&](Integer G, Cardinal I, void*) { Appels += Format(u"A%d/%d ", {G, I}); });
  Liste.Enregistrer(&B, [&](Integer, Cardinal, void*) { Appels += u"B "; });
  Liste.Enregistrer(&C, [&](Integer, Cardinal, void*) { Appels += u"C "; });
  Liste.Desenregistrer(&B);
  Liste.Notifier(2, 9, nullptr);
  EXPECT_EQ(Appels, u"A2/9 C ");

  TClientServeurEssai Composant;
  Composant.SetNomApplication(u"ABCDEFGHIJKL");
  EXPECT_EQ(Composant.NomApplication(), u"ABCDEFGHIJ");
}

}  // namespace
}  // namespace qv
