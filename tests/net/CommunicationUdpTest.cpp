#include "net/CommunicationUdp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Asio.h"
#include "core/base/DateHeure.h"
#include "core/objets/Duree.h"
#include "core/base/Format.h"
#include "net/ExceptionsReseau.h"

namespace qv {
namespace {

// The UDP presence listener on 127.0.0.1 (port 0), a test client socket, and both clocks held
// still so that the presence limiter and the expiry timers only move when the test says so.
class PresenceUdp : public ::testing::Test {
 protected:
  void SetUp() override {
    FAncienneHorloge = DefinirHorloge([this] { return FMaintenant; });
    FAncienneHorlogeStable = DefinirHorlogeStable([this] { return FStable; });
    FServeur.FAdresseLocale = u"127.0.0.1";
    FServeur.FPortLocal = u"0";
    FServeur.FNomApplication = u"VELTRAC";
    FServeur.FDelaiApresDeconnexionMs = 0;
    FServeur.SurChangementClientsPresents = [this] { ++FChangements; };
    FServeur.SurSuppressionInfosDistant = [this](Integer AIdent, Integer) { FSupprimes.push_back(AIdent); };
    ASSERT_TRUE(FServeur.Activer());
    FClient.open(asio::ip::udp::v4());
    FClient.bind({asio::ip::make_address_v4("127.0.0.1"), 0});
    FClient.non_blocking(true);
  }
  void TearDown() override {
    FServeur.Desactiver(0, true);
    DefinirHorloge(FAncienneHorloge);
    DefinirHorlogeStable(FAncienneHorlogeStable);
  }

  asio::ip::udp::endpoint Serveur() const { return {asio::ip::make_address_v4("127.0.0.1"), FServeur.PortLie()}; }

  void EnvoyerBrut(const TBytes& AOctets) { FClient.send_to(asio::buffer(AOctets), Serveur()); }
  void Envoyer(Cardinal ACode, const TBytes& ADonnees) {
    EnvoyerBrut(ConstruireTrameClaire(ConstruireOrdre({0, GE_Unique}, ACode, ADonnees.data(), ADonnees.size())));
  }
  static TBytes Demande(const std::string& ANom, size_t ATaille = 12) {
    TBytes D(ATaille, 0xEE);
    D[0] = GP_Client;
    D[1] = static_cast<Byte>(ANom.size());
    std::copy(ANom.begin(), ANom.end(), D.begin() + 2);
    return D;
  }

  // Runs the loop until the server has read every datagram sent so far, then collects the
  // codes of the orders the client received.
  std::vector<Cardinal> Echanger() {
    std::vector<Cardinal> Codes;
    // Until nothing has moved for 50 ms.
    auto Limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    while (std::chrono::steady_clock::now() < Limite) {
      bool Actif = false;
      while (Application().ProcessMessage()) Actif = true;
      Byte Tampon[65536];
      asio::ip::udp::endpoint Source;
      asio::error_code Erreur;
      const size_t N = FClient.receive_from(asio::buffer(Tampon), Source, 0, Erreur);
      if (!Erreur) {
        FDecodeur.Ajouter(Tampon, N);
        TypeOrdreDecode Ordre;
        while (FDecodeur.Suivant(Ordre) == TypeResultatDecodage::rdOrdre) Codes.push_back(Ordre.CodeOrdre);
        Actif = true;
      }
      if (Actif) {
        Limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
        continue;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return Codes;
  }
  static size_t Compter(const std::vector<Cardinal>& ACodes, Cardinal ACode) {
    return static_cast<size_t>(std::count(ACodes.begin(), ACodes.end(), ACode));
  }
  Cardinal NombrePresents() const { return FServeur.ClientsPresents()->NombreArticles(); }
  void AvancerSecondes(double ASecondes) { FMaintenant += ASecondes / SecsPerDay; }

  TDateTime FMaintenant = EncodeDate(2024, 3, 4) + EncodeTime(10, 0, 7, 0);
  TInstantStable FStable{};
  THorloge FAncienneHorloge;
  THorlogeStable FAncienneHorlogeStable;
  TCommunicationUdpServeur FServeur;
  asio::ip::udp::socket FClient{Application().Contexte()};
  TDecodeurTrames FDecodeur;
  Integer FChangements = 0;
  std::vector<Integer> FSupprimes;
};

TEST_F(PresenceUdp, DemandeDuMemeProduitReponduSinonSeulementDemandeDHost) {
  // A request with the server's name: a new peer is asked for its host record and answered.
  Envoyer(CM_DEMANDER_PRESENCE, Demande("VELTRAC"));
  auto Codes = Echanger();
  EXPECT_EQ(Compter(Codes, CM_DEMANDER_HOST), 1u);
  EXPECT_EQ(Compter(Codes, CM_SIGNALER_PRESENCE), 1u);
  ASSERT_EQ(NombrePresents(), 1u);
  const TypeClientIP Client = FServeur.ClientsPresents()->Lire(FServeur.ClientsPresents()->ListeNumeros()[0]);
  EXPECT_EQ(Client.IdentConnexion, 1);
  EXPECT_EQ(Client.Statut, NonAutorise);
  EXPECT_EQ(Client.Proto, UDP);
  EXPECT_EQ(Client.HeureConnexion, FMaintenant);

  // Another client, whose name differs (even only in length), or an 11-byte request: the peer
  // is created and asked for its host record, never answered.
  for (const TBytes& Donnees : {Demande("VELTRA"), Demande("VELTRACX"), Demande("veltrac"), Demande("VELTRAC", 11)}) {
    asio::ip::udp::socket Autre(Application().Contexte());
    Autre.open(asio::ip::udp::v4());
    Autre.bind({asio::ip::make_address_v4("127.0.0.1"), 0});
    FClient.close();
    FClient = std::move(Autre);
    FClient.non_blocking(true);
    FDecodeur = TDecodeurTrames();
    AvancerSecondes(1);
    Envoyer(CM_DEMANDER_PRESENCE, Donnees);
    Codes = Echanger();
    EXPECT_EQ(Compter(Codes, CM_DEMANDER_HOST), 1u);
    EXPECT_EQ(Compter(Codes, CM_SIGNALER_PRESENCE), 0u);
  }
  EXPECT_EQ(NombrePresents(), 5u);
}

TEST_F(PresenceUdp, HostDuPairEtDuServeur) {
  Envoyer(CM_DEMANDER_PRESENCE, Demande("VELTRAC"));
  Echanger();
  TypeEnvoiHostClient Host;
  Host.Genre = GP_Client;
  Host.Host = u"POSTE-12";
  Host.Version.NoVersion = 2024;
  TBytes Donnees(TypeEnvoiHostClient::TailleOctets);
  Host.EcrireOctets(Donnees.data());
  Integer Recus = 0;
  FServeur.SurReceptionHost = [&](TCommunicationIp*, Integer AIdent, const TypeEnvoiHostClient&) { Recus += AIdent; };
  Envoyer(CM_ENVOYER_HOST, Donnees);
  Envoyer(CM_DEMANDER_HOST, {});
  const auto Codes = Echanger();
  EXPECT_EQ(Recus, 1);
  const TypeClientIP Client = FServeur.ClientsPresents()->Lire(FServeur.ClientsPresents()->ListeNumeros()[0]);
  EXPECT_EQ(Client.GenreClient, GP_Client);
  EXPECT_EQ(Client.Host, u"POSTE-12");
  EXPECT_EQ(Client.Version.NoVersion, 2024u);
  EXPECT_EQ(Compter(Codes, CM_ENVOYER_HOST), 1u);
}

TEST_F(PresenceUdp, ExpirationDeconnexionEtAdressages) {
  Envoyer(CM_DEMANDER_PRESENCE, Demande("VELTRAC"));
  Echanger();
  ASSERT_EQ(NombrePresents(), 1u);
  // A datagram restarts the expiry; 20 s of silence after it forget the peer.
  FStable += std::chrono::milliseconds(15000);
  Envoyer(CM_DEMANDER_HOST, {});
  Echanger();
  FStable += std::chrono::milliseconds(15000);
  Application().ProcessMessages();
  EXPECT_EQ(NombrePresents(), 1u);
  FStable += std::chrono::milliseconds(5000);
  Application().ProcessMessages();
  EXPECT_EQ(NombrePresents(), 0u);
  EXPECT_EQ(FSupprimes, std::vector<Integer>{1});

  // Its next datagram makes it new again: a new number, a new host request.
  AvancerSecondes(1);
  Envoyer(CM_DEMANDER_PRESENCE, Demande("VELTRAC"));
  auto Codes = Echanger();
  EXPECT_EQ(Compter(Codes, CM_DEMANDER_HOST), 1u);
  ASSERT_EQ(NombrePresents(), 1u);
  EXPECT_EQ(FServeur.ClientsPresents()->Lire(FServeur.ClientsPresents()->ListeNumeros()[0]).IdentConnexion, 2);

  // Addressing: every present peer, this one, nobody for the logged-in kinds.
  FServeur.EnvoyerOrdre({0, GE_TousConnectes}, CM_ENVOYER_MESSAGE);
  FServeur.EnvoyerOrdre({2, GE_Unique}, CM_ENVOYER_MESSAGE);
  FServeur.EnvoyerOrdre({1, GE_Unique}, CM_ENVOYER_MESSAGE);
  FServeur.EnvoyerOrdre({0, GE_TousLogues}, CM_ENVOYER_MESSAGE);
  Codes = Echanger();
  EXPECT_EQ(Compter(Codes, CM_ENVOYER_MESSAGE), 2u);

  // CM_DECONNEXION forgets it at once.
  TBytes Deconnexion(TypeDeconnexionApplicatif::TailleOctets);
  TypeDeconnexionApplicatif{MDA_Silencieux, 0}.EcrireOctets(Deconnexion.data());
  AvancerSecondes(1);
  Envoyer(CM_DECONNEXION, Deconnexion);
  Echanger();
  EXPECT_EQ(NombrePresents(), 0u);
  EXPECT_EQ(FSupprimes, (std::vector<Integer>{1, 2}));
}

// A datagram whose first frame inflates to 8 MB: inflated in steps on the loop, then the frame
// behind it in the same datagram is answered.
TEST_F(PresenceUdp, DatagrammeDecompresseEnEtapes) {
  Envoyer(CM_DEMANDER_PRESENCE, Demande("VELTRAC"));
  Echanger();
  const TBytes Zeros(8 << 20, 0);
  TBytes Octets = ConstruireTrameClaire(ConstruireOrdre({0, GE_Unique}, CM_DEMANDER_HOST, Zeros.data(), Zeros.size()));
  const TBytes Demande = ConstruireTrameClaire(ConstruireOrdre({0, GE_Unique}, CM_DEMANDER_HOST, nullptr, 0));
  Octets.insert(Octets.end(), Demande.begin(), Demande.end());
  ASSERT_LE(Octets.size(), CTailleMaxDatagramme);
  EnvoyerBrut(Octets);
  bool EnCours = false;
  for (Integer Tours = 0; Tours < 1000 && !EnCours; ++Tours) {
    Application().HandleMessage();
    EnCours = FServeur.NombreDecompressionsEnCours() == 1;
  }
  EXPECT_TRUE(EnCours);
  EXPECT_EQ(Compter(Echanger(), CM_ENVOYER_HOST), 1u);
  EXPECT_EQ(FServeur.NombreDecompressionsEnCours(), 0u);
}

TEST_F(PresenceUdp, DatagrammesHorsBornesIgnores) {
  // Too long, empty, and garbage datagrams: no crash, no peer for the first two.
  EnvoyerBrut(TBytes(CTailleMaxDatagramme + 1, 0x01));
  EnvoyerBrut({});
  Echanger();
  EXPECT_EQ(NombrePresents(), 0u);
  // The largest datagram is read (and fails to decode: reported, the buffer emptied).
  std::vector<String> Erreurs;
  FServeur.SurErreurEchange = [&](const TypeAdresseSocket&, const String&, const String& ARaison) {
    Erreurs.push_back(ARaison);
  };
  AvancerSecondes(1);
  EnvoyerBrut(TBytes(CTailleMaxDatagramme, 0x7F));
  Echanger();
  EXPECT_EQ(NombrePresents(), 1u);
  EXPECT_EQ(Erreurs.size(), 1u);
  // The server goes on answering.
  AvancerSecondes(1);
  Envoyer(CM_DEMANDER_PRESENCE, Demande("VELTRAC"));
  EXPECT_EQ(Compter(Echanger(), CM_SIGNALER_PRESENCE), 1u);
}

TEST_F(PresenceUdp, PauseDuLimiteurSupprimeLesDemandes) {
  // With at most 5 more per second: six requests in one second are answered, the seventh too
  // (it starts the pause), the eighth is dropped without answer.
  for (int I = 0; I < 8; ++I) Envoyer(CM_DEMANDER_PRESENCE, Demande("VELTRAC"));
  EXPECT_EQ(Compter(Echanger(), CM_SIGNALER_PRESENCE), 7u);
  // Still dropped 10 s later, and a new address gets no peer record meanwhile.
  AvancerSecondes(10);
  Envoyer(CM_DEMANDER_PRESENCE, Demande("VELTRAC"));
  EXPECT_EQ(Compter(Echanger(), CM_SIGNALER_PRESENCE), 0u);
  EXPECT_EQ(NombrePresents(), 1u);
  EXPECT_EQ(FServeur.Limitation().TableEvenementLimitationDemandeDePresence().NombreArticles(), 1u);
  // Answered again once the pause is over.
  AvancerSecondes(1.5);
  Envoyer(CM_DEMANDER_PRESENCE, Demande("VELTRAC"));
  EXPECT_EQ(Compter(Echanger(), CM_SIGNALER_PRESENCE), 1u);
}

TEST_F(PresenceUdp, ErreursDEchangeBlackListentLAdresse) {
  // The black-lister of a server with the default thresholds (300 points per address), where
  // a malformed exchange costs 20: the address is refused at its 15th bad datagram, until the
  // exit delay passes without a further counted event.
  TClassBlackListageClientServeur BlackListage;
  BlackListage.DeclarerEvenementsInitiaux();
  BlackListage.DeclarerEvenement(EVENEMENT_ECHANGE_DONNEES, false, true, 20, 0);
  BrancherBlackListage(FServeur, BlackListage);
  TypeDuree Delai;
  for (int I = 1; I <= 15; ++I) {
    ASSERT_TRUE(BlackListage.AutoriserEvenement(u"127.0.0.1", u"", Delai)) << I;
    AvancerSecondes(1);  // one datagram a second: the presence limiter lets every one through
    EnvoyerBrut(TBytes(64, 0x7F));
    Echanger();
  }
  EXPECT_FALSE(BlackListage.AutoriserEvenement(u"127.0.0.1", u"", Delai));
  AvancerSecondes(119);
  EXPECT_FALSE(BlackListage.AutoriserEvenement(u"127.0.0.1", u"", Delai));
  AvancerSecondes(2);
  EXPECT_TRUE(BlackListage.AutoriserEvenement(u"127.0.0.1", u"", Delai));
}

TEST(PresenceUdpActivation, PortDejaUtiliseOuTexteInconnu) {
  TCommunicationUdpServeur Premier, Second, Troisieme;
  Premier.FAdresseLocale = Second.FAdresseLocale = u"127.0.0.1";
  ASSERT_TRUE(Premier.Activer());
  Second.FPortLocal = Format(u"%d", {Premier.PortLie()});
  EXPECT_THROW(Second.Activer(), EActivationImpossible);
  EXPECT_FALSE(Second.Actif());
  Troisieme.FPortLocal = u"service-inexistant-qv";
  EXPECT_THROW(Troisieme.Activer(), EConversionPortImpossible);
  Premier.Desactiver(0, true);
  EXPECT_EQ(Premier.ClientsPresents(), nullptr);
}

}  // namespace
}  // namespace qv
