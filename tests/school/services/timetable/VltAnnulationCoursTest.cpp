// The server's calls of the direct course-cancellation service: a cancellation created, made
// current, given exactly new weeks, deleted; every failure answers false and changes nothing; the
// dates of a set of weeks in the school year.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"
#include "tests/support/core/objets/AideDomaines.h"
#include "tests/support/school/services/timetable/ServiceAnnulationCoursRefusant.h"
#include "school/services/timetable/VltAnnulationCours.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"

namespace qv {
namespace test {
namespace {

// Refuses a single cancellation, the one whose number is ARefusee, and hands every other call to
// the base double, so that a test can see one failure in the middle of a batch.
class TServiceAnnulationRefusantUne : public TServiceAnnulationCoursEssai {
 public:
  TServiceAnnulationRefusantUne(TListeProxiesServicesInvocables* AListe, TBaseXiDor* ABase, Cardinal ARefusee)
      : TServiceAnnulationCoursEssai(AListe, ABase), FRefusee(ARefusee) {}
  void ModifierDomaine(Cardinal A, const TypeDomaine& AEnleve, const TypeDomaine& AAjoute) override {
    // Throws before the base is called, so the refused cancellation keeps its weeks.
    if (A == FRefusee) throw Exception(u"changement refusé");
    TServiceAnnulationCoursEssai::ModifierDomaine(A, AEnleve, AAjoute);
  }
  void Supprimer(Cardinal A) override {
    if (A == FRefusee) throw Exception(u"suppression refusée");
    TServiceAnnulationCoursEssai::Supprimer(A);
  }

 private:
  Cardinal FRefusee;
};

class VltAnnulationCours : public BaseCourante {
 protected:
  // Writes the course straight into the table, without the controls, and returns its row number.
  // The calls under test take that number, not AIdent.
  Cardinal Cours(Cardinal AIdent = 501, Cardinal APlace = 0, TypeDomaine ADomaine = DomaineAnneeComplete) {
    TXiCours& T = *FBase->Table<TXiCours>();
    TypeCours C{};
    T.InitialiserContenu(C);
    C.Ident = AIdent;
    C.Place = APlace;
    C.Duree = 2;
    C.DomaineCours = ADomaine;
    return T.CreerArticleSansControle(C);
  }
  TXiAnnulationCours& Annulations() { return *FBase->Table<TXiAnnulationCours>(); }
};

TEST_F(VltAnnulationCours, CreerModifierSupprimer) {
  const Cardinal C = Cours();
  // The call answers only true or false; the new cancellation's number is reached through the
  // table's current row.
  ASSERT_TRUE(CreerAnnulationCours(C, cacManuelle, 0, Intervalle(3, 6)));
  const Cardinal A = Annulations().Courant().NumeroArticleCourant();
  ASSERT_NE(A, 0u);
  EXPECT_EQ(Annulations().Lire(A).DomaineAnnulation, Intervalle(3, 6));
  // Exactly the new weeks; none at all.
  EXPECT_TRUE(ModifierDomaineAnnulationCourante(Intervalle(5, 8)));
  EXPECT_EQ(Annulations().Lire(A).DomaineAnnulation, Intervalle(5, 8));
  // No week left: the cancellation goes.
  EXPECT_TRUE(ModifierDomaineAnnulation(A, TypeDomaine{}));
  EXPECT_FALSE(Annulations().ArticleExiste(A));
  // Accepted because the earlier cancellation is gone. The next one is refused although weeks 1
  // and 2 do not overlap: the course and the cause decide, not the weeks.
  ASSERT_TRUE(CreerAnnulationCours(C, cacManuelle, 0, Intervalle(2, 2)));
  // Refusals: a second cancellation by the same cause, a missing course or cancellation.
  EXPECT_FALSE(CreerAnnulationCours(C, cacManuelle, 0, Intervalle(1, 1)));
  EXPECT_FALSE(CreerAnnulationCours(999, cacManuelle, 0, Intervalle(1, 1)));
  EXPECT_FALSE(ModifierDomaineAnnulation(999, Intervalle(1, 1)));
  EXPECT_FALSE(SupprimerAnnulationCours(999));
  // Still the one of week 2: the refusals neither added nor removed a row.
  EXPECT_EQ(Annulations().NombreArticles(), 1u);
  // Relies on the refused calls having left the week 2 cancellation current.
  EXPECT_TRUE(SupprimerAnnulationCourante());
  EXPECT_EQ(Annulations().NombreArticles(), 0u);
}

TEST_F(VltAnnulationCours, UnServiceQuiLeveOuManqueRepondFaux) {
  const Cardinal C = Cours();
  Creer<TServiceAnnulationRefusant>(Liste(), FBase);
  EXPECT_FALSE(CreerAnnulationCours(C, cacManuelle, 0, Intervalle(3, 6)));
  // A failed creation leaves no row current, so a caller must test the answer before using the
  // current number.
  EXPECT_EQ(Annulations().Courant().NumeroArticleCourant(), 0u);
  EXPECT_EQ(Annulations().NombreArticles(), 0u);
  // With no service list at all the calls must answer false as well, not throw.
  TSetupBaseXi::SetServices(FBase, nullptr);
  EXPECT_FALSE(SupprimerAnnulationCours(1));
  EXPECT_FALSE(ModifierDomaineAnnulation(1, Intervalle(1, 1)));
  TSetupBaseXi::SetServices(FBase, Liste());
}

TEST_F(VltAnnulationCours, CoupeDeLEmploiDuTempsRetireLesSemainesDesAnnulations) {
  PreparerAnnee(*FBase);  // 140 annual places a week
  // The cut from week 20, on its Wednesday (annual place 19 x 140 + 40): the Monday course's
  // week 20 is before the cut, the Friday course's is not.
  const Integer LCoupure = 19 * 140 + 40;
  // Week 20 covers annual places 2660 to 2799 and the cut is at 2700. A course at place 0 falls at
  // 2660, before the cut; one at place 80 falls at 2740, after it. LAvant runs in weeks 1 to 19
  // only, so the cut never reaches it.
  const Cardinal LLundi = Cours(501, 0), LVendredi = Cours(502, 80), LRefuse = Cours(503, 80),
                 LAvant = Cours(504, 80, Intervalle(1, 19)), LPlein = Cours(505, 80);
  // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a lambda that returns a
  // value.
  const auto Annulation = [&](Cardinal ACours, TypeDomaine ADomaine) {
    EXPECT_TRUE(CreerAnnulationCours(ACours, cacManuelle, 0, ADomaine));
    return Annulations().Courant().NumeroArticleCourant();
  };
  const Cardinal A1 = Annulation(LLundi, Semaines({10, 20, 30})), A2 = Annulation(LVendredi, Semaines({20, 40})),
                 A3 = Annulation(LRefuse, Semaines({5, 21})), A4 = Annulation(LAvant, Semaines({5})),
                 A5 = Annulation(LPlein, Semaines({4, 25}));
  // Installed only now because it needs the number A3.
  Creer<TServiceAnnulationRefusantUne>(Liste(), FBase, A3);
  // A4 is made current so that the end of the test can check that the walk over the cancellations
  // leaves the current row as it was.
  Annulations().Courant().Acceder(A4);
  EnleverDomaineDesAnnulations(LCoupure, Intervalle(20, 52));
  // Week 30 goes; week 20 lies in the cut range but stays, as this course's place 2660 comes
  // before 2700.
  EXPECT_EQ(Annulations().Lire(A1).DomaineAnnulation, Semaines({10, 20}));
  EXPECT_FALSE(Annulations().ArticleExiste(A2));  // every week cut: deleted
  EXPECT_EQ(Annulations().Lire(A3).DomaineAnnulation, Semaines({5, 21}));  // refused: left, the walk goes on
  EXPECT_EQ(Annulations().Lire(A4).DomaineAnnulation, Semaines({5}));      // not concerned
  EXPECT_EQ(Annulations().Lire(A5).DomaineAnnulation, Semaines({4}));
  EXPECT_EQ(Annulations().Courant().NumeroArticleCourant(), A4);
  TypeDomaine T;
  // False means no week is touched: weeks 1 to 19 share nothing with 20 to 52. A missing course
  // gives the same answer.
  EXPECT_FALSE(CalculerSemainesTouchees(LAvant, LCoupure, Intervalle(20, 52), T));
  EXPECT_FALSE(CalculerSemainesTouchees(9999, LCoupure, Intervalle(20, 52), T));
}

TEST_F(VltAnnulationCours, BornesDuDomaineEnDates) {
  PreparerAnnee(*FBase);  // weeks start on Mondays
  TParametresAnnee& Annee = *FBase->Parametres<TParametresAnnee>();
  // The last date is passed before the first, despite the order in the method's name.
  Annee.SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 2));  // a Wednesday
  const TDateTime S1 = Annee.GetPremiereDateSemaine();
  ASSERT_EQ(S1, EncodeDate(2026, 8, 31));  // the Monday of week 1
  // Weeks count from Monday 31 August. Week 1 would start there but is held to the first date, 2
  // September, and ends on Sunday the 6th. Weeks 3 to 5 run from 31 August + 14 days to + 34 days.
  // Week 52 starts on 23 August 2027 while its end is held to 30 June, so the start can come after
  // the end. An empty set gives the last date twice.
  const struct {
    TypeDomaine Domaine;
    TDateTime Premiere, Derniere;
  } LCas[] = {
      {Intervalle(1, 1), EncodeDate(2026, 9, 2), EncodeDate(2026, 9, 6)},
      {Intervalle(3, 5), EncodeDate(2026, 9, 14), EncodeDate(2026, 10, 4)},
      {Intervalle(52, 52), EncodeDate(2027, 8, 23), EncodeDate(2027, 6, 30)},
      {TypeDomaine{}, EncodeDate(2027, 6, 30), EncodeDate(2027, 6, 30)},
  };
  for (const auto& X : LCas) {
    TDateTime P = 0, D = 0;
    ASSERT_TRUE(BornesDuDomaineEnDates(1, X.Domaine, P, D));
    EXPECT_EQ(P, X.Premiere) << X.Domaine.ValeurMasquee();
    EXPECT_EQ(D, X.Derniere) << X.Domaine.ValeurMasquee();
  }
  TDateTime P = 0, D = 0;
  // Only the first argument differs from the accepted week 1 case above: 7 is refused where 1 is
  // taken.
  EXPECT_FALSE(BornesDuDomaineEnDates(7, Intervalle(1, 1), P, D));
}

}  // namespace
}  // namespace test
}  // namespace qv
