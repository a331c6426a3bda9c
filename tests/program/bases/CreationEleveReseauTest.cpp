// A student created over the network, end to end on real parts: a school base created on disk
// and opened exclusively as the served base 0 (its commands on, its notifier sending to the
// logged-in clients), with the login records' service, the students' services and the stand-ins
// in its proxy list; the data module's server on 127.0.0.1 with a users base; two test clients
// that find the server by UDP and log in over TCP from a thread of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/InformationApplication.h"
#include "core/base/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "services/ServiceGestionProxies.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/tables/core/BaseXiVlt.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/store/AideStore.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;
using test::LireOctetsFichier;
using test::MessagesErreur;

class CreationEleveReseau : public essai::EcoleServieTest {
 protected:
  void SetUp() override {
    FAvecUdp = true;
    EcoleServieTest::SetUp();
  }
};

TEST_F(CreationEleveReseau, UnEleveCreeParUnClientVaAuFichierPuisAuxAutresClients) {
  const TGUID ListeBase = FEnv->FBase->GetListeProxies()->IdentifiantReseau();
  // The requests are written here (the object model is the main thread's).
  const TDateTime Naissance = EncodeDate(2015, 3, 12);
  ASSERT_EQ(IServiceEleve::IID, essai::CGuidServiceEleve);
  const essai::TRequetesCreationEleve Requetes =
      essai::RequetesCreationEleve(ListeBase, essai::EntreeCreerEleve(" Dupont ", "Marie", Naissance));

  essai::TResultatsCreationEleve R;
  FEnv->AvecClient([&] {
    R = essai::EtapesCreationEleve(
        FEnv->FPortUdp, FEnv->FPort, [](TClientEssaiServeur& AClient) { TEnvironnementServeurEssai::Loguer(AClient); },
        [&](TClientEssaiServeur&) { return Requetes; },
        [this] { return LireOctetsFichier(FNom); }, CGenreInterlocuteurProgrammes);
  });
  EXPECT_TRUE(R.Trouve) << "the server answers the presence request";

  // The proxies offered to type 2 hold the students' service, not the server-only one.
  const TBytes ProxiesType2 = TEnvironnementServeurEssai::SortieAppel(R.Proxies);
  const auto Contient = [](const TBytes& AOctets, const auto& AMotif) {
    return std::search(AOctets.begin(), AOctets.end(), AMotif.begin(), AMotif.end()) != AOctets.end();
  };
  EXPECT_TRUE(Contient(ProxiesType2, IServiceEleve::IID.D4));
  EXPECT_FALSE(Contient(ProxiesType2, cGuidServiceGestionProxies.D4));

  // The new student's ident, his name trimmed.
  const TBytes Sortie = TEnvironnementServeurEssai::SortieAppel(R.Reponse);
  ASSERT_EQ(Sortie.size(), 4u);
  TXiEleve_Base& Eleves = *test::TableEleves(Xi());
  const Cardinal Numero = Eleves.NumeroDeIdent(LireCardinalLE(Sortie.data()));
  ASSERT_NE(Numero, 0u);
  EXPECT_EQ(Eleves.Lire(Numero).Nom, u"Dupont");

  // The commit's commands end the file: the two login records, then the student.
  EXPECT_EQ(essai::TablesAjoutees(R.Avant, R.ALaReponse), (std::vector<std::string>{"AUTHENTIFIANT", "AUTHENTIFIANT", "ELEVE"}));
  // Client B got them as one batch of notifications: the login records, then "Dupont".
  EXPECT_TRUE(essai::NotificationLoginsPuisEleve(R.Notification, "Dupont"));
  // The same call again is refused with an exception, and appends nothing.
  EXPECT_TRUE(essai::ReponseException(R.ReponseDouble));
  EXPECT_EQ(R.ApresDouble, R.ALaReponse);

  // Read again from its file, the base holds the student.
  FEnv->FBase->Fermer(false, 0, nullptr, 0);
  TRef<IErreur> Erreur;
  FEnv->FBase->Ouvrir(FNom, {GOF_LectureSeule}, Erreur);
  ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  TXiEleve_Base& Relus = *test::TableEleves(Xi());
  ASSERT_EQ(Relus.NombreArticles(), 1u);
  const TypeEleve Eleve = Relus.Lire(Relus.ListeNumeros()[0]);
  EXPECT_EQ(Eleve.Nom, u"Dupont");
  EXPECT_EQ(Eleve.Prenom, u"Marie");
  EXPECT_EQ(Eleve.InfoNaissance.Date, Naissance);
  // His establishment, the base's main one, was kept with him.
  const TXiEtablissementBase& EtablissementsBase = *Xi().Table<TXiEtablissementBase>();
  ASSERT_NE(Eleve.NumeroDefautEtablissementBase, 0u);
  EXPECT_EQ(Eleve.NumeroDefautEtablissementBase, EtablissementsBase.GetNumeroEtablissementPrincipal());
  EXPECT_EQ(Xi().Table<TXiEtablissement>()->Lire(EtablissementsBase.Lire(Eleve.NumeroDefautEtablissementBase).NumeroEtablissement).Nom,
            u"QUORVALE");
}

// A setter reached by its wire index on the served base's list: the change is stored, and the
// other logged-in client receives it. Each case: the operation, its input after the student's
// ident, what the record then holds, and bytes the notification carries (none to look for).
TEST_F(CreationEleveReseau, UnSetterAppeleParSonIndiceVaAuxAutresClients) {
  struct TCas {
    const char16_t* Operation;
    TBytes Entree;
    std::function<bool(const TypeEleve&)> Verifier;
    TBytes DansNotification;
  };
  const TCas Cas[] = {
      {u"ModifierNumeroNational", essai::ChaineFormatter("NAT-0042"),
       [](const TypeEleve& E) { return E.NumeroNational == u"NAT-0042"; }, essai::ChaineFormatter("NAT-0042")},
      // (ident, meals of a day as one byte: lunch only, no planned absence cleared): the grid's
      // open days take the lunch, the others none.
      {u"ModifierRegimeHebdomadaire", TBytes{1, 0},
       [](const TypeEleve& E) {
         return E.RegimeHebdomadaire[TypeJourGrille(0)] == TypeRepasEleve{RepasMidi} &&
                E.RegimeHebdomadaire[TypeJourGrille(6)] == TypeRepasEleve{};
       },
       {}},
  };
  const TGUID ListeBase = FEnv->FBase->GetListeProxies()->IdentifiantReseau();
  const TInfosInterfaceService& Infos = IServiceEleve::InfosService();
  Integer Rang = 0;
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Operation));
    Integer Indice = -1;
    for (Integer N = 0; N < Infos.NombreMethodes(); ++N)
      if (String(Infos.Methode(N)->FNom) == C.Operation) Indice = N;
    ASSERT_GE(Indice, 0);
    const TBytes Creer = TEnvironnementServeurEssai::RequeteAppel(
        ListeBase, IServiceEleve::IID, essai::CIndicePremiereMethode,
        essai::EntreeCreerEleve("Durand", "Paul", 42000 + ++Rang));
    TBytes Reponse, Modification;
    TypeOrdreDecode Notification;
    AvecDeuxClients([&](essai::TDeuxClients& Clients) {
      Reponse = Clients.Appeler(Creer);
      Clients.Notification();
      // The ident is the creation's answer.
      TBytes Entree = TEnvironnementServeurEssai::SortieAppel(Reponse);
      Entree.insert(Entree.end(), C.Entree.begin(), C.Entree.end());
      Modification = Clients.Appeler(
          TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServiceEleve::IID, cPremiereMethodeService + Indice, Entree));
      Notification = Clients.Notification();
    });
    EXPECT_FALSE(essai::ReponseException(Modification));
    TXiEleve_Base& Eleves = *test::TableEleves(Xi());
    const Cardinal Numero =
        Eleves.NumeroDeIdent(LireCardinalLE(TEnvironnementServeurEssai::SortieAppel(Reponse).data()));
    ASSERT_NE(Numero, 0u);
    EXPECT_TRUE(C.Verifier(Eleves.Lire(Numero)));
    EXPECT_FALSE(Notification.Donnees.empty());
    if (!C.DansNotification.empty()) {
      EXPECT_NE(std::search(Notification.Donnees.begin(), Notification.Donnees.end(), C.DansNotification.begin(),
                            C.DansNotification.end()),
                Notification.Donnees.end());
    }
  }
}

}  // namespace
}  // namespace qv
