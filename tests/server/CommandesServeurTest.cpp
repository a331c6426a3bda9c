// The connection-test command and the connection-identifier order through the transport of
// orders (no socket), the application service lists and the server's interlocutors.
#include "server/CommandesServeur.h"

#include <gtest/gtest.h>

#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/ComportementSynchrone.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/ordres/Initialisation.h"
#include "core/ordres/TransportOrdresReseau.h"
#include "server/ChargementProxiesBaseServeur.h"
#include "server/ServiceBasePubliee.h"
#include "server/ServiceGestionDozeZod.h"
#include "server/ServiceInfosServeur.h"
#include "server/Service_BasesAnneesPrecedentes.h"
#include "server/Service_MessagesALire.h"
#include "tests/server/ServiceEssaiProxies.interface.h"

namespace qv {
namespace {

// The client's side: each order goes through the receiving transport of the same process, as
// the connection CExpediteurEssai.
constexpr Cardinal CExpediteurEssai = 31;

class TInterlocuteurBouclageServeur : public TInterlocuteur, public virtual IComportementSynchrone {
  QV_INTERFACES(TInterlocuteur, IComportementSynchrone)
 public:
  explicit TInterlocuteurBouclageServeur(TTransportOrdresReseau& ATransport)
      : TInterlocuteur(CGenreInterlocuteurProgrammes, &TComportementSynchrone::Instance()), FTransport(ATransport) {}
  void ExecuterOrdre(TOrdreReseau* AOrdre, Integer, TRef<IResultat>& AResultat) override {
    Requete = TTransportOrdresReseau::EcrireRequete(AOrdre);
    TBytes Reponse;
    ASSERT_TRUE(FTransport.ReceptionOrdre(GetTypeClient(), Requete, CExpediteurEssai, Reponse));
    TTransportOrdresReseau::LireReponse(AOrdre, Reponse, AResultat);
  }
  TBytes Requete;

 private:
  TTransportOrdresReseau& FTransport;
};

class CommandesServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    DeclarerOrdresModuleServeur();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, TRef<IInterface>(FGestionnaire));
    EnregistrerInterlocuteursServeur(nullptr);
  }
  void TearDown() override {
    FGestionnaire->ViderInterlocuteurs();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  }
  // The bytes of a test command with the count ANombre but AMots words after it.
  TBytes RequeteTest(Integer ANombre, Integer AMots) {
    auto* Ordre = Construire<TCommandeTestConnexion>(TRef<IInterlocuteur>(FClient));
    const TObjetPossede Possede(Posseder(Ordre));
    Ordre->SetNombre(AMots);
    TBytes Octets = TTransportOrdresReseau::EcrireRequete(Ordre);
    // The count sits right before the words, at the end.
    const size_t Position = Octets.size() - static_cast<size_t>(AMots) * 4 - 4;
    for (int I = 0; I < 4; ++I) Octets[Position + I] = static_cast<Byte>(static_cast<Cardinal>(ANombre) >> (8 * I));
    return Octets;
  }

  TRef<TGestionnaireInterlocuteurs> FGestionnaire = Creer<TGestionnaireInterlocuteurs>();
  TTransportOrdresReseau FTransport;
  TRef<TInterlocuteurBouclageServeur> FClient = Creer<TInterlocuteurBouclageServeur>(FTransport);
};

TEST_F(CommandesServeur, TestConnexionAvecSesMotsEtCompteRefuse) {
  auto* Ordre = Construire<TCommandeTestConnexion>(TRef<IInterlocuteur>(FClient));
  const TObjetPossede Possede(Posseder(Ordre));
  EXPECT_TRUE(Ordre->GetRequeteSynchrone());
  EXPECT_GT(Ordre->GetDate(), 0.0);
  Ordre->SetNombre(5);
  TRef<IResultat> Resultat;
  Ordre->Executer(nullptr, 0, Resultat);
  EXPECT_FALSE(Resultat);
  const TBytes Sans = RequeteTest(0, 0);
  EXPECT_EQ(FClient->Requete.size(), Sans.size() + 5 * 4);

  // A count the bytes cannot hold, or a negative one: refused before reading, answered with the
  // exception order.
  for (const Integer Nombre : {6, 1000000, -1}) {
    TBytes Reponse;
    ASSERT_TRUE(FTransport.ReceptionOrdre(CGenreInterlocuteurProgrammes, RequeteTest(Nombre, 5), 1, Reponse));
    auto* Lu = Construire<TCommandeTestConnexion>(TRef<IInterlocuteur>(FClient));
    const TObjetPossede PossedeLu(Posseder(Lu));
    EXPECT_THROW(TTransportOrdresReseau::LireReponse(Lu, Reponse, Resultat), Exception) << Nombre;
  }
}

TEST_F(CommandesServeur, IdentifiantConnexionDansLaReponseSeulement) {
  EXPECT_EQ(DemanderIdentifiantConnexion(TRef<IInterlocuteur>(FClient)), CExpediteurEssai);
  // The request holds no parameter 1: the name and the synchronous flag alone, whatever the
  // order holds.
  auto* Ordre = Construire<TOrdreIdentifiantConnexion>(TRef<IInterlocuteur>(FClient));
  const TObjetPossede Possede(Posseder(Ordre));
  Ordre->SetIdentifiantConnexion(123456);
  EXPECT_EQ(TTransportOrdresReseau::EcrireRequete(Ordre).size(), FClient->Requete.size());
  EXPECT_EQ(FClient->Requete.size(), 4 + std::u16string_view(u"TORDREIDENTIFIANTCONNEXION").size() + 1);
}

// A service offered to the client programs only (ServiceEssaiProxies.service).
class TServiceEssaiProxies : public TServiceInvocable, public virtual IServiceEssaiProxies {
  QV_INTERFACES(TServiceInvocable, IServiceEssaiProxies)
 public:
  using TServiceInvocable::TServiceInvocable;
  Integer Valeur() override { return 7; }
};

TEST_F(CommandesServeur, InterlocuteursEtListesDesServicesApplicatifs) {
  for (const Integer Genre : {1, 2, 4, 8}) {
    const TRef<IInterlocuteur> I = FGestionnaire->GetInterlocuteur(Genre);
    ASSERT_TRUE(I) << Genre;
    EXPECT_EQ(I->GetTypeClient(), Genre);
    TListeProxiesServicesInvocables* Liste = I->GetListeProxiesPropre();
    EXPECT_EQ(Liste != nullptr, Genre == 1 || Genre == 8) << Genre;
    if (!Liste) continue;
    // The own list answers the null identifier and its own.
    EXPECT_EQ(I->GetListeProxies(TGUID{}), Liste);
    EXPECT_EQ(I->GetListeProxies(Liste->IdentifiantReseau()), Liste);
    EXPECT_EQ(Liste->GetProxy(IServiceGestionProxies::IID)->GetMasqueTypeClient(), cMasqueServiceServeurSeul);
  }
  // Kinds 1 and 8 have lists of their own.
  EXPECT_NE(GetListeProxiesGenreClient(1)->IdentifiantReseau(), GetListeProxiesGenreClient(8)->IdentifiantReseau());

  TListeProxiesServicesInvocables* Liste = GetListeProxiesGenreClient(1);
  Creer<TServiceEssaiProxies>(Liste)->Recenser<IServiceEssaiProxies>(1);
  const TRef<IServiceGestionProxies> Gestion = Comme<IServiceGestionProxies>(Liste->GetService(IServiceGestionProxies::IID));
  struct Cas {
    Cardinal Type;
    std::vector<TGUID> Services;
  };
  // The published base's service and the services that depend on no base are offered to every
  // kind; the list is in the order of the GUIDs.
  const TGUID BasePubliee = IServiceBasePubliee::IID;
  const TGUID Infos = IServiceInfosServeur::IID, Messages = IServiceMessagesALire::IID, DozeZod = IServiceGestionDozeZod::IID;
  const TGUID Essai = IServiceEssaiProxies::IID, Bap = IServiceBasesAnneesPrecedentes::IID;
  for (const Cas& C : {Cas{1, {Infos, Essai, Messages, BasePubliee, Bap, DozeZod}},
                       Cas{3, {Infos, Essai, Messages, BasePubliee, Bap, DozeZod}},
                       Cas{8, {Infos, Messages, BasePubliee, Bap, DozeZod}},
                       Cas{0x80000000u, {IServiceGestionProxies::IID, Infos, Messages, BasePubliee, Bap, DozeZod}}}) {
    TypeTableauProxies Proxies;
    TRef<IGestionDonneesAnnexes> Annexes;
    Gestion->RecupererProxies(C.Type, Proxies, Annexes);
    std::vector<TGUID> Services;
    for (const auto& P : Proxies) Services.push_back(P->GetGuidService());
    EXPECT_EQ(Services, C.Services) << C.Type;
    EXPECT_FALSE(Annexes);
  }
  Liste->DefinirProxy(IServiceEssaiProxies::IID, nullptr);

  // Kind 8's list has its own, over the users base; with no base published, each says so.
  ASSERT_TRUE(GetListeProxiesGenreClient(8)->ProxyRecense(BasePubliee));
  for (TListeProxiesServicesInvocables* L : {Liste, GetListeProxiesGenreClient(8)}) {
    const TRef<IServiceBasePubliee> Publiee = Comme<IServiceBasePubliee>(L->GetService(BasePubliee));
    try {
      Publiee->IdentifiantReseauBasePubliee();
      ADD_FAILURE() << "no base is published";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"Base publiée introuvable");
    }
  }
}

}  // namespace
}  // namespace qv
