/*
 * Runs services through the application's registry and checks priority order, activation events,
 * run-once services, re-entrant calls, errors and exceptions, then per-thread storage and a
 * singleton service created on demand. The registry and the service events are shared by the whole
 * program, so the fixture resets them around each test and owns the test services itself. A test
 * service hands its work to a function the test supplies, while two event subscribers fill
 * Activations and Erreurs, which the tests compare as journals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "app/ServiceQuorvale.h"

namespace qv {
namespace {

class TServiceEssai : public TServiceQuorvale {
 public:
  using TServiceQuorvale::TServiceQuorvale;
  std::function<void(TServiceEssai&, TRef<IErreur>&)> Travail;
  Integer Executions = 0;

 protected:
  void ExecuterService(TRef<IErreur>& AErreur) override {
    // Counted before the work, so an execution that throws still adds one.
    ++Executions;
    if (Travail) Travail(*this, AErreur);
  }
};

class TObjetEssai : public TObjetInterfacable {
 public:
  TObjetEssai() : TObjetInterfacable(false) {}
};

class ServicesApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    TServicesApplication::Finaliser();
    CreerEvenementsServices();
    EvenementsServices()->Event<TActivationServiceEvent>().Add(
        TActivationServiceEvent(CleIdentite, this, [this](const TRef<IServiceQuorvale>& S) {
          Activations.push_back(S->GetNom() + (S->GetServiceActif() ? u"+" : u"-"));
        }));
    EvenementsServices()->Event<TErreurServiceEvent>().Add(TErreurServiceEvent(
        CleIdentite, this,
        [this](const TRef<IServiceQuorvale>&, const TRef<IErreur>& E) { Erreurs.push_back(E->GetMessage()); }));
  }
  void TearDown() override {
    // The registry lets go of its references first, while the fixture's services still exist; the
    // events go last, so a deactivation told during the first two steps still finds them.
    TServicesApplication::Finaliser();
    Services.clear();
    LibererEvenementsServices();
  }
  // The fixture keeps ownership and the caller gets a reference. Growth of the vector moves the
  // pointers, not the services, so references from earlier calls stay valid.
  TRef<TServiceEssai> Nouveau(const String& ANom) {
    Services.push_back(CreerPossede<TServiceEssai>(ANom, nullptr));
    return TRef<TServiceEssai>(Services.back().get());
  }

  std::vector<std::unique_ptr<TServiceEssai>> Services;
  std::vector<String> Activations, Erreurs;
};

TEST_F(ServicesApplication, OrdreDesPrioritesActivationEtDeplacement) {
  std::vector<String> Ordre;
  auto A = Nouveau(u"A"), B = Nouveau(u"B"), C = Nouveau(u"C");
  for (auto* S : {A.get(), B.get(), C.get()})
    S->Travail = [&Ordre](TServiceEssai& Soi, TRef<IErreur>&) { Ordre.push_back(Soi.GetNom()); };
  EXPECT_TRUE(TServicesApplication::Ajouter(TRef<IServiceQuorvale>(A.get()), TServicesApplication::S_Defaut, PS_3, true));
  EXPECT_TRUE(TServicesApplication::Ajouter(TRef<IServiceQuorvale>(B.get()), TServicesApplication::S_Defaut, PS_1, true));
  EXPECT_TRUE(TServicesApplication::Ajouter(TRef<IServiceQuorvale>(C.get()), TServicesApplication::S_OnIdle, PS_1, true));
  // C is registered under S_OnIdle, so this pass leaves it out; B at PS_1 runs before A at PS_3
  // although A was added first.
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  EXPECT_EQ(Ordre, (std::vector<String>{u"B", u"A"}));

  // Registered again elsewhere: moved, answered false.
  EXPECT_FALSE(TServicesApplication::Ajouter(TRef<IServiceQuorvale>(C.get()), TServicesApplication::S_Defaut, PS_2, false));
  EXPECT_EQ(TServicesApplication::Nombre(TServicesApplication::S_OnIdle, PS_1), 0);
  Ordre.clear();
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  // C now sits at PS_2, between B and A. The false given at the move did not switch it off: it
  // still runs, and the journal below has no C- before Arreter.
  EXPECT_EQ(Ordre, (std::vector<String>{u"B", u"C", u"A"}));

  // Switched off: skipped but still registered; switched on, runs at the next pass.
  B->SetServiceActif(false);
  Ordre.clear();
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  EXPECT_EQ(Ordre, (std::vector<String>{u"C", u"A"}));
  B->SetServiceActif(true);
  Ordre.clear();
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  EXPECT_EQ(Ordre, (std::vector<String>{u"B", u"C", u"A"}));

  TServicesApplication::Arreter();
  EXPECT_FALSE(A->GetServiceActif() || B->GetServiceActif() || C->GetServiceActif());
  EXPECT_EQ(TServicesApplication::Nombre(TServicesApplication::S_Defaut, PS_3), 1);
  EXPECT_TRUE(TServicesApplication::Enlever(TRef<IServiceQuorvale>(A.get())));
  EXPECT_FALSE(TServicesApplication::Enlever(TRef<IServiceQuorvale>(A.get())));
  // Three + from the registrations, B- and B+ from the manual switch, then Arreter in priority
  // order: B, C, A. The move of C and the removal of the already inactive A add no entry.
  EXPECT_EQ(Activations, (std::vector<String>{u"A+", u"B+", u"C+", u"B-", u"B+", u"B-", u"C-", u"A-"}));
}

TEST_F(ServicesApplication, UneSeuleFoisReentranceErreursEtException) {
  auto A = Nouveau(u"A");
  A->SetInvoquerUneSeuleFois(true);
  A->Travail = [](TServiceEssai& Soi, TRef<IErreur>& AErreur) {
    TRef<IErreur> Interne;
    Soi.Invoquer(Interne);  // re-entrant: does not run the work again
    EXPECT_FALSE(Interne);
    AErreur = Creer<TErreur>(true, u"échec");
  };
  TServicesApplication::Ajouter(TRef<IServiceQuorvale>(A.get()), TServicesApplication::S_OnIdle, PS_2, true);
  TServicesApplication::Invoquer(TServicesApplication::S_OnIdle);
  TServicesApplication::Invoquer(TServicesApplication::S_OnIdle);
  // The first pass runs A and switches it off, so the second skips it; the nested Invoquer did not
  // count either.
  EXPECT_EQ(A->Executions, 1);
  EXPECT_FALSE(A->GetServiceActif());
  EXPECT_EQ(Activations, (std::vector<String>{u"A+", u"A-"}));
  // The error left in AErreur reaches TErreurServiceEvent once, with its message unchanged.
  EXPECT_EQ(Erreurs, (std::vector<String>{u"échec"}));

  // An exception leaves the service marked as running: it never runs again.
  auto B = Nouveau(u"B");
  B->Travail = [](TServiceEssai&, TRef<IErreur>&) { throw Exception(u"panne"); };
  TServicesApplication::Ajouter(TRef<IServiceQuorvale>(B.get()), TServicesApplication::S_Defaut, PS_1, true);
  EXPECT_THROW(TServicesApplication::Invoquer(TServicesApplication::S_Defaut), Exception);
  EXPECT_TRUE(B->EnCours());
  EXPECT_NO_THROW(TServicesApplication::Invoquer(TServicesApplication::S_Defaut));
  EXPECT_EQ(B->Executions, 1);
}

TEST(StockageParThread, UnObjetParThreadEtNettoyage) {
  TStockageObjetsParThread Stockage(nullptr, true);
  auto* Principal = dynamic_cast<TListeObjets*>(Stockage.GetDonnees());
  EXPECT_EQ(Principal, Stockage.GetDonnees());
  TObjetEssai* ObjetAutre = Construire<TObjetEssai>();
  TListeObjets* Autre = nullptr;
  std::thread([&] {
    Autre = dynamic_cast<TListeObjets*>(Stockage.GetDonnees());
    EXPECT_EQ(Autre, Stockage.GetDonnees());
    Autre->Add(ObjetAutre);
  }).join();
  // The join has ended the thread, so Autre can be read here, yet its entry still counts until
  // Nettoyer.
  EXPECT_NE(Autre, Principal);
  EXPECT_EQ(Stockage.NombreThreads(), 2);

  // The ended thread's objects go to the cleaning thread's list instead of being freed.
  Stockage.Nettoyer();
  EXPECT_EQ(Stockage.NombreThreads(), 1);
  EXPECT_EQ(Principal->IndexOf(ObjetAutre), 0);
}

TEST(StockageParThread, InterfacesParThread) {
  TStockageInterfacesParThread Stockage(nullptr);
  TDonneesStockage* Principal = Stockage.GetDonnees();
  TDonneesStockage* Autre = nullptr;
  std::thread([&] { Autre = Stockage.GetDonnees(); }).join();
  EXPECT_NE(Principal, Autre);
  // Looked at before Nettoyer, which drops the ended thread's entry; after that the pointer must
  // not be relied on.
  EXPECT_NE(dynamic_cast<TListeInterfaces*>(Autre), nullptr);
  Stockage.Nettoyer();
  EXPECT_EQ(Stockage.NombreThreads(), 1);
}

// A concrete singleton over an interface service.
class TServiceInterfacesEssai : public TServiceInterfaces {
 public:
  using TServiceInterfaces::TServiceInterfaces;
  Integer Passages = 0;

 protected:
  void ExecuterService(TRef<IErreur>&) override { ++Passages; }
};

class TSingletonEssai : public TSingletonServiceInterfaces<TSingletonEssai> {
 public:
  // The factory behind the singleton: the service it makes is registered under S_Defaut at PS_1,
  // switched off (the last argument), as the test below reads back.
  static TServiceQuorvale* CreerService() {
    return CreerServiceSingleton<TServiceInterfacesEssai>(u"TSingletonEssai", new TStockageInterfacesParThread(nullptr),
                                                          TServicesApplication::S_Defaut, PS_1, false);
  }
};

TEST_F(ServicesApplication, SingletonCreeALaDemande) {
  EXPECT_FALSE(TSingletonEssai::GetServiceActif());
  TSingletonEssai::SetServiceActif(false);
  // Neither reading the state nor switching off has created the service; GetService(false) asks
  // for it without creating it.
  EXPECT_FALSE(TSingletonEssai::GetService(false));
  EXPECT_FALSE(TSingletonEssai::Enlever(TRef<IInterface>()));

  const TRef<IInterface> Objet(Creer<TObjetInterfacable>(true).get());
  // The first object added makes the service exist and registers it; the same object a second time
  // is refused.
  EXPECT_TRUE(TSingletonEssai::Ajouter(Objet));
  EXPECT_FALSE(TSingletonEssai::Ajouter(Objet));
  EXPECT_EQ(TSingletonEssai::GetNom(), u"TSingletonEssai");
  EXPECT_EQ(TServicesApplication::Nombre(TServicesApplication::S_Defaut, PS_1), 1);
  EXPECT_FALSE(TSingletonEssai::GetServiceActif());
  TSingletonEssai::SetServiceActif(true);
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  EXPECT_TRUE(TSingletonEssai::Enlever(Objet));
  // Finaliser takes the service out of the registry and brings the singleton back to its starting
  // state, with no service created.
  TSingletonEssai::Finaliser();
  EXPECT_EQ(TServicesApplication::Nombre(TServicesApplication::S_Defaut, PS_1), 0);
  EXPECT_FALSE(TSingletonEssai::GetService(false));
}

}  // namespace
}  // namespace qv
