// A student created over the network, end to end on real parts: a school base created on disk
// and opened exclusively as the served base 0 (its commands on, its notifier sending to the
// logged-in clients), with the login records' service, the students' services and the stand-ins
// in its proxy list; the data module's server on 127.0.0.1 with a users base; two test clients
// that find the server by UDP and log in over TCP from a thread of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/InformationApplication.h"
#include "core/base/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "net/ServiceGestionProxies.h"
#include "school/services/I_ServiceEleve.h"
#include "school/store/InitialisationSchoolStore.h"
#include "school/tables/BaseXiVlt.h"
#include "tests/app/bases/AideEcoleServieReseau.h"
#include "tests/core/base/DossierTemporaire.h"
#include "tests/net/serveur/EnvironnementServeurEssai.h"
#include "tests/store/AideStore.h"

namespace qv {
namespace {

using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;
using test::LireOctetsFichier;
using test::MessagesErreur;

// The table names of the "MA" commands of the "CMD" sections that make up AQueue, in order;
// "?" for a section that is not one (or does not fill the queue exactly).
std::vector<std::string> TablesDesCommandesMA(const TBytes& AQueue) {
  std::vector<std::string> Tables;
  size_t P = 0;
  const auto LireChaine = [&](size_t& AP, size_t AFin, std::string& ATexte) {
    if (AP + 4 > AFin) return false;
    const Cardinal N = LireCardinalLE(AQueue.data() + AP);
    if (N > AFin - AP - 4) return false;
    ATexte.assign(AQueue.begin() + static_cast<std::ptrdiff_t>(AP + 4), AQueue.begin() + static_cast<std::ptrdiff_t>(AP + 4 + N));
    AP += 4 + N;
    return true;
  };
  while (P < AQueue.size()) {
    std::string Texte;
    if (!LireChaine(P, AQueue.size(), Texte) || Texte != "CMD" || P + 4 > AQueue.size()) return {"?"};
    const Cardinal Taille = LireCardinalLE(AQueue.data() + P);
    P += 4;
    if (Taille > AQueue.size() - P) return {"?"};
    size_t Q = P;
    std::string Commande, Table;
    if (!LireChaine(Q, P + Taille, Commande) || Commande != "MA" || !LireChaine(Q, P + Taille, Table)) return {"?"};
    Tables.push_back(Table);
    P += Taille;
  }
  return Tables;
}

class CreationEleveReseau : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserSchoolStore();
    FHorloge = DefinirHorloge([] { return EncodeDate(2026, 12, 14) + 0.5; });
    // The program's version, which the base writes and reads.
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                       TRef<IInterface>(Creer<TInformationApplicationVT>().get()));
    FNom = FDossier.Fichier("Ecole.vlt");
    FEnv = std::make_unique<TEnvironnementServeurEssai>(
        FDossier.Fichier("Vlt2011.profils"), TRef<TCustomInstanciateurBase>(FInstanciateur.get()),
        true, [this](TNetBase& ABase) { essai::CreerEcoleServie(ABase, FNom, *FInstanciateur); });
  }
  void TearDown() override {
    FEnv.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    DefinirHorloge(FHorloge);
  }
  TBaseXiVlt& Xi() { return *static_cast<TBaseXiVlt*>(FEnv->FBase->GetBaseXi()); }
  void Connecter(TClientEssaiServeur& AClient) {
    AClient.Connecter(FEnv->FPort);
    TEnvironnementServeurEssai::Loguer(AClient);
  }

  DossierTemporaire FDossier;
  THorloge FHorloge;
  TRef<essai::TInstanciateurEcoleServieEssai> FInstanciateur = Creer<essai::TInstanciateurEcoleServieEssai>();
  std::unique_ptr<TEnvironnementServeurEssai> FEnv;
  String FNom;
};

TEST_F(CreationEleveReseau, UnEleveCreeParUnClientVaAuFichierPuisAuxAutresClients) {
  const TGUID ListeBase = FEnv->FBase->GetListeProxies()->IdentifiantReseau();
  // The requests are written here (the object model is the main thread's).
  TBytes Type2(4, 0);
  EcrireCardinalLE(Type2.data(), 2);
  const TBytes RequeteProxies =
      TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServiceGestionProxies::IID, essai::CIndicePremiereMethode, Type2);
  const TDateTime Naissance = EncodeDate(2015, 3, 12);
  const TBytes Entree = essai::EntreeCreerEleve(" Dupont ", "Marie", Naissance);
  ASSERT_EQ(IServiceEleve::IID, GUID("{66101DE7-68FE-43DE-9B9E-8861782EB307}"));
  const TBytes RequeteCreer =
      TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServiceEleve::IID, essai::CIndicePremiereMethode, Entree);

  bool Trouve = false;
  TBytes Proxies, Reponse, ReponseDouble, Avant, ALaReponse, ApresDouble;
  TypeOrdreDecode Notification;
  FEnv->AvecClient([&] {
    Trouve = essai::DecouvrirServeurUdp(FEnv->FPortUdp);
    TClientEssaiServeur A, B;
    Connecter(A);
    Connecter(B);
    Proxies = A.Requete(u"TOrdreInvocationService", RequeteProxies, CGenreInterlocuteurProgrammes);
    Avant = LireOctetsFichier(FNom);
    Reponse = A.Requete(u"TOrdreInvocationService", RequeteCreer, CGenreInterlocuteurProgrammes);
    // The commit is on disk when the answer comes.
    ALaReponse = LireOctetsFichier(FNom);
    Notification = B.Attendre(CM_ENVOYER_OrdreReseau);
    ReponseDouble = A.Requete(u"TOrdreInvocationService", RequeteCreer, CGenreInterlocuteurProgrammes);
    ApresDouble = LireOctetsFichier(FNom);
  });
  EXPECT_TRUE(Trouve) << "the server answers the presence request";

  // The proxies offered to type 2 hold the students' service, not the server-only one.
  const TBytes ProxiesType2 = TEnvironnementServeurEssai::SortieAppel(Proxies);
  const auto Contient = [](const TBytes& AOctets, const auto& AMotif) {
    return std::search(AOctets.begin(), AOctets.end(), AMotif.begin(), AMotif.end()) != AOctets.end();
  };
  EXPECT_TRUE(Contient(ProxiesType2, IServiceEleve::IID.D4));
  EXPECT_FALSE(Contient(ProxiesType2, cGuidServiceGestionProxies.D4));

  // The new student's ident, his name trimmed.
  const TBytes Sortie = TEnvironnementServeurEssai::SortieAppel(Reponse);
  ASSERT_EQ(Sortie.size(), 4u);
  TXiEleve& Eleves = *Xi().Table<TXiEleve>();
  const Cardinal Numero = Eleves.NumeroDeIdent(LireCardinalLE(Sortie.data()));
  ASSERT_NE(Numero, 0u);
  EXPECT_EQ(Eleves.Lire(Numero).Nom, u"Dupont");

  // The commit's commands end the file: the two login records, then the student.
  ASSERT_GT(ALaReponse.size(), Avant.size());
  ASSERT_TRUE(std::equal(Avant.begin(), Avant.end(), ALaReponse.begin()));
  EXPECT_EQ(TablesDesCommandesMA(TBytes(ALaReponse.begin() + static_cast<std::ptrdiff_t>(Avant.size()), ALaReponse.end())),
            (std::vector<std::string>{"AUTHENTIFIANT", "AUTHENTIFIANT", "ELEVE"}));

  // Client B got them as one batch of notifications: the login records, then "Dupont".
  TypeEnteteRequeteOrdreReseau Entete;
  ASSERT_GE(Notification.Donnees.size(), TypeEnteteRequeteOrdreReseau::TailleOctets);
  Entete.LireOctets(Notification.Donnees.data());
  EXPECT_EQ(Entete.NomClasse.EnChaine(), u"TNOTIFICATIONSRESEAU");
  const std::string Login = "AUTHENTIFIANT";
  const TBytes Dupont = essai::ChaineFormatter("Dupont");
  const auto PremierLogin = std::search(Notification.Donnees.begin(), Notification.Donnees.end(), Login.begin(), Login.end());
  ASSERT_NE(PremierLogin, Notification.Donnees.end());
  const auto SecondLogin = std::search(PremierLogin + 1, Notification.Donnees.end(), Login.begin(), Login.end());
  ASSERT_NE(SecondLogin, Notification.Donnees.end());
  EXPECT_NE(std::search(SecondLogin + 1, Notification.Donnees.end(), Dupont.begin(), Dupont.end()), Notification.Donnees.end());

  // The same call again is refused with an exception, and appends nothing.
  TypeEnteteReponseOrdreReseau EnteteDouble;
  ASSERT_GE(ReponseDouble.size(), TypeEnteteReponseOrdreReseau::TailleOctets);
  EnteteDouble.LireOctets(ReponseDouble.data());
  EXPECT_EQ(EnteteDouble.NomClasse.EnChaine(), u"TORDREDECLENCHEREXCEPTION");
  EXPECT_EQ(ApresDouble, ALaReponse);

  // Read again from its file, the base holds the student.
  FEnv->FBase->Fermer(false, 0, nullptr, 0);
  TRef<IErreur> Erreur;
  FEnv->FBase->Ouvrir(FNom, {GOF_LectureSeule}, Erreur);
  ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  TXiEleve& Relus = *Xi().Table<TXiEleve>();
  ASSERT_EQ(Relus.NombreArticles(), 1u);
  const TypeEleve Eleve = Relus.Lire(Relus.ListeNumeros()[0]);
  EXPECT_EQ(Eleve.Nom, u"Dupont");
  EXPECT_EQ(Eleve.Prenom, u"Marie");
  EXPECT_EQ(Eleve.InfoNaissance.Date, Naissance);
}

}  // namespace
}  // namespace qv
