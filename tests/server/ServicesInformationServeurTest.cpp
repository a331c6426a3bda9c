// The server's services that depend on no base: the connected clients as displayed and counted,
// the DozeZod settings in the settings store, and the sign-on request sent for the calling
// connection whatever connection it names.
#include <gtest/gtest.h>

#include <vector>

#include "app/PersistanceParametresApplicatif.h"
#include "server/ServiceGestionDozeZod.h"
#include "server/ServiceInfosServeur.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"

namespace qv {
namespace {

using essai::CIndicePremiereMethode;
using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;

// AParent equal to AIdent makes a direct connection; a client behind a relay gives the relay's
// ident there, as 11 and 12 do with 10.
TypeClientIP Client(Integer AIdent, Integer AParent, TypeGenreProcess AGenre, StringView AHost, StringView AIdentite = u"X (x)") {
  TypeClientIP C;
  C.IdentConnexion = AIdent;
  C.IdentConnexionParent = AParent;
  C.GenreClient = AGenre;
  C.Host = String(AHost);
  C.Adresse = AdresseSocketIPv4(0x7F000001, static_cast<Word>(5000 + AIdent));
  C.Proto = TCP;
  C.Statut = AutoriseModif;
  C.StrIdentiteClient = String(AIdentite);
  return C;
}

// A relay (10) carrying two clients that gave host names (11, 12), a direct client (20), a
// direct one without host name (21) and a guest (30).
struct TClientsEssai {
  TXiClientConnecte Connectes;
  TXiClientPresent Presents;
  // The order of creation matters: the display test reads its records by position, so 10, 11, 12,
  // 20, 21, 30 land at indexes 0 to 5. A client inserted in the middle would shift those
  // expectations.
  TClientsEssai() {
    Connectes.Creer(Client(10, 10, GP_Relais, u"relais"));
    Connectes.Creer(Client(11, 10, GP_Client, u"posteA"));
    Connectes.Creer(Client(12, 10, GP_Client, u"posteB"));
    Connectes.Creer(Client(20, 20, GP_Client, u"posteC"));
    Connectes.Creer(Client(21, 21, GP_Client, u""));
    Connectes.Creer(Client(30, 30, GP_Client, u"posteD", u"Invité"));
    // The presence goes in its own table with protocol UDP, and its ident 40 is used by no
    // connected client.
    TypeClientIP Present = Client(40, 40, GP_Client, u"");
    Present.Proto = UDP;
    Presents.Creer(Present);
  }
};

TEST(ServicesInformationServeur, LesClientsSontComptesSelonLeurRelaisSaufLInvite) {
  TClientsEssai E;
  struct TCas {
    Cardinal Demandeur;
    bool ViaRelais;
  };
  // The requester is in turn each of the relayed clients, a direct client, the relay itself and 0,
  // which is no connection in the table. The three counts must stay the same for all of them; only
  // the last output depends on who asks.
  for (const TCas& C : {TCas{12, true}, TCas{11, true}, TCas{20, false}, TCas{10, false}, TCas{0, false}}) {
    SCOPED_TRACE(C.Demandeur);
    // The outputs start at values the test does not expect, 9 for the counts and the opposite of
    // the expected flag, so a function that left one of them unwritten would fail.
    Cardinal Directs = 9, ViaRelais = 9, Relais = 9;
    Boolean DemandeurViaRelais = !C.ViaRelais;
    CompterClientsConnectes(E.Connectes, C.Demandeur, Directs, ViaRelais, Relais, DemandeurViaRelais);
    // The two direct clients are 20 and 21. Guest 30 is also direct but left out, and relay 10 is
    // counted only among the relays.
    EXPECT_EQ(Directs, 2u);
    EXPECT_EQ(ViaRelais, 2u);
    EXPECT_EQ(Relais, 1u);
    EXPECT_EQ(DemandeurViaRelais, C.ViaRelais);
  }
}

TEST(ServicesInformationServeur, LAffichageDesClientsTcpSeulsNeMontreAucunePresenceUdp) {
  TClientsEssai E;
  TAffichageListeUtilisateurConnecte Table;
  RemplirAffichageUtilisateurs(Table, &E.Connectes, &E.Presents, true, true);
  const TAffUtilisateurConnecteDynArray Tcp = Table.Tous();
  // Six records are the relay and the five TCP clients, the guest included here although the
  // counts leave it out.
  ASSERT_EQ(Tcp.size(), 6u);
  EXPECT_TRUE(Table.ModeExclusifServeur);
  for (const TypeAffUtilisateurConnecte& U : Tcp) {
    EXPECT_EQ(U.Protocole, TCP);
    EXPECT_TRUE(U.Affiche && U.Deploye);
  }
  // The machine: the host name and port, only the name behind a relay, the end point without one.
  EXPECT_EQ(Tcp[3].Poste, u"posteC : 5020");
  EXPECT_EQ(Tcp[1].Poste, u"posteA");
  EXPECT_EQ(Tcp[4].Poste, u"127.0.0.1:5021");

  // With the presences: UDP last in the displayed order, its identity and base "-"; the relay's
  // record carries its two clients.
  RemplirAffichageUtilisateurs(Table, &E.Connectes, &E.Presents, false, false);
  // Filling the same table again replaces its content: 7 is the six TCP records plus the presence,
  // not an addition to the earlier six.
  ASSERT_EQ(Table.NombreAffiches(), 7);
  TypeAffUtilisateurConnecte U;
  ASSERT_NE(Table.GetAffiche(6, U), 0u);
  EXPECT_EQ(U.Protocole, UDP);
  EXPECT_EQ(U.StrIdentite, u"-");
  EXPECT_EQ(U.StrBase, u"-");
  ASSERT_NE(Table.GetAffiche(0, U), 0u);
  EXPECT_EQ(U.IdentConnexion, 10u);
  std::vector<Cardinal> Relayes;
  for (const TypeAffUtilisateurConnecte& R : Table.ClientsRelayes(U)) Relayes.push_back(R.IdentConnexion);
  EXPECT_EQ(Relayes, (std::vector<Cardinal>{11, 12}));
  // Positions run from 0 to 6 for seven displayed records, so 7 is one past the end and gives 0
  // instead of a record number.
  EXPECT_EQ(Table.GetAffiche(7, U), 0u);
  // A record hidden leaves the displayed order.
  Table.SetAffiche(Table.GetAffiche(0, U), false);
  EXPECT_EQ(Table.NombreAffiches(), 6);
}

TEST(ServicesInformationServeur, LesParametresDozeZodEcritsDeuxFoisFontUneSection) {
  DossierTemporaire Dossier;
  const String Fichier = Dossier.Fichier("Serveur.xcfg");
  // Each call builds a new store on the same file and loads it, so the final read depends on what
  // reached the disk and not on values kept by the first store.
  const auto Charger = [&] {
    const auto P = Creer<TPersistanceParametresApplicatif>(true, Fichier);
    P->Charger();
    return TRef<IPersistanceParametresApplicatif>(P.get());
  };
  {
    // No section: everything empty.
    const auto Infos = Creer<TInfosDozeZodServeur>(Charger());
    TypeInfosDozeZod Lu;
    Infos->GetInfos(Lu);
    EXPECT_EQ(Lu, TypeInfosDozeZod{});
    Infos->SetInfos({true, u"SITE1", u"AB12", u"lycee.fr"});
    Infos->SetInfos({true, u"SITE2", u"CD34", u"college.fr"});
  }
  const std::string Texte = Dossier.Lire("Serveur.xcfg");
  size_t Sections = 0;
  // The search restarts one character after each match and so counts every opening tag; a closing
  // tag has a slash after its bracket and does not match.
  for (size_t P = Texte.find("<DOZEZOD"); P != std::string::npos; P = Texte.find("<DOZEZOD", P + 1)) ++Sections;
  EXPECT_EQ(Sections, 1u) << Texte;
  TypeInfosDozeZod Lu;
  Creer<TInfosDozeZodServeur>(Charger())->GetInfos(Lu);
  EXPECT_EQ(Lu, (TypeInfosDozeZod{true, u"SITE2", u"CD34", u"college.fr"}));
}

// Records each request instead of asking the online service.
class TGestionSSOEssai : public TObjetInterfacable, public virtual IGestionSSODozeZod {
  QV_INTERFACES(TObjetInterfacable, IGestionSSODozeZod)
 public:
  TGestionSSOEssai() : TObjetInterfacable(true) {}
  // The request data is owned by this call and destroyed when it returns, so the ident is copied
  // out of it.
  void DemanderUrlConnexion(TypeUrlLive ATypeUrlLive, std::unique_ptr<TDataDemandeUrlConnexionClientLourd> ADonnees) override {
    Demandes.emplace_back(ATypeUrlLive, ADonnees->FIdentConnexion);
  }
  void EnvoyerUrlConnexion(const TRef<IInfosDemandeUrlConnexion>&) override {}
  std::vector<std::pair<TypeUrlLive, Integer>> Demandes;
};

TEST(ServicesInformationServeur, LaDemandeDAdresseVaALaConnexionQuiAppelle) {
  DossierTemporaire Dossier;
  TEnvironnementServeurEssai Env(Dossier.Fichier("Vlt2011.profils"));
  // The request names connection 7 and kind 2 (UL_OfficeLive), in that order.
  TBytes Entree(5, 0);
  // The input is five bytes, the connection as a little-endian 32-bit value and then the kind: 07
  // 00 00 00 02.
  EcrireCardinalLE(Entree.data(), 7);
  Entree[4] = 2;
  const TBytes Requete = TEnvironnementServeurEssai::RequeteAppel(TGUID{}, IServiceGestionDozeZod::IID, CIndicePremiereMethode + 1, Entree);
  const auto Appeler = [&] {
    TBytes Reponse;
    Cardinal Connexion = 0;
    Env.AvecClient(
        [&] {
          TClientEssaiServeur C;
          C.Connecter(Env.FPort);
          TEnvironnementServeurEssai::Loguer(C);
          Reponse = C.Requete(u"TOrdreInvocationService", Requete, CGenreInterlocuteurProgrammes);
          // These waits come before C goes out of scope, so the client still exists while the
          // other callback looks at the server's connections.
          Env.Pret();
          Env.AttendreVerification();
        },
        [&] {
          // The one connection: the caller's.
          TXiClientConnecte& Clients = *Env.FModule->Serveur()->ClientsConnectes();
          TypeClientIP C;
          // Connexion stays 0 unless there is exactly one connection and its record can be read;
          // the test later refuses 0.
          if (Clients.ListeNumeros().size() == 1 && Clients.LireArticle(Clients.ListeNumeros()[0], C))
            Connexion = static_cast<Cardinal>(C.IdentConnexion);
        });
    return std::make_pair(Reponse, Connexion);
  };
  // Without a sign-on manager the request says so.
  const auto [SansGestion, Connexion0] = Appeler();
  EXPECT_TRUE(essai::ReponseException(SansGestion));
  EXPECT_TRUE(essai::ReponseContient(SansGestion, "n'est pas disponible"));

  const auto Gestion = Creer<TGestionSSOEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionSSODozeZod::IID,
                                                     TRef<IInterface>(static_cast<IGestionSSODozeZod*>(Gestion.get())));
  const auto [Reponse, Connexion] = Appeler();
  // The dictionary is shared beyond this test, so the manager is withdrawn before the assertions,
  // one of which can leave the function early. Gestion still holds the object, and its recorded
  // requests remain readable.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSSODozeZod::IID);
  EXPECT_FALSE(essai::ReponseException(Reponse));
  ASSERT_EQ(Gestion->Demandes.size(), 1u);
  EXPECT_EQ(Gestion->Demandes[0].first, UL_OfficeLive);
  ASSERT_NE(Connexion, 0u);
  // If the caller happened to be connection 7, the next comparison could not tell the caller's
  // connection from the one named in the request.
  EXPECT_NE(Connexion, 7u);
  EXPECT_EQ(Gestion->Demandes[0].second, static_cast<Integer>(Connexion));
}

}  // namespace
}  // namespace qv
