// The punishments' executions and postponements through their services over a school base: an
// execution made for an existing punishment only, a date served marking it served, the
// postponement's link kept consistent by both deletions.
#include <gtest/gtest.h>

#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_ReportPunition.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

namespace qv {
namespace test {
namespace {

class Punitions : public ServicesEleves {
 protected:
  Punitions() {
    FEleve = Eleve(u"Puni");
    FRetenue = Article<TXiNaturePunition>([](TypeNaturePunition& N) {
      N.Libelle = u"Retenue";
      N.GenrePunition = GP_Retenues;
    });
    FPunition = Article<TXiPunition>([&](TypePunition& P) {
      P.NumeroEleve = FEleve;
      P.NumeroNaturePunition = FRetenue;
    });
  }
  TRef<IServiceProgrammationPunition> Programmations() { return GetServiceProgrammationPunition(Liste()); }
  TRef<IServiceReportPunition> Reports() { return GetServiceReportPunition(Liste()); }
  TypeProgrammationPunition Execution(Cardinal N) { return Table<TXiProgrammationPunition>().Lire(N); }
  Cardinal NouvelleExecution() {
    Cardinal N = 0;
    Programmations()->Creer(FPunition, N);
    return N;
  }
  Cardinal FEleve = 0, FRetenue = 0, FPunition = 0;
};

TEST_F(Punitions, UneExecutionNeSeCreeQuePourUnePunitionExistante) {
  Cardinal N = 0;
  for (const Cardinal Absente : {Cardinal(0), Cardinal(4242)})
    EXPECT_THROW(Programmations()->Creer(Absente, N), EExceptionArticleInexistant) << Absente;
  EXPECT_EQ(Table<TXiProgrammationPunition>().NombreArticles(), 0u);
  N = NouvelleExecution();
  const TypeProgrammationPunition E = Execution(N);
  EXPECT_EQ(E.NumeroPunition, FPunition);
  EXPECT_EQ(E.Etat, EP_NonDetermine);
  EXPECT_EQ(E.DateExecution, 0);
  EXPECT_EQ(E.NumeroReportPunition, 0u);
  // A place that does not exist: refused before anything is written.
  EXPECT_THROW(Programmations()->ModifierLieu(N, 777), EExceptionArticleInexistant);
  // A supervisor that does not exist: the table refuses the write.
  EXPECT_ANY_THROW(Programmations()->ModifierSurveillants(N, 0, 888));
  EXPECT_EQ(Execution(N).NumeroProfesseurSurveillant, 0u);
}

TEST_F(Punitions, LaDateDeRealisationMarqueLExecutionEffectuee) {
  struct TCas {
    const char* Nom;
    TDateTime Date;
    TypeEtatPunition Attendu;
  };
  const TCas Cas[] = {
      {"a date: served", 46000, EP_Effectuee},
      {"0: the date cleared, the state kept", 0, EP_NonEffectuee},
  };
  for (const TCas& K : Cas) {
    const Cardinal N = NouvelleExecution();
    Programmations()->ModifierEtat(N, EP_NonEffectuee);
    Programmations()->ModifierDateRealisation(N, K.Date);
    EXPECT_EQ(Execution(N).DateRealisation, K.Date) << K.Nom;
    EXPECT_EQ(Execution(N).Etat, K.Attendu) << K.Nom;
  }
  EXPECT_THROW(Programmations()->ModifierDateRealisation(4242, 1), EExceptionArticleInexistant);
}

TEST_F(Punitions, LesSuppressionsGardentLeLienDuReportCoherent) {
  // Two executions on one postponement: deleting one deletes the postponement, the other untied.
  const Cardinal A = NouvelleExecution(), B = NouvelleExecution();
  Cardinal R = 0;
  Reports()->Creer(46100, R);
  EXPECT_EQ(Table<TXiReportPunition>().Lire(R).DateReport, 46100);
  EXPECT_EQ(Table<TXiReportPunition>().Lire(R).Etat, EP_NonDetermine);
  for (const Cardinal N : {A, B}) Programmations()->ModifierReportPunition(N, R);
  Programmations()->Supprimer(A);
  EXPECT_FALSE(Table<TXiProgrammationPunition>().ArticleExiste(A));
  EXPECT_FALSE(Table<TXiReportPunition>().ArticleExiste(R));
  EXPECT_EQ(Execution(B).NumeroReportPunition, 0u);

  // Deleting a postponement leaves its executions in place, untied.
  Reports()->Creer(46200, R);
  Programmations()->ModifierReportPunition(B, R);
  Reports()->Supprimer(R);
  EXPECT_FALSE(Table<TXiReportPunition>().ArticleExiste(R));
  ASSERT_TRUE(Table<TXiProgrammationPunition>().ArticleExiste(B));
  EXPECT_EQ(Execution(B).NumeroReportPunition, 0u);

  EXPECT_THROW(Reports()->Supprimer(R), EExceptionArticleInexistant);
  EXPECT_THROW(Programmations()->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Programmations()->ModifierReportPunition(B, 999), Exception) << "no such postponement";
}

}  // namespace
}  // namespace test
}  // namespace qv
