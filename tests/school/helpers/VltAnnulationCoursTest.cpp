// The server's calls of the direct course-cancellation service: a cancellation created, made
// current, given exactly new weeks, deleted; every failure answers false and changes nothing; the
// dates of a set of weeks in the school year.
#include "tests/school/helpers/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"
#include "tests/support/core/objets/AideDomaines.h"
#include "school/helpers/VltAnnulationCours.h"
#include "school/services/people/ServiceAnnulationCoursDirectProvisoire.h"
#include "school/tables/core/ParametresDor_Annee.h"
#include "school/tables/core/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"

namespace qv {
namespace test {
namespace {

// The stand-in raising once it has written the cancellation.
class TServiceAnnulationRefusant : public TServiceAnnulationCoursDirectProvisoire {
 public:
  using TServiceAnnulationCoursDirectProvisoire::TServiceAnnulationCoursDirectProvisoire;
  void Creer(Cardinal ANumeroCours, TypeCauseAnnulationCours AGenre, Cardinal ACause, const TypeDomaine& ADomaine,
             Cardinal& ANumeroCree) override {
    TServiceAnnulationCoursDirectProvisoire::Creer(ANumeroCours, AGenre, ACause, ADomaine, ANumeroCree);
    throw Exception(u"annulation refusée");
  }
};

class VltAnnulationCours : public BaseCourante {
 protected:
  Cardinal Cours() {
    TXiCours& T = *FBase->Table<TXiCours>();
    TypeCours C{};
    T.InitialiserContenu(C);
    C.Ident = 501;
    C.DomaineCours = DomaineAnneeComplete;
    return T.CreerArticleSansControle(C);
  }
  TXiAnnulationCours& Annulations() { return *FBase->Table<TXiAnnulationCours>(); }
};

TEST_F(VltAnnulationCours, CreerModifierSupprimer) {
  const Cardinal C = Cours();
  ASSERT_TRUE(CreerAnnulationCours(C, cacManuelle, 0, Intervalle(3, 6)));
  const Cardinal A = Annulations().Courant().NumeroArticleCourant();
  ASSERT_NE(A, 0u);
  EXPECT_EQ(Annulations().Lire(A).DomaineAnnulation, Intervalle(3, 6));
  // Exactly the new weeks; none at all.
  EXPECT_TRUE(ModifierDomaineAnnulationCourante(Intervalle(5, 8)));
  EXPECT_EQ(Annulations().Lire(A).DomaineAnnulation, Intervalle(5, 8));
  EXPECT_TRUE(ModifierDomaineAnnulation(A, TypeDomaine{}));
  EXPECT_TRUE(Annulations().Lire(A).DomaineAnnulation.EstVide());
  // Refusals: a second cancellation by the same cause, a missing course or cancellation.
  EXPECT_FALSE(CreerAnnulationCours(C, cacManuelle, 0, Intervalle(1, 1)));
  EXPECT_FALSE(CreerAnnulationCours(999, cacManuelle, 0, Intervalle(1, 1)));
  EXPECT_FALSE(ModifierDomaineAnnulation(999, Intervalle(1, 1)));
  EXPECT_FALSE(SupprimerAnnulationCours(999));
  EXPECT_EQ(Annulations().NombreArticles(), 1u);
  EXPECT_TRUE(SupprimerAnnulationCourante());
  EXPECT_EQ(Annulations().NombreArticles(), 0u);
}

TEST_F(VltAnnulationCours, UnServiceQuiLeveOuManqueRepondFaux) {
  const Cardinal C = Cours();
  Creer<TServiceAnnulationRefusant>(Liste(), FBase);
  EXPECT_FALSE(CreerAnnulationCours(C, cacManuelle, 0, Intervalle(3, 6)));
  EXPECT_EQ(Annulations().Courant().NumeroArticleCourant(), 0u);
  EXPECT_EQ(Annulations().NombreArticles(), 0u);
  TSetupBaseXi::SetServices(FBase, nullptr);
  EXPECT_FALSE(SupprimerAnnulationCours(1));
  EXPECT_FALSE(ModifierDomaineAnnulation(1, Intervalle(1, 1)));
  TSetupBaseXi::SetServices(FBase, Liste());
}

TEST_F(VltAnnulationCours, BornesDuDomaineEnDates) {
  PreparerAnnee(*FBase);  // weeks start on Mondays
  TParametresAnnee& Annee = *FBase->Parametres<TParametresAnnee>();
  Annee.SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 2));  // a Wednesday
  const TDateTime S1 = Annee.GetPremiereDateSemaine();
  ASSERT_EQ(S1, EncodeDate(2026, 8, 31));  // the Monday of week 1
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
  EXPECT_FALSE(BornesDuDomaineEnDates(7, Intervalle(1, 1), P, D));
}

}  // namespace
}  // namespace test
}  // namespace qv
