// The boarding absences: each creation leaves one follow-up, a deletion takes them all, and the
// spans are re-aligned on the grid's open days (Monday to Friday) and the holidays.
#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "school/services/life/ServiceAbsenceInternat.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

namespace qv {
namespace test {
namespace {

class AbsencesInternat : public ServicesEleves {
 protected:
  AbsencesInternat() {
    FBase->Parametres<TParametresGrille>()->SetPremierJourSemaine(2);  // Monday
    FBase->Parametres<TParametresGrille>()->SetJoursOuvres({true, true, true, true, true, false, false});
    FEleve = Eleve(u"Pensionnaire");
  }
  TRef<IServiceAbsenceInternat> Service() { return GetServiceAbsenceInternat(Liste()); }
  TXiAbsenceInternat& Absences() { return Table<TXiAbsenceInternat>(); }
  TCardinalDynArray Suivis(Cardinal AAbsence) {
    return Table<TXiSuiviAbsenceRetard>().GetListeSuivisDElement(AAbsence, GAR_AbsenceInternat);
  }
  Cardinal Absence(TDateTime ADebut, TDateTime AFin, Cardinal AEleve = 0) {
    Cardinal N = 0;
    Service()->Creer(AEleve ? AEleve : FEleve, ADebut, AFin, 0, N);
    return N;
  }
  Cardinal FEleve = 0;
};

TEST_F(AbsencesInternat, UneCreationAUnSuiviQueLaSuppressionEmporte) {
  const TDateTime Lundi = EncodeDate(2026, 10, 5);
  const Cardinal A = Absence(Lundi, Lundi + 2);
  const TypeAbsenceInternat Lue = Absences().Lire(A);
  EXPECT_EQ(Lue.NumeroEleve, FEleve);
  EXPECT_EQ(Lue.DateDebut, Lundi);
  EXPECT_EQ(Lue.DateFin, Lundi + 2);
  ASSERT_EQ(Suivis(A).size(), 1u);
  // A second follow-up, made by hand: the deletion takes both.
  TypeSuiviAbsenceRetard S = Table<TXiSuiviAbsenceRetard>().Lire(Suivis(A)[0]);
  S.Commentaire = u"Appel";
  Table<TXiSuiviAbsenceRetard>().Creer(S);
  ASSERT_EQ(Suivis(A).size(), 2u);
  // The setters write the field as given; a reason that does not exist is refused by the table.
  Service()->ModifierReglement(A, true);
  Service()->ModifierEnvoyerSMS(A, true);
  EXPECT_TRUE(Absences().Lire(A).Reglee);
  EXPECT_TRUE(Absences().Lire(A).EnvoyerSMS);
  EXPECT_ANY_THROW(Service()->ModifierMotif(A, 999));
  EXPECT_EQ(Absences().Lire(A).NumeroMotif, 0u);

  Service()->Supprimer(A);
  EXPECT_FALSE(Absences().ArticleExiste(A));
  EXPECT_TRUE(Suivis(A).empty());
  EXPECT_EQ(Table<TXiSuiviAbsenceRetard>().NombreArticles(), 0u);
  EXPECT_THROW(Service()->Supprimer(A), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(AbsencesInternat, ConvertirSuivantJoursOuvresEtFeries) {
  const TDateTime Lundi = EncodeDate(2026, 10, 5);  // Saturday 3rd and Sunday 4th closed
  ASSERT_TRUE(FBase->Parametres<TParametresGrille>()->EstJourOuvre(Lundi));
  ASSERT_FALSE(FBase->Parametres<TParametresGrille>()->EstJourOuvre(Lundi - 2));
  ASSERT_FALSE(FBase->Parametres<TParametresGrille>()->EstJourOuvre(Lundi - 1));
  ASSERT_TRUE(FBase->Parametres<TParametresGrille>()->EstJourOuvre(Lundi + 4));
  TypeJourFerie F{};
  F.DateDebut = F.DateFin = Lundi + 8;  // Tuesday 13th
  F.Libelle = u"Férié";
  Table<TXiJourFerie>().Creer(F);
  struct TCas {
    const char* Nom;
    TDateTime Debut, Fin;
    bool Gardee;
    TDateTime DebutAttendu, FinAttendue;
  };
  const TCas Cas[] = {
      {"un jour ouvré", Lundi, Lundi, true, Lundi, Lundi},
      {"un jour férié", Lundi + 8, Lundi + 8, false, 0, 0},
      {"un samedi", Lundi - 2, Lundi - 2, false, 0, 0},
      {"du samedi au mardi", Lundi - 2, Lundi + 1, true, Lundi, Lundi + 1},
      {"du jeudi au dimanche", Lundi + 3, Lundi + 6, true, Lundi + 3, Lundi + 4},
      {"du lundi au mardi férié", Lundi + 7, Lundi + 8, true, Lundi + 7, Lundi + 7},
      // Only closed days: deleted, as a one-day one is, rather than left ending before it starts.
      {"du samedi au dimanche", Lundi + 12, Lundi + 13, false, 0, 0},
  };
  // One student per case: a student has one absence per start.
  std::vector<Cardinal> Numeros;
  for (const TCas& C : Cas) Numeros.push_back(Absence(C.Debut, C.Fin, Eleve(Utf8VersString(C.Nom))));
  Service()->ConvertirSuivantJoursOuvresEtFeries();
  for (size_t I = 0; I < std::size(Cas); ++I) {
    const TCas& C = Cas[I];
    ASSERT_EQ(Absences().ArticleExiste(Numeros[I]), C.Gardee) << C.Nom;
    if (!C.Gardee) {
      EXPECT_TRUE(Suivis(Numeros[I]).empty()) << C.Nom;
      continue;
    }
    EXPECT_EQ(Absences().Lire(Numeros[I]).DateDebut, C.DebutAttendu) << C.Nom;
    EXPECT_EQ(Absences().Lire(Numeros[I]).DateFin, C.FinAttendue) << C.Nom;
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
