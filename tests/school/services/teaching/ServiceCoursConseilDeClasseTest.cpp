// The council courses' service over the direct course access: what each operation makes of a
// council course in each state, an ordinary lesson left as it is, and its registration only while
// its GUID is free.
#include <gtest/gtest.h>

#include <functional>

#include "school/services/teaching/ServiceCoursConseilDeClasse.h"
#include "tables/XiObj.h"
#include "tests/support/school/services/teaching/AideServicesCours.h"

namespace qv {
namespace test {
namespace {

// Checks the council-course service by storing a course of a chosen type and state, calling the
// service through its interface, then reading the course back. CreerServices adds the service to
// the same list as those of the base fixture, and Service() fetches it from there. CoursDe creates
// through the direct course service, so a starting state such as EnEchec does not depend on the
// operations being checked. The tests cover the effect per state, unknown course numbers and a
// second registration.
class ServiceCoursConseilDeClasse : public ServicesCoursTest {
 protected:
  void CreerServices() override {
    ServicesCoursTest::CreerServices();
    FService = Creer<TServiceCoursConseilDeClasse>(Liste(), nullptr, FBase.get());
  }
  TRef<IServiceCoursConseilDeClasse> Service() { return GetServiceCoursConseilDeClasse(Liste()); }
  // A course at session place 4 for two places, in that state.
  Cardinal CoursDe(TypeStatutCours AStatut, TypeEtatCours AEtat) {
    TypeCours C;
    Cours().InitialiserContenu(C);
    C.StatutCours = AStatut;
    C.Duree = 2;
    C.Place = 4;
    C.DomainePotentiel = C.DomaineCours = DomaineAnneeComplete;
    C.Etat = AEtat;
    C.NumeroMatiere = FMaths;
    Cardinal N = 0;
    Direct()->CreerSurModele(C, N);
    return N;
  }

  // The instance this fixture registered, kept so that a test can tell it apart from a later one.
  TRef<TServiceCoursConseilDeClasse> FService;
};

TEST_F(ServiceCoursConseilDeClasse, ChaqueOperationSelonLEtatDuConseilEtRienSurUneLecon) {
  struct TAttendu {
    TypeEtatCours Etat;
    Cardinal Place, Duree;
  };
  // Same order as the columns of Apres: Etats[I] is the start for Apres[I], so the two must change
  // together.
  const TypeEtatCours Etats[] = {Impose, Pose, EnEchec, APoser};
  // Starting from place 4 and duration 2, Depositionner on a Pose course gives APoser at 65535,
  // while a course already APoser keeps 4. ModifieEtatPlaceEtDuree to APoser drops the requested
  // place 7 but stores the duration 3.
  const struct {
    const char* Nom;
    std::function<void(IServiceCoursConseilDeClasse&, Cardinal)> Operation;
    TAttendu Apres[4];  // from Impose, Pose, EnEchec, APoser
  } LCas[] = {
      {"Depositionner", [](IServiceCoursConseilDeClasse& S, Cardinal N) { S.Depositionner(N); },
       {{Impose, 4, 2}, {APoser, 65535, 2}, {APoser, 65535, 2}, {APoser, 4, 2}}},
      {"Verrouiller", [](IServiceCoursConseilDeClasse& S, Cardinal N) { S.Verrouiller(N); },
       {{Impose, 4, 2}, {Impose, 4, 2}, {EnEchec, 4, 2}, {APoser, 4, 2}}},
      {"Deverrouiller", [](IServiceCoursConseilDeClasse& S, Cardinal N) { S.Deverrouiller(N); },
       {{Pose, 4, 2}, {Pose, 4, 2}, {EnEchec, 4, 2}, {APoser, 4, 2}}},
      {"ModifieEtatPlaceEtDuree APoser",
       [](IServiceCoursConseilDeClasse& S, Cardinal N) { S.ModifieEtatPlaceEtDuree(N, APoser, 7, 3); },
       {{APoser, 65535, 3}, {APoser, 65535, 3}, {APoser, 65535, 3}, {APoser, 65535, 3}}},
      {"ModifieEtatPlaceEtDuree Impose",
       [](IServiceCoursConseilDeClasse& S, Cardinal N) { S.ModifieEtatPlaceEtDuree(N, Impose, 7, 3); },
       {{Impose, 7, 3}, {Impose, 7, 3}, {Impose, 7, 3}, {Impose, 7, 3}}},
  };
  for (const auto& C : LCas) {
    for (size_t I = 0; I < 4; ++I) {
      const Cardinal K = CoursDe(ConseilDeClasse, Etats[I]);
      C.Operation(*Service(), K);
      const TypeCours L = Lire(K);
      EXPECT_EQ(L.Etat, C.Apres[I].Etat) << C.Nom << " from " << Etats[I];
      EXPECT_EQ(L.Place, C.Apres[I].Place) << C.Nom << " from " << Etats[I];
      EXPECT_EQ(L.Duree, C.Apres[I].Duree) << C.Nom << " from " << Etats[I];
    }
    // A lesson is skipped silently: an exception would fail the test just as a changed field
    // would.
    const Cardinal Lecon = CoursDe(EnseignementNormal, Pose);
    const TypeCours Avant = Lire(Lecon);
    C.Operation(*Service(), Lecon);
    EXPECT_EQ(Lire(Lecon).Etat, Avant.Etat) << C.Nom;
    EXPECT_EQ(Lire(Lecon).Place, Avant.Place) << C.Nom;
    EXPECT_EQ(Lire(Lecon).Duree, Avant.Duree) << C.Nom;
  }
  const Cardinal K = CoursDe(ConseilDeClasse, Pose);
  Service()->ModifierDerniereModif(K, 46000.5);
  EXPECT_EQ(Lire(K).DerniereModif, 46000.5);
  // An unknown number throws, unlike a lesson.
  EXPECT_THROW(Service()->Depositionner(0), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->Verrouiller(99999), EExceptionArticleInexistant);
}

TEST_F(ServiceCoursConseilDeClasse, UnSecondServiceNeRemplacePasLePremier) {
  const TRef<TServiceCoursConseilDeClasse> Second = Creer<TServiceCoursConseilDeClasse>(Liste(), nullptr, FBase.get());
  EXPECT_EQ(dynamic_cast<TServiceCoursConseilDeClasse*>(Service().get()), FService.get());
  const Cardinal K = CoursDe(ConseilDeClasse, Pose);
  // Called on the object itself, not through the list: the second instance still works on the same
  // base.
  Second->Verrouiller(K);
  EXPECT_EQ(Lire(K).Etat, Impose);
}

}  // namespace
}  // namespace test
}  // namespace qv
