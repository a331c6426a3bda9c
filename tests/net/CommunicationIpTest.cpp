#include "net/CommunicationIp.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/base/OctetsLE.h"
#include "core/base/Unicode.h"

namespace qv {
namespace {

// A transport that keeps the frames it is asked to send and the errors it reports.
class TCommunicationEssai : public TCommunicationIp {
 public:
  TCommunicationEssai() : TCommunicationIp(CTransportUDP) {
    FDelaiApresDeconnexionMs = 0;
    EnregistrerOrdre(CM_DEMANDER_PRESENCE, u"CM_DEMANDER_PRESENCE", Enregistrer(true), 12, 12);
    EnregistrerOrdre(0x40002, u"CM_ANNULER_LOGIN", nullptr, 0, 0);
    EnregistrerOrdre(0x12, u"CM_ENVOYER_MESSAGE",
                     [](const TypeAdresseSocket&, const TypeInfosEchange&, Cardinal, const Byte*, Cardinal) -> bool {
                       throw Exception(u"refus");
                     },
                     424, 424);
    EnregistrerOrdre(0x7, u"ATTENDRE", Traitement(&TCommunicationEssai::Attendre), 0, 0);
    EnregistrerOrdre(0x8, u"GRAND", Enregistrer(true), CTailleIllimitee, 0);
    EnregistrerOrdresReseau();
    EnregistrerEchecBlackListage = [this](const String& AEvenement, const String& AAdresse, const String& ARaison,
                                          const String& AMachine) {
      FEchecs.push_back(AEvenement + u"|" + AAdresse + u"|" + ARaison + u"|" + AMachine);
    };
  }
  String GetPortLocal() const override { return u"0"; }
  // Steps kept to be run by the test, one at a time.
  void Planifier(std::function<void()> AAction) override { FPlanifiees.push_back(std::move(AAction)); }
  size_t ExecuterPlanifiees() {
    size_t N = 0;
    for (; !FPlanifiees.empty(); ++N) {
      const std::function<void()> Action = std::move(FPlanifiees.front());
      FPlanifiees.erase(FPlanifiees.begin());
      Action();
    }
    return N;
  }
  std::vector<std::function<void()>> FPlanifiees;
  void EmettreTrame(const TypeInfosEchange& AInfos, const TBytes& ATrame) override {
    FEmises.push_back({AInfos, ATrame});
  }
  void ReceptionRequeteOrdreReseau(const TypeAdresseSocket&, const TypeInfosEchange&,
                                   const TypeEnteteRequeteOrdreReseau& AEntete, const Byte* AOrdre, size_t ATaille) override {
    FRequetes.push_back(AEntete.NomClasse.EnChaine() + u":" + String(AOrdre, AOrdre + ATaille));
  }

  // A handler that asks the decoding to wait.
  bool Attendre(const TypeAdresseSocket& A, const TypeInfosEchange& I, const Byte* D, Cardinal N) {
    return Enregistrer(false)(A, I, 0x7, D, N);
  }

  TypeTraitementOrdre Enregistrer(bool AResultat) {
    return [this, AResultat](const TypeAdresseSocket&, const TypeInfosEchange& I, Cardinal C, const Byte*, Cardinal N) {
      FTraites.push_back(Format(u"%x/%d/%d", {C, I.IdentConnexion, N}));
      return AResultat;
    };
  }

  std::vector<std::pair<TypeInfosEchange, TBytes>> FEmises;
  std::vector<String> FTraites, FEchecs, FRequetes;
};

TBytes Trame(Cardinal ACode, size_t ATaille, Integer AIdent = 5) {
  const TBytes Donnees(ATaille, 0x41);
  return ConstruireTrameClaire(ConstruireOrdre({AIdent, GE_Unique}, ACode, Donnees.data(), Donnees.size()));
}

const TypeAdresseSocket CAdresse = AdresseSocketIPv4(0xC0000204, 4000);  // 192.0.2.4

TEST(TableOrdres, BornesEtTraitement) {
  TXiOrdreReseau Table;
  EXPECT_TRUE(Table.AjouterOrdre(0x70003, u"CM_ENVOYER_OrdreReseau", nullptr, 0xFFFFFFFF, 277));
  EXPECT_FALSE(Table.AjouterOrdre(0x70003, u"doublon", nullptr, 1, 0));
  TypeOrdreReseau Ordre;
  ASSERT_TRUE(Table.ChercherOrdre(0x70003, Ordre));
  EXPECT_EQ(Ordre.TailleMax, 209715200u);
  EXPECT_EQ(Ordre.TailleMin, 277u);
  EXPECT_EQ(Ordre.Nom, u"CM_ENVOYER_OrdreReseau");
  EXPECT_FALSE(Table.ChercherOrdre(0x70004, Ordre));
  EXPECT_FALSE(TXiOrdreReseau::AppelerTraitement(Ordre, CAdresse, {}, nullptr, 0));  // no handler
}

TEST(CommunicationIp, DecodageEtControleDesOrdres) {
  TCommunicationEssai Com;
  TRefBufferDynamique Buffer = TRefBufferDynamique::Creer();
  TypeInfosFluxDonnees Flux;
  Flux.InitialiserClair();
  auto Recevoir = [&](const TBytes& ATrame) {
    Buffer->Put(ATrame.data(), ATrame.size());
    return Com.TraiterReception(*Buffer, CAdresse, Flux, u"poste-12");
  };

  // Inactive: nothing decoded.
  const TBytes Presence = Trame(CM_DEMANDER_PRESENCE, 12);
  EXPECT_TRUE(Recevoir(Presence));
  EXPECT_TRUE(Com.FTraites.empty());
  ASSERT_TRUE(Com.Activer());
  EXPECT_FALSE(Com.Activer());
  Buffer->Clear();

  struct TCas {
    TBytes Trame;
    bool Resultat;
    std::vector<String> Traites;
    std::vector<String> Echecs;
  };
  const String Prefixe = u"EchangeDonnées|192.0.2.4|";
  const TCas Cas[] = {
      {Presence, true, {u"1/5/12"}, {}},
      {Trame(CM_DEMANDER_PRESENCE, 11), true, {}, {Prefixe + u"Taille erronée (11 hors de [12,12])pour ordre CM_DEMANDER_PRESENCE (0x1)|poste-12"}},
      {Trame(CM_DEMANDER_PRESENCE, 13), true, {}, {Prefixe + u"Taille erronée (13 hors de [12,12])pour ordre CM_DEMANDER_PRESENCE (0x1)|poste-12"}},
      {Trame(0, 0), true, {}, {}},
      {Trame(0, 3), true, {}, {Prefixe + u"Ordre réseau (0) non trouvé|poste-12"}},
      {Trame(0xABC0, 0), true, {}, {Prefixe + u"Ordre réseau (0xABC0) non trouvé|poste-12"}},
      {Trame(0x40002, 0), false, {}, {}},  // known, no handler
      {Trame(0x12, 424), false, {}, {}},   // the handler raises: swallowed
      {Trame(0x7, 0), false, {u"7/5/0"}, {}},
  };
  for (const TCas& C : Cas) {
    Com.FTraites.clear();
    Com.FEchecs.clear();
    SCOPED_TRACE(testing::PrintToString(C.Traites));
    EXPECT_EQ(Recevoir(C.Trame), C.Resultat);
    EXPECT_EQ(Com.FTraites, C.Traites);
    EXPECT_EQ(Com.FEchecs, C.Echecs);
    Buffer->Clear();
  }

  // An error of the frame empties the buffer, is reported, and stops the decoding.
  Com.FEchecs.clear();
  TBytes Mauvaise = {2, 1, 0, 0, 0, 0};
  Mauvaise.insert(Mauvaise.end(), Presence.begin(), Presence.end());
  EXPECT_FALSE(Recevoir(Mauvaise));
  EXPECT_TRUE(Buffer->EstVide());
  EXPECT_EQ(Com.FEchecs, (std::vector<String>{Prefixe + u"Version 2 non supportée|poste-12"}));

  // Two orders in one read are both handled; an order after one whose handler says to wait
  // stays in the buffer.
  Com.FTraites.clear();
  TBytes Deux = Presence;
  const TBytes Attendre = Trame(0x7, 0);
  Deux.insert(Deux.end(), Attendre.begin(), Attendre.end());
  Deux.insert(Deux.end(), Presence.begin(), Presence.end());
  EXPECT_FALSE(Recevoir(Deux));
  EXPECT_EQ(Com.FTraites, (std::vector<String>{u"1/5/12", u"7/5/0"}));
  EXPECT_EQ(Buffer->GetSize(), Presence.size());
}

// A hostile peer announces a large frame and sends it one byte per receive: each receive costs
// the same bounded work (chunks visited by the reads), small receives share chunks, and the
// frame is decoded once, when its last byte has arrived.
TEST(CommunicationIp, TrameRecueOctetParOctet) {
  TCommunicationEssai Com;
  ASSERT_TRUE(Com.Activer());
  TRefBufferDynamique Buffer = TRefBufferDynamique::Creer();
  TypeInfosFluxDonnees Flux;
  Flux.InitialiserClair();
  TBytes Donnees(1 << 20);
  std::mt19937 Aleas(17);
  for (Byte& O : Donnees) O = static_cast<Byte>(Aleas());
  const TBytes T = ConstruireTrameClaire(ConstruireOrdre({5, GE_Unique}, 0x8, Donnees.data(), Donnees.size()));
  ASSERT_GT(T.size(), Donnees.size());
  for (size_t I = 0; I + 1 < T.size(); ++I) {
    Buffer->Put(&T[I], 1);
    ASSERT_TRUE(Com.TraiterReception(*Buffer, CAdresse, Flux, u""));
    ASSERT_LE(Buffer->NombrePas(), 4 * (I + 1)) << I;
  }
  EXPECT_TRUE(Com.FTraites.empty());
  EXPECT_LE(Buffer->NombreMorceaux(), T.size() / TBufferDynamique::CTailleMinMorceau + 1);
  Buffer->Put(&T.back(), 1);
  EXPECT_TRUE(Com.TraiterReception(*Buffer, CAdresse, Flux, u""));
  EXPECT_EQ(Com.FTraites, (std::vector<String>{u"8/5/1048576"}));
  EXPECT_TRUE(Buffer->EstVide());
  EXPECT_LE(Buffer->NombrePas(), 4 * T.size());
}

// A small frame whose record inflates to 8 MB is inflated in steps of 1 MB, run apart: another
// connection's order is processed meanwhile, and the order that follows it on its own
// connection waits for it. A stream found corrupt at its last step empties its connection's
// buffer and is reported then.
TEST(CommunicationIp, DecompressionEnEtapes) {
  TCommunicationEssai Com;
  Com.TailleEtapeDecompression = 1 << 20;
  ASSERT_TRUE(Com.Activer());
  TypeInfosFluxDonnees Flux;
  Flux.InitialiserClair();
  TRefBufferDynamique A = TRefBufferDynamique::Creer(), B = TRefBufferDynamique::Creer();
  const TBytes Zeros(8 << 20, 0);
  const TBytes Grande = ConstruireTrameClaire(ConstruireOrdre({5, GE_Unique}, 0x8, Zeros.data(), Zeros.size()));
  ASSERT_LT(Grande.size(), 64u << 10);
  const TBytes Presence = Trame(CM_DEMANDER_PRESENCE, 12);
  for (const bool Corrompue : {false, true}) {
    SCOPED_TRACE(Corrompue);
    Com.FTraites.clear();
    TBytes Octets = Grande;
    if (Corrompue) Octets.back() ^= 0xFF;  // the stream's checksum: seen at its end only
    Octets.insert(Octets.end(), Presence.begin(), Presence.end());
    A->Put(Octets.data(), Octets.size());
    EXPECT_TRUE(Com.TraiterReception(*A, CAdresse, Flux, u"poste-12"));
    EXPECT_EQ(Com.NombreDecompressionsEnCours(), 1u);
    EXPECT_EQ(A->GetSize(), Presence.size());
    const TBytes Autre = Trame(CM_DEMANDER_PRESENCE, 12, 6);
    B->Put(Autre.data(), Autre.size());
    EXPECT_TRUE(Com.TraiterReception(*B, CAdresse, Flux, u"poste-13"));
    // More bytes on the connection wait too.
    A->Put(Presence.data(), Presence.size());
    EXPECT_TRUE(Com.TraiterReception(*A, CAdresse, Flux, u"poste-12"));
    EXPECT_EQ(Com.FTraites, (std::vector<String>{u"1/6/12"}));

    EXPECT_GE(Com.ExecuterPlanifiees(), 8u);
    EXPECT_EQ(Com.NombreDecompressionsEnCours(), 0u);
    EXPECT_TRUE(A->EstVide());
    if (Corrompue) {
      EXPECT_EQ(Com.FTraites, (std::vector<String>{u"1/6/12"}));
      ASSERT_EQ(Com.FEchecs.size(), 1u);
      EXPECT_NE(Com.FEchecs[0].find(u"pendant le décodége de l'ordre"), String::npos)
          << StringVersUtf8(Com.FEchecs[0]);
    } else {
      EXPECT_EQ(Com.FTraites, (std::vector<String>{u"1/6/12", u"8/5/8388608", u"1/5/12", u"1/5/12"}));
      EXPECT_TRUE(Com.FEchecs.empty());
    }
  }
  // A connection that goes drops its inflation.
  A->Put(Grande.data(), Grande.size());
  EXPECT_TRUE(Com.TraiterReception(*A, CAdresse, Flux, u"poste-12"));
  Com.AbandonnerDecompression(*A);
  EXPECT_EQ(Com.NombreDecompressionsEnCours(), 0u);
  Com.FTraites.clear();
  Com.ExecuterPlanifiees();
  EXPECT_TRUE(Com.FTraites.empty());
}

TEST(CommunicationIp, EnvoiDesOrdresEtDesOrdresReseau) {
  TCommunicationEssai Com;
  EXPECT_EQ(Com.NomOrdre(CM_DECONNEXION), u"CM_DECONNEXION");
  EXPECT_EQ(Com.NomOrdre(0x4BC0), u"4BC0");

  Com.EnvoyerOrdreReseau({3, GE_Unique}, u"TOrdreCompter", 0x11, 2, "ordre", 5);
  ASSERT_EQ(Com.FEmises.size(), 1u);
  EXPECT_EQ(Com.FEmises[0].first, (TypeInfosEchange{3, GE_Unique}));
  TDecodeurTrames Decodeur;
  Decodeur.Ajouter(Com.FEmises[0].second.data(), Com.FEmises[0].second.size());
  TypeOrdreDecode Ordre;
  ASSERT_EQ(Decodeur.Suivant(Ordre), TypeResultatDecodage::rdOrdre);
  EXPECT_EQ(Ordre.CodeOrdre, CM_ENVOYER_OrdreReseau);
  ASSERT_EQ(Ordre.Donnees.size(), 282u);
  EXPECT_EQ(Ordre.Donnees[0], 1);
  EXPECT_EQ(LireIntegerLE(&Ordre.Donnees[2]), 3);
  EXPECT_EQ(LireWordLE(&Ordre.Donnees[7]), 13);  // the class name's length
  EXPECT_EQ(LireCardinalLE(&Ordre.Donnees[265]), 0x11u);
  EXPECT_EQ(LireIntegerLE(&Ordre.Donnees[269]), 2);
  EXPECT_EQ(LireCardinalLE(&Ordre.Donnees[273]), 5u);

  // Received back, the request goes to the reception hook with its class and order bytes.
  ASSERT_TRUE(Com.Activer());
  EXPECT_TRUE(Com.TraiterOrdreReseau(CAdresse, Ordre, u""));
  EXPECT_EQ(Com.FRequetes, (std::vector<String>{u"TOrdreCompter:ordre"}));
  // A request of another mode is ignored; one whose order size passes its bytes is refused.
  Ordre.Donnees[0] = 2;
  EXPECT_TRUE(Com.TraiterOrdreReseau(CAdresse, Ordre, u""));
  Ordre.Donnees[0] = 1;
  EcrireCardinalLE(&Ordre.Donnees[273], 6);
  EXPECT_TRUE(Com.TraiterOrdreReseau(CAdresse, Ordre, u""));
  EXPECT_EQ(Com.FRequetes.size(), 1u);
  EXPECT_EQ(Com.FEchecs.size(), 1u);

  // Deactivation with a mode sends CM_DECONNEXION to every connection first.
  Com.FEmises.clear();
  EXPECT_TRUE(Com.Desactiver(MDA_ArretFonctionServeur));
  EXPECT_FALSE(Com.Actif());
  ASSERT_EQ(Com.FEmises.size(), 1u);
  EXPECT_EQ(Com.FEmises[0].first, (TypeInfosEchange{0, GE_TousConnectes}));
  TDecodeurTrames D2;
  D2.Ajouter(Com.FEmises[0].second.data(), Com.FEmises[0].second.size());
  ASSERT_EQ(D2.Suivant(Ordre), TypeResultatDecodage::rdOrdre);
  EXPECT_EQ(Ordre.CodeOrdre, CM_DECONNEXION);
  EXPECT_EQ(Ordre.Donnees, (TBytes{4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  // A refused activation leaves the component inactive.
  Com.SurRequeteActivation = [] { return false; };
  EXPECT_FALSE(Com.Activer());
  EXPECT_TRUE(Com.Activer(true));
}

TEST(CommunicationIp, EnregistrementsHote) {
  TypeEnvoiHostClient Client;
  Client.Genre = GP_Client;
  Client.Host = u"POSTE-12";
  Client.Version = TypeNetVersion::DepuisVersion(CreerVersion({3, 1}, u"Veltrac"));
  TBytes Octets(TypeEnvoiHostClient::TailleOctets);
  Client.EcrireOctets(Octets.data());
  EXPECT_EQ(Octets[1], 8);
  EXPECT_EQ(LireCardinalLE(&Octets[33 + 256]), 3u);
  EXPECT_EQ(LireCardinalLE(&Octets[33 + 260]), 1u);
  EXPECT_EQ(LireCardinalLE(&Octets[33 + 264]), 0u);
  TypeEnvoiHostClient Relu;
  ASSERT_TRUE(Relu.LireOctets(Octets.data(), Octets.size()));
  EXPECT_EQ(Relu.Version, Client.Version);
  // The older record: the numbers at 37, 41, 45 and 49, no application name.
  TBytes Ancien(53);
  Ancien[0] = GP_Relais;
  EcrireCardinalLE(&Ancien[37], 7);
  EcrireCardinalLE(&Ancien[49], 9);
  ASSERT_TRUE(Relu.LireOctets(Ancien.data(), Ancien.size()));
  EXPECT_EQ(Relu.Genre, GP_Relais);
  EXPECT_EQ(Relu.Version.NoVersion, 7u);
  EXPECT_EQ(Relu.Version.NoSousRelease, 9u);
  EXPECT_EQ(Relu.Version.NomApplication.EnChaine(), u"");
  EXPECT_FALSE(Relu.LireOctets(Ancien.data(), 52));

  TCommunicationEssai Com;
  Com.RemplirHost = [](TCommunicationIp*, Integer AIdent, TypeEnvoiHostServeur& AHost) {
    AHost.PortTCP = 49300;
    AHost.IdentProfilServeur = static_cast<Cardinal>(AIdent);
    AHost.Host = u"écrasé";
  };
  Com.EnvoyerHost({42, GE_Unique});
  TDecodeurTrames Decodeur;
  Decodeur.Ajouter(Com.FEmises.at(0).second.data(), Com.FEmises[0].second.size());
  TypeOrdreDecode Ordre;
  ASSERT_EQ(Decodeur.Suivant(Ordre), TypeResultatDecodage::rdOrdre);
  ASSERT_EQ(Ordre.Donnees.size(), 402u);
  EXPECT_EQ(LireWordLE(&Ordre.Donnees[83]), 49300);
  EXPECT_EQ(LireCardinalLE(&Ordre.Donnees[357]), 42u);
  TypeEnvoiHostServeur Serveur;
  Serveur.LireOctets(Ordre.Donnees.data());
  EXPECT_EQ(Serveur.Host.EnChaine(), NomMachineLocale().substr(0, 31));
}

}  // namespace
}  // namespace qv
