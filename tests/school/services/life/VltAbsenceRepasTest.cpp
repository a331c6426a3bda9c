// The meal absences through their helpers: a student's absences of a period (never before the
// school year), the text of the meals missed, what an absence says, the guarded wrappers of their
// service and the imports' addition of a missed meal for the current student.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "core/base/DateHeure.h"
#include "school/services/life/VltAbsenceRepas.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {
namespace {

using TSet = TypeSetEtatAbsenceRepas;

// Fixture for the meal-absence tests: it sets a school year and one student, then writes absences
// straight into the table, so each test chooses the state of both meals. The tests read them back
// through the helpers and the service's wrappers. Only the state EAR_Validee makes a meal count as
// missed here; EAR_Prevue alone does not.
class VltAbsenceRepas : public test::BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    // The year runs from 1 September 2026 to 30 June 2027, the later date being passed first. The
    // period test relies on this start to leave out an absence of 31 August.
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30),
                                                                     EncodeDate(2026, 9, 1));
    FAlice = Eleve(u"ALICE");
  }
  TXiAbsenceRepas& Absences() { return *FBase->Table<TXiAbsenceRepas>(); }
  Cardinal Absence(TDateTime ADate, TSet AMidi, TSet ASoir) {
    TypeAbsenceRepas A{};
    // The defaults go in before the fields below, so the values the test chose are the last ones
    // written.
    Absences().InitialiserContenu(A);
    A.NumeroEleve = FAlice;
    A.DateRepas = ADate;
    A.GenreAbsenceRepas[RepasMidi] = AMidi;
    A.GenreAbsenceRepas[RepasSoir] = ASoir;
    return Absences().Creer(A);
  }
  Cardinal FAlice = 0;
};

TEST_F(VltAbsenceRepas, LesAbsencesDUnePeriodeEtLeursRepas) {
  const TSet Validee{EAR_Validee}, Prevue{EAR_Prevue};
  const Cardinal Aout = Absence(EncodeDate(2026, 8, 31), Validee, {});  // before the year
  // Half a day added to the date means noon. This absence alone carries a time, which separates
  // the helpers comparing the exact moment from those comparing the day.
  const Cardinal LesDeux = Absence(EncodeDate(2026, 9, 14) + 0.5, Validee, Validee);
  const Cardinal Soir = Absence(EncodeDate(2026, 9, 15), Prevue, Validee);
  const Cardinal Rien = Absence(EncodeDate(2026, 10, 1), Prevue, {});
  // The period opens a month before the school year, so the absence of 31 August lies inside the
  // dates asked for and is still left out of the lists.
  const TDateTime Debut = EncodeDate(2026, 8, 1), Fin = EncodeDate(2026, 9, 30);
  EXPECT_EQ(TAbsenceRepas::ListeAbsencesRepasDEleve(FAlice, Debut, Fin), (TCardinalDynArray{LesDeux, Soir}));
  // The end date is included, and the list does not look at the state of the meals: the absence of
  // 1 October appears although neither of its meals is validated.
  EXPECT_EQ(TAbsenceRepas::ListeAbsencesRepasDEleve(FAlice, Debut, EncodeDate(2026, 10, 1)),
            (TCardinalDynArray{LesDeux, Soir, Rien}));
  // On the 15th the midday meal is only EAR_Prevue, so the midday list keeps the 14th alone, while
  // the evening count below finds both days.
  EXPECT_EQ(TAbsenceRepas::ListeAbsencesRepasMidiDEleve(FAlice, Debut, Fin), (TCardinalDynArray{LesDeux}));
  EXPECT_EQ(TAbsenceRepas::NombreAbsencesRepasSoirDEleve(FAlice, Debut, Fin), 2);
  EXPECT_EQ(TAbsenceRepas::NombreAbsencesRepasMidiDEleve(FAlice + 1, Debut, Fin), 0);
  // The lookup compares the stored moment, time included: noon on the 14th finds the absence,
  // midnight on the same date gives 0.
  EXPECT_EQ(TAbsenceRepas::GetArticleNumero(FAlice, EncodeDate(2026, 9, 14) + 0.5), LesDeux);
  EXPECT_EQ(TAbsenceRepas::GetArticleNumero(FAlice, EncodeDate(2026, 9, 14)), 0u);

  EXPECT_EQ(TAbsenceRepas::StrGenre(LesDeux), u"Midi et Soir");
  EXPECT_EQ(TAbsenceRepas::StrGenre(Soir), u"Soir");
  EXPECT_EQ(TAbsenceRepas::StrGenre(Aout), u"Midi");
  // With no validated meal the text is empty, which differs from an unknown article, where an
  // exception is raised.
  EXPECT_EQ(TAbsenceRepas::StrGenre(Rien), u"");
  EXPECT_THROW(TAbsenceRepas::StrGenre(Rien + 100), EExceptionArticleInexistant);

  // Here the time is ignored: the absence stored at noon belongs to the 14th.
  EXPECT_TRUE(TGestionAbsenceRepas::EstDuJour(LesDeux, EncodeDate(2026, 9, 14)));
  EXPECT_FALSE(TGestionAbsenceRepas::EstDuJour(LesDeux, EncodeDate(2026, 9, 15)));
  // An unknown article answers false in this layer instead of raising as StrGenre does.
  EXPECT_FALSE(TGestionAbsenceRepas::EstDuJour(Rien + 100, EncodeDate(2026, 9, 14)));
  EXPECT_FALSE(TGestionAbsenceRepas::EstAbsRepasMidi(Soir));
  EXPECT_TRUE(TGestionAbsenceRepas::EstAbsRepasSoir(Soir));
  EXPECT_FALSE(TGestionAbsenceRepas::EstReglee(LesDeux));
  EXPECT_FALSE(TGestionAbsenceRepas::AUneLettreEnvoyee(LesDeux, false));
  EXPECT_FALSE(TGestionAbsenceRepas::AUnSMSEnvoye(LesDeux));
}

TEST_F(VltAbsenceRepas, LesEnveloppesDuServiceEtLAjoutDUnRepasManque) {
  const TDateTime Jour = EncodeDate(2026, 9, 15);
  Cardinal A = 0;
  // The new article's number comes back through the last argument.
  ASSERT_TRUE(CreerAbsenceRepas(FAlice, Jour, RepasMidi, {EAR_Effective, EAR_Validee}, A));
  ASSERT_NE(A, 0u);
  EXPECT_EQ(FBase->Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(A, GAR_AbsenceRepas).size(), 1u);
  // The same student and date again, a meal that is none: false, nothing made.
  Cardinal B = 7;
  // The other meal of the same date is refused too: this creation allows one absence per student
  // and date. B starts at 7 to show that a refusal resets it to 0.
  EXPECT_FALSE(CreerAbsenceRepas(FAlice, Jour, RepasSoir, {EAR_Validee}, B));
  EXPECT_EQ(B, 0u);
  // The next day is used so that the duplicate rule cannot be the cause of the refusal; only the
  // meal value is.
  EXPECT_FALSE(CreerAbsenceRepas(FAlice, Jour + 1, static_cast<TypeGenreRepasEleve>(2), {EAR_Validee}, B));
  EXPECT_EQ(Absences().NombreArticles(), 1);

  EXPECT_TRUE(ModifierReglementAbsenceRepas(A, true));
  EXPECT_TRUE(ModifierEnvoyerSMSAbsenceRepas(A, true));
  EXPECT_TRUE(ModifierGenresRepasAbsence(A, RepasSoir, {EAR_Prevue}));
  EXPECT_FALSE(ModifierLettreTypeAbsenceRepas(A, 999));  // no such template
  EXPECT_TRUE(TGestionAbsenceRepas::EstReglee(A));
  EXPECT_TRUE(Absences().Lire(A).EnvoyerSMS);
  EXPECT_EQ(Absences().Lire(A).GenreAbsenceRepas[RepasSoir], TSet{EAR_Prevue});
  // The refused template left the field at 0.
  EXPECT_EQ(Absences().Lire(A).NumeroLettreType, 0u);
  EXPECT_TRUE(SupprimerAbsenceRepas(A));
  // The second deletion finds no article and answers false. The first one also took away the
  // follow-up created with the absence, as the empty table below shows.
  EXPECT_FALSE(SupprimerAbsenceRepas(A));
  EXPECT_EQ(FBase->Table<TXiSuiviAbsenceRetard>()->NombreArticles(), 0);

  // The current student missed the evening meal: a validated absence, then nothing more.
  ASSERT_TRUE(FBase->Table<TXiEleve>()->Courant().Acceder(FAlice));
  EXPECT_FALSE(ExisteAbsenceRepasEleveCourant(Jour));
  ASSERT_TRUE(AjouterAbsenceRepasEleveCourant(RepasSoir, Jour));
  ASSERT_TRUE(ExisteAbsenceRepasEleveCourant(Jour));
  // The existence check just above answered true, and the absence table's cursor now gives the
  // article's number.
  const Cardinal N = Absences().Courant().NumeroArticleCourant();
  const TypeAbsenceRepas Premiere = Absences().Lire(N);
  EXPECT_EQ(Premiere.GenreAbsenceRepas[RepasSoir], TSet{EAR_Validee});
  // Adding a meal already validated answers true but leaves the whole record equal to the copy
  // read before.
  EXPECT_TRUE(AjouterAbsenceRepasEleveCourant(RepasSoir, Jour));
  EXPECT_EQ(Absences().Lire(N), Premiere);
  // Then the midday meal of the same date is added to it.
  ASSERT_TRUE(AjouterAbsenceRepasEleveCourant(RepasMidi, Jour));
  // Unlike CreerAbsenceRepas, this path completes the absence already there for the date, so the
  // table still holds one article.
  EXPECT_TRUE(Absences().Lire(N).GenreAbsenceRepas[RepasMidi].Contient(EAR_Validee));
  EXPECT_EQ(Absences().NombreArticles(), 1);
}

}  // namespace
}  // namespace qv
