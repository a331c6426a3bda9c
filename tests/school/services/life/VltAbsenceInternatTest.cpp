// The boarding absences through their helpers: a student's absences overlapping a period, the
// text of their dates, and the guarded wrappers of their service.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "core/base/DateHeure.h"
#include "school/services/life/VltAbsenceInternat.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"

namespace qv {
namespace {

// Each test starts from the base that BaseCourante sets up plus one student, whose number FAlice
// keeps. The first test fills the table directly and queries it through TAbsenceInternat; the
// second goes through the service wrappers, then reads the tables back to see what they changed.
class VltAbsenceInternat : public test::BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    FAlice = Eleve(u"ALICE");
  }
  TXiAbsenceInternat& Absences() { return *FBase->Table<TXiAbsenceInternat>(); }
  // Writes straight to the table, bypassing the wrappers, and returns the record number that the
  // tests compare with.
  Cardinal Absence(TDateTime ADebut, TDateTime AFin) {
    TypeAbsenceInternat A{};
    Absences().InitialiserContenu(A);
    A.NumeroEleve = FAlice;
    A.DateDebut = ADebut;
    A.DateFin = AFin;
    return Absences().Creer(A);
  }
  Cardinal FAlice = 0;
};

TEST_F(VltAbsenceInternat, LesAbsencesDUnePeriodeEtLeTexteDeLeursDates) {
  const Cardinal Octobre = Absence(EncodeDate(2026, 10, 3), EncodeDate(2026, 10, 5));
  const Cardinal Mardi = Absence(EncodeDate(2026, 10, 13), EncodeDate(2026, 10, 13));
  struct TCas {
    TDateTime Debut, Fin;
    TCardinalDynArray Attendues;
  };
  // An absence matches when it ends on or after the period's start and starts on or before its
  // end: Octobre ends on the 5th, so a period from the 5th finds it and one from the 6th does not.
  const TCas Cas[] = {
      {EncodeDate(2026, 10, 5), EncodeDate(2026, 10, 10), {Octobre}},  // its last date included
      {EncodeDate(2026, 10, 6), EncodeDate(2026, 10, 10), {}},
      {EncodeDate(2026, 9, 1), EncodeDate(2026, 10, 3), {Octobre}},  // its first date included
      {EncodeDate(2026, 9, 1), EncodeDate(2026, 12, 31), {Octobre, Mardi}},
  };
  for (const TCas& C : Cas) {
    EXPECT_EQ(TAbsenceInternat::ListeAbsencesInternatDEleve(FAlice, C.Debut, C.Fin), C.Attendues) << C.Debut;
    EXPECT_EQ(TAbsenceInternat::NombreAbsencesInternatDEleve(FAlice, C.Debut, C.Fin), Integer(C.Attendues.size()));
  }
  // The period is wide enough for both absences, so only the student number can empty the list.
  EXPECT_TRUE(TAbsenceInternat::ListeAbsencesInternatDEleve(FAlice + 1, 0, EncodeDate(2030, 1, 1)).empty());

  TypeAbsenceInternat Cle{};
  Cle.NumeroEleve = FAlice;
  Cle.DateDebut = EncodeDate(2026, 10, 13);
  EXPECT_EQ(TAbsenceInternat::GetArticleNumero(Cle), Mardi);
  // The key needs the exact start date: the 4th lies inside Octobre, which starts on the 3rd, so
  // the lookup gives 0.
  Cle.DateDebut = EncodeDate(2026, 10, 4);
  EXPECT_EQ(TAbsenceInternat::GetArticleNumero(Cle), 0u);

  // Several days give both dates; a single day gives its weekday and one date.
  EXPECT_EQ(TAbsenceInternat::StrDate(Octobre), u"du 03/10 au 05/10");
  EXPECT_EQ(TAbsenceInternat::StrDate(Mardi), u"mar. 13/10");
  EXPECT_THROW(TAbsenceInternat::StrDate(Mardi + 100), EExceptionArticleInexistant);
}

TEST_F(VltAbsenceInternat, LesEnveloppesDuService) {
  ASSERT_TRUE(CreerAbsenceInternatCourante(FAlice, EncodeDate(2026, 10, 5), EncodeDate(2026, 10, 6), 0));
  // The wrapper returns only a Boolean, so the new number is taken from the table's current
  // record.
  const Cardinal A = Absences().Courant().NumeroArticleCourant();
  ASSERT_NE(A, 0u);
  // Creating the absence also creates one follow-up record attached to it.
  EXPECT_EQ(FBase->Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(A, GAR_AbsenceInternat).size(), 1u);
  // A second absence of the student on the same start is refused by the table: false, nothing made.
  EXPECT_FALSE(CreerAbsenceInternatCourante(FAlice, EncodeDate(2026, 10, 5), EncodeDate(2026, 10, 9), 0));
  EXPECT_EQ(Absences().NombreArticles(), 1);
  EXPECT_EQ(FBase->Table<TXiSuiviAbsenceRetard>()->NombreArticles(), 1);

  EXPECT_TRUE(ModifierReglementAbsenceInternat(A, true));
  EXPECT_TRUE(ModifierEnvoyerLettreAbsenceInternat(A, true));
  EXPECT_TRUE(ModifierDateEcheanceAbsenceInternat(A, EncodeDate(2026, 10, 20)));
  EXPECT_FALSE(ModifierLettreTypeAbsenceInternat(A, 999));  // no such template
  // Read after the refused template, so the three accepted changes must have survived it and the
  // template number must still be 0.
  const TypeAbsenceInternat Lue = Absences().Lire(A);
  EXPECT_TRUE(Lue.Reglee);
  EXPECT_TRUE(Lue.EnvoyerLettre);
  EXPECT_EQ(Lue.DateEcheance, EncodeDate(2026, 10, 20));
  EXPECT_EQ(Lue.NumeroLettreType, 0u);

  // An empty list succeeds and an unknown number fails; the absence is still there for the single
  // deletion that follows.
  EXPECT_TRUE(SupprimerTableauAbsencesInternat({}));
  EXPECT_FALSE(SupprimerTableauAbsencesInternat({A + 100}));
  EXPECT_TRUE(SupprimerAbsenceInternat(A));
  EXPECT_FALSE(SupprimerAbsenceInternat(A));
  // The follow-up went with its absence.
  EXPECT_EQ(FBase->Table<TXiSuiviAbsenceRetard>()->NombreArticles(), 0);
  // No absence is left by now, and the conversion still reports success.
  EXPECT_TRUE(ConvertirAbsencesInternatSuivantJoursOuvresEtFeries());
}

}  // namespace
}  // namespace qv
