// The course API: each call between its course events (one per course, as changed, deleted or
// created), the single duplication's check, the compaction calls, the placement service's
// absence, and the local proxy that refuses remote calls.
#include "tests/support/school/services/teaching/AideServicesCours.h"

#include "core/base/Unicode.h"
#include "tables/PublishSubscribeStd.h"

namespace qv {
namespace test {
namespace {

// The direct service recording the compaction calls and, when asked, duplicating twice.
class TDirectEssai : public TServiceCoursDirect {
 public:
  using TServiceCoursDirect::TServiceCoursDirect;
  // Records the direction and the courses, then forwards, so the real locking still takes place.
  // AId is passed on but not recorded.
  void VerrouillerCompactage(Integer ASens, const TCardinalDynArray& ACours, Cardinal AId) override {
    FCompactages.push_back({ASens, ACours});
    TServiceCoursDirect::VerrouillerCompactage(ASens, ACours, AId);
  }
  // With FDoubler set, nothing is created: the second number is made up, the model's plus 1000.
  // The model list must not be empty in that case, because front() is read.
  TCardinalDynArray Dupliquer(const TCardinalDynArray& AModeles, Cardinal APere, const TypeDomaineHebdomadaire& AD,
                              Cardinal ADuree, TypeModeDuplicationCours AMode) override {
    if (FDoubler) return {AModeles.front(), AModeles.front() + 1000};
    return TServiceCoursDirect::Dupliquer(AModeles, APere, AD, ADuree, AMode);
  }
  std::vector<std::pair<Integer, TCardinalDynArray>> FCompactages;
  bool FDoubler = false;
};

class ServiceCours : public ServicesCoursTest {
 protected:
  void CreerServices() override {
    ServicesCoursTest::CreerServices();
    // FDirect does not own the service; the reference returned by Creer ends with this statement.
    FDirect = Creer<TDirectEssai>(Liste(), nullptr, FBase.get()).get();
    // Each event carries two strings, the operation and the course number, joined here in the form
    // that Ev builds. The blocking state is read during the notification, so it shows whether the
    // event was raised before or after the counter came down. FIdents grows only when a course
    // record comes with the event, so its positions need not match those of FEvenements.
    FAbonnement = TypeCallbackNotification(CleIdentite, this, [this](TPublisher*, const TStringDynArray& AEvenement,
                                                                      void* AArg) {
      ASSERT_EQ(AEvenement.size(), 2u);
      FEvenements.push_back(StringVersUtf8(AEvenement[0]) + " " + StringVersUtf8(AEvenement[1]));
      FBloque.push_back(FBase->Publisher().GetBlocageApi());
      if (AArg) FIdents.push_back(static_cast<TypeCours*>(AArg)->Ident);
    });
    static_cast<TPublisher&>(FBase->Publisher()).Abonner(TPublisherStd::EvenementApi(u"APICoursNormal", cNotifGenerique, 0), FAbonnement);
  }
  void TearDown() override {
    // The callback captures this and fills the fixture's vectors, so it is removed while they
    // still exist, under the same event name as in CreerServices.
    static_cast<TPublisher&>(FBase->Publisher()).Desabonner(TPublisherStd::EvenementApi(u"APICoursNormal", cNotifGenerique, 0), FAbonnement);
  }
  static std::string Ev(const char* AOperation, Cardinal N) { return std::string(AOperation) + " " + std::to_string(N); }

  TDirectEssai* FDirect = nullptr;
  TypeCallbackNotification FAbonnement;
  std::vector<std::string> FEvenements;
  std::vector<bool> FBloque;
  std::vector<Cardinal> FIdents;
};

TEST_F(ServiceCours, CrochetsDesEvenementsDeCours) {
  // C is Impose, which is what gets its deletion refused further down.
  const Cardinal A = Simple(), B = Simple(), C = Simple(DomaineAnneeComplete, Impose);
  FEvenements.clear();
  // An empty list: the blocking counter up and back down, nothing notified.
  EXPECT_TRUE(Api()->ModifierSite(TCardinalDynArray{}, FAnnexe, DomaineAnneeComplete).empty());
  EXPECT_TRUE(FEvenements.empty());
  EXPECT_FALSE(FBase->Publisher().GetBlocageApi());

  // A change: each course before (blocked), each after once.
  EXPECT_TRUE(Api()->ModifierSite({A, B}, FAnnexe, DomaineAnneeComplete).empty());
  EXPECT_EQ(FEvenements, (std::vector<std::string>{Ev("AvantModification", A), Ev("AvantModification", B),
                                                   Ev("ApresModification", A), Ev("ApresModification", B)}));
  // FBloque has not been cleared since the fixture started, so exactly four entries also show that
  // neither Simple() nor the empty call notified anything.
  EXPECT_EQ(FBloque, (std::vector<bool>{true, true, false, false}));
  EXPECT_FALSE(FBase->Publisher().GetBlocageApi());

  // A deletion refused for C still notifies it as deleted; a missing course is notified too.
  FEvenements.clear();
  EXPECT_EQ(Tally(Api()->Supprimer({B, C, 9999}, {})), (std::vector<std::pair<Integer, Cardinal>>{{3, 1}, {1, 1}}));
  // The before step leaves out 9999, which has no course to announce; the after step goes through
  // the whole requested list in order.
  EXPECT_EQ(FEvenements, (std::vector<std::string>{Ev("AvantSuppression", B), Ev("AvantSuppression", C),
                                                   Ev("ApresSuppression", B), Ev("ApresSuppression", C),
                                                   Ev("ApresSuppression", 9999)}));
  // ApresSuppression is therefore no proof that the course is gone: C was notified and is still
  // stored.
  EXPECT_TRUE(Cours().ArticleExiste(C));

  // Creation: the counter only before, then each course made.
  FEvenements.clear();
  // Drops the entries left by the change and the deletion, so that the creation's single one can
  // be compared alone.
  FBloque.clear();
  const Cardinal F = Api()->CreerFils(A, SemaineAB, 0, 1, 0, 0, 0);
  EXPECT_EQ(FEvenements, (std::vector<std::string>{Ev("ApresCreation", F)}));
  EXPECT_EQ(FBloque, (std::vector<bool>{false}));
  // The record passed with the event has the same Ident as the stored course.
  EXPECT_EQ(FIdents.back(), Lire(F).Ident);
  // A simulated call raises no event.
  FEvenements.clear();
  const TRef<ITransactionBase> T = FBase->GestionnaireTransactions()->DebuterTransaction(cModeTransactionSimulation);
  Api()->ModifierSite({A}, FAnnexe, DomaineAnneeComplete);
  T->Annuler();
  // Checked after Annuler, so an event held back until the end of the transaction would show up
  // too.
  EXPECT_TRUE(FEvenements.empty());
}

TEST_F(ServiceCours, ChangementQuiSupprimeUnDesCours) {
  // The direct service deletes the first course while changing the list.
  const Cardinal A = Simple(), B = Simple();
  FDirect->FDoubler = false;
  FEvenements.clear();
  struct TSupprimant : TDirectEssai {
    using TDirectEssai::TDirectEssai;
    TypeRefusMultiple ModifierImpressionMonoBloc(const TCardinalDynArray& L, TypeImpsMonoBloc M) override {
      // Deletes before the base method runs, so A is gone both for the change itself and for the
      // after step.
      DoSupprimerCours(L.front(), false);
      return TServiceCoursDirect::ModifierImpressionMonoBloc(L, M);
    }
  };
  // Registered after FDirect, yet this is the one the API calls: only its override deletes A.
  Creer<TSupprimant>(Liste(), nullptr, FBase.get());
  EXPECT_EQ(Tally(Api()->ModifierImpressionMonoBloc({A, B}, {TISC_Groupes})),
            (std::vector<std::pair<Integer, Cardinal>>{{1, 1}}));
  // The after step picks the event by what has become of each course: A no longer exists and is
  // notified as deleted, B as modified. Both had been announced as modifications, since the
  // deletion happens inside the call.
  EXPECT_EQ(FEvenements, (std::vector<std::string>{Ev("AvantModification", A), Ev("AvantModification", B),
                                                   Ev("ApresSuppression", A), Ev("ApresModification", B)}));
}

TEST_F(ServiceCours, DuplicationUniqueEtCompactages) {
  const Cardinal A = Simple();
  FDirect->FDoubler = true;
  try {
    Api()->Dupliquer(A, DomaineAnneeComplete, 0, false);
    ADD_FAILURE();
  } catch (const ETropCoursCrees& E) {
    EXPECT_EQ(E.Message(), u"TAPICoursNormal.DupliquerUnique a anormalement créé plus d'un cours");
    // The exception carries the numbers of all the courses returned, so a caller can find them.
    EXPECT_EQ(E.FListeCours, (TCardinalDynArray{A, A + 1000}));
  }
  // The blocking counter comes back down even when the call ends in an exception.
  EXPECT_FALSE(FBase->Publisher().GetBlocageApi());
  FDirect->FDoubler = false;
  // A missing model gives 0 without an exception, which is why 0 is tested as the failure value
  // below.
  EXPECT_EQ(Api()->Dupliquer(9999, DomaineAnneeComplete, 0, false), 0u);
  FEvenements.clear();
  const Cardinal D = Api()->Dupliquer(A, Semaines(1, 10), 0, false);
  ASSERT_NE(D, 0u);
  EXPECT_EQ(FEvenements, (std::vector<std::string>{Ev("ApresCreation", D)}));

  FDirect->FCompactages.clear();
  Api()->ToutCompacter();
  Api()->VerrouillerTousCompactages();
  Api()->DeverrouillerCompactage({A});
  // Each pair is the direction and the list received by the direct service: compacting everything
  // sends 0 with a list holding the single number 0, locking everything sends 1 with an empty
  // list, and unlocking A sends -1 with A.
  EXPECT_EQ(FDirect->FCompactages, (std::vector<std::pair<Integer, TCardinalDynArray>>{
                                       {0, {0}}, {1, {}}, {-1, {A}}}));
}

TEST_F(ServiceCours, PlacementAbsentEtRessourcesNonOffertes) {
  const Cardinal A = Simple();
  FEvenements.clear();
  // The placement service is not registered: the call fails after its before step, the after
  // step and the compaction unlock still run.
  try {
    Api()->Deposer(A, DomaineAnneeComplete, {});
    ADD_FAILURE();
  } catch (const Exception& E) {
    // The message includes the identifier of the service looked up, so the test also pins down
    // which lookup failed.
    EXPECT_EQ(E.Message(), u"Service non recensé {040F665B-B507-45C3-B8F7-9FA748FEA9C5}");
  }
  EXPECT_EQ(FEvenements, (std::vector<std::string>{Ev("AvantModification", A), Ev("ApresModification", A)}));
  // The count is kept per base, not per call: a lock left behind here would still weigh on later
  // calls.
  EXPECT_EQ(TServicePartielCoursDirect::CompteVerrouCompactage(FBase.get()), 0);
  EXPECT_FALSE(FBase->Publisher().GetBlocageApi());
  EXPECT_THROW(Api()->ModifierRessource(A, Professeur, 0, FProfs[0], DomaineAnneeComplete, {}), EOperationNonApplicable);
  EXPECT_FALSE(FBase->Publisher().GetBlocageApi());
}

TEST_F(ServiceCours, AppelADistanceRefuse) {
  TBytes Sortie;
  try {
    // Empty arguments are enough, as the refusal concerns the type of service and not what is
    // passed to the method.
    Liste()->InvoquerViaProxy(IServiceCours::IID, cPremiereMethodeService, nullptr, {}, {}, Sortie);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"L'invocation à distance n'est pas autorisée pour ce type de service");
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
