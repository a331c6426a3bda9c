// The violations' service: a relation's two fathers taken from its courses whatever the caller
// sent, the second course's kept as sent when there is none; changes written whole with the
// stored Ident; a violation deleted with its relations, a relation's deletion leaving the
// violation.
#include <gtest/gtest.h>

#include "school/services/life/ServiceViolation.h"
#include "school/tables/life/TableDor_RelationViolationCours.h"
#include "school/tables/life/TableDor_Violation.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tables/XiCS.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

namespace qv {
namespace test {
namespace {

class Violations : public ServicesEleves {
 protected:
  Violations() {
    if (!Liste()->ProxyRecense(IServiceViolation::IID)) Creer<TServiceViolation>(Liste(), FBase.get());
    TypeProfesseur P{};
    P.Nom = u"Durand";
    P.Ident = 500;
    FProfesseur = Table<TXiProfesseur>().CreerArticleSansControle(P);
    FPere = Cours(0);
    FFils = Cours(FPere);
    FSimple = Cours(0);
  }
  TRef<IServiceViolation> Service() { return GetServiceViolation(Liste()); }
  // A course of the table, of that father (0: none).
  Cardinal Cours(Cardinal APere) {
    TypeCours C{};
    C.Ident = 600 + Table<TXiCours>().NombreArticles();
    C.DomaineCours.InclureIntervalle(1, 30);
    C.NumeroCoursPere = APere;
    return Table<TXiCours>().CreerArticleSansControle(C);
  }
  Cardinal Violation() {
    TypeViolation V{};
    V.FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
    V.FIdentite.FNumeroRessource = FProfesseur;
    V.FIdentite.FDiagnostic = DiagOrdreHebdo;
    V.FIdentite.FPlage = pvMatin;
    V.FIdentite.FPremierJour = FJour;
    V.FIdentite.FDernierJour = FJour++;
    V.FDomaineViole.InclureIntervalle(2, 5);
    V.FNbComplicesHebdo[4] = 2;
    V.FDureeDP = 3;
    Cardinal N = 0;
    Service()->CreerSurModele(V, N);
    return N;
  }
  TypeRelationViolationCours Relation(Cardinal AViolation, Cardinal ACours, Cardinal AComplice) {
    TypeRelationViolationCours R{};
    R.FNumeroViolation = AViolation;
    R.FNumeroCours = ACours;
    R.FNumeroCoursPere = 0;  // whatever the caller sends
    R.FContribution.FNumeroCompliceEsclave = AComplice;
    R.FContribution.FNumeroPereDeCompliceEsclave = FSimple;
    R.FContribution.FQuantiteContribuee[0] = 1;
    return R;
  }
  TXiViolation& TableViolations() { return Table<TXiViolation>(); }
  TXiRelationViolationCours& TableRelations() { return Table<TXiRelationViolationCours>(); }

  Cardinal FProfesseur = 0, FPere = 0, FFils = 0, FSimple = 0;
  Byte FJour = 0;
};

TEST_F(Violations, UneRelationPrendLesPeresDeSesCours) {
  const Cardinal V = Violation();
  EXPECT_EQ(TableViolations().Lire(V).FDureeDP, 3u);
  EXPECT_EQ(TableViolations().Lire(V).FNbComplicesHebdo[4], 2);
  struct Cas {
    Cardinal Cours, Complice, PereAttendu, PereCompliceAttendu;
  };
  // The child's father whatever was sent; a course of none is its own; no second course keeps
  // the caller's father of it.
  for (const Cas& C : {Cas{FFils, FFils, FPere, FPere}, Cas{FSimple, FFils, FSimple, FPere}, Cas{FFils, 0, FPere, FSimple}}) {
    Cardinal N = 0;
    Service()->CreerRelationCoursSurModele(Relation(V, C.Cours, C.Complice), N);
    const TypeRelationViolationCours L = TableRelations().Lire(N);
    EXPECT_EQ(L.FNumeroCoursPere, C.PereAttendu);
    EXPECT_EQ(L.FContribution.FNumeroPereDeCompliceEsclave, C.PereCompliceAttendu);
    EXPECT_EQ(L.FContribution.FQuantiteContribuee[0], 1);
  }
  // A change runs the same reads: the second course made the father.
  const Cardinal R = TableRelations().GetListeRelationsDeViolation(V)[0];
  TypeRelationViolationCours M = TableRelations().Lire(R);
  M.FContribution.FNumeroCompliceEsclave = FSimple;
  M.FNumeroCoursPere = 0;
  Service()->ModifierRelationCoursSurModele(R, M);
  EXPECT_EQ(TableRelations().Lire(R).FContribution.FNumeroPereDeCompliceEsclave, FSimple);
  EXPECT_EQ(TableRelations().Lire(R).FNumeroCoursPere, FPere);
}

TEST_F(Violations, LesRefusNeChangentRien) {
  const Cardinal V = Violation();
  Cardinal N = 0;
  const Cardinal Absent = 999;
  // A course or second course that is none, a violation that is none: refused by the table's
  // rules before anything is written.
  for (const TypeRelationViolationCours& R :
       {Relation(V, Absent, 0), Relation(V, FFils, Absent), Relation(Absent, FFils, 0), Relation(V, 0, 0)})
    EXPECT_THROW(Service()->CreerRelationCoursSurModele(R, N), EExceptionReferencementInvalide);
  EXPECT_EQ(TableRelations().NombreArticles(), 0);
  // Another Ident than the stored one: the table refuses the change.
  TypeViolation Modele = TableViolations().Lire(V);
  Modele.FDureeDP = 9;
  Modele.Ident += 1;
  EXPECT_THROW(Service()->ModifierSurModele(V, Modele), EExceptionModificationIdent);
  Modele.Ident -= 1;
  Service()->ModifierSurModele(V, Modele);
  EXPECT_EQ(TableViolations().Lire(V).FDureeDP, 9u);
  Service()->CreerRelationCoursSurModele(Relation(V, FFils, 0), N);
  TypeRelationViolationCours L = TableRelations().Lire(N);
  L.Ident += 1;
  EXPECT_THROW(Service()->ModifierRelationCoursSurModele(N, L), EExceptionModificationIdent);
  for (const Cardinal Numero : {Cardinal(0), Absent}) {
    EXPECT_THROW(Service()->ModifierSurModele(Numero, Modele), EExceptionArticleInexistant);
    EXPECT_THROW(Service()->ModifierRelationCoursSurModele(Numero, L), EExceptionArticleInexistant);
    EXPECT_THROW(Service()->SupprimerRelationCours(Numero), EExceptionArticleInexistant);
    EXPECT_THROW(Service()->Supprimer(Numero), EExceptionArticleInexistant);
  }
  EXPECT_EQ(TableRelations().NombreArticles(), 1);
}

TEST_F(Violations, UneViolationPartAvecSesRelations) {
  const Cardinal V = Violation();
  const Cardinal Autre = Violation();
  Cardinal N = 0;
  for (const Cardinal C : {FFils, FSimple, FPere}) Service()->CreerRelationCoursSurModele(Relation(V, C, 0), N);
  Service()->CreerRelationCoursSurModele(Relation(Autre, FFils, 0), N);
  // The last relation deleted leaves its violation.
  Service()->SupprimerRelationCours(N);
  EXPECT_TRUE(TableViolations().ArticleExiste(Autre));
  Service()->Supprimer(V);
  EXPECT_FALSE(TableViolations().ArticleExiste(V));
  EXPECT_EQ(TableRelations().NombreArticles(), 0);
  // Without relation: simply deleted.
  Service()->Supprimer(Autre);
  EXPECT_EQ(TableViolations().NombreArticles(), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
