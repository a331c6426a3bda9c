// The competence evaluations: a unique GUID at creation, "acquired by default" giving the acquired
// level where a student has no result (dated the clock's day brought into the year), an item added
// to such an evaluation, the language service of a staff member's evaluation only, and the
// deletions with their items and results.
#include "tests/school/services/assessment/AideReferentielCompetences.h"

#include <algorithm>

namespace qv {
namespace test {
namespace {

class ServicesEvaluationsCompetences : public ReferentielCompetences {
 protected:
  ServicesEvaluationsCompetences() {
    const Cardinal P3 = Palier(u"P3", 1), Math = Pilier(u"MATH", 1);
    const Cardinal E = Element(Math, P3, 1);
    for (Integer I = 1; I <= 3; ++I) FCompetences.push_back(Competence(E, I));
    FClasse = Classe(u"4A", 20, &FEleves);
    FService = ServiceDe(FClasse);
  }
  TCardinalDynArray ResultatsDe(Cardinal AItem) { return Table<TXiRelationEvaluationEleve>().GetListeResultatsDeRelation(AItem); }

  TCardinalDynArray FCompetences, FEleves;
  Cardinal FClasse = 0, FService = 0;
};

TEST_F(ServicesEvaluationsCompetences, UnGUIDParEvaluationSaufSurModele) {
  const Cardinal A = Evaluation(FService), B = Evaluation(FService);
  EXPECT_NE(Lire<TXiEvaluation>(A).IdentifiantGUID, Lire<TXiEvaluation>(B).IdentifiantGUID);
  TypeEvaluation Modele = Lire<TXiEvaluation>(A);
  Modele.Ident = 0;
  Table<TXiEvaluation>().Supprimer(A);
  Cardinal C = 0;
  GetServiceEvaluation(Liste())->CreerSurModele(Modele, C);
  EXPECT_EQ(Lire<TXiEvaluation>(C).IdentifiantGUID, Modele.IdentifiantGUID);
}

// 20 students, 3 items, one non-acquired result already there: 59 acquired results dated the
// year's last day (the clock is past it), the old one kept; a second turn on makes none, turning
// off takes none.
TEST_F(ServicesEvaluationsCompetences, AcquiseParDefautDonneLeNiveauAcquisLaOuIlManque) {
  const Cardinal E = Evaluation(FService);
  TCardinalDynArray Items;
  for (const Cardinal C : FCompetences) Items.push_back(Item(E, C));
  const Cardinal Ancien = Resultat(Items[0], FEleves[4], FNonAcquis);
  THorlogeEssai Horloge(cFinAnnee + 40);
  auto& Resultats = Table<TXiRelationEvaluationEleve>();
  GetServiceEvaluation(Liste())->ModifierAcquiseParDefaut(E, true);
  ASSERT_EQ(Resultats.NombreArticles(), 60);
  EXPECT_EQ(Lire<TXiRelationEvaluationEleve>(Ancien).NumeroNiveauDAcquisition, FNonAcquis);
  for (const Cardinal R : Resultats.ListeNumeros())
    if (R != Ancien) {
      EXPECT_EQ(Lire<TXiRelationEvaluationEleve>(R).NumeroNiveauDAcquisition, FAcquis);
      EXPECT_EQ(Lire<TXiRelationEvaluationEleve>(R).DateEvaluation, cFinAnnee);
    }
  GetServiceEvaluation(Liste())->ModifierAcquiseParDefaut(E, true);
  GetServiceEvaluation(Liste())->ModifierAcquiseParDefaut(E, false);
  EXPECT_EQ(Resultats.NombreArticles(), 60);
}

// On an evaluation acquired by default a new item gives the students theirs (dated today when the
// clock is in the year); a past-year evaluation's item gives none.
TEST_F(ServicesEvaluationsCompetences, UnItemAjouteSurUneEvaluationAcquiseParDefaut) {
  const Cardinal E = Evaluation(FService);
  GetServiceEvaluation(Liste())->ModifierAcquiseParDefaut(E, true);
  EXPECT_EQ(Table<TXiRelationEvaluationEleve>().NombreArticles(), 0);
  THorlogeEssai Horloge(46100);
  const Cardinal I = Item(E, FCompetences[0]);
  EXPECT_EQ(ResultatsDe(I).size(), 20u);
  EXPECT_EQ(Lire<TXiRelationEvaluationEleve>(ResultatsDe(I).front()).DateEvaluation, 46100);
  const Cardinal H = EvaluationHistorique();
  const Cardinal J = Item(H, FCompetences[0], tGE_EvaluationHistorique);
  EXPECT_NE(J, 0u);
  EXPECT_TRUE(ResultatsDe(J).empty());
  // The array form does the same for each item of the year it makes.
  TypeRelationEvaluationSousItem R{};
  R.GenreEvaluation = tGE_Evaluation;
  R.NumeroEvaluation = E;
  R.NumeroCompetence = FCompetences[1];
  GetServiceRelationEvaluationSousItem(Liste())->CreerListe({R});
  const Cardinal K = Table<TXiRelationEvaluationSousItem>().GetNumeroRelationCompetence(tGE_Evaluation, E, FCompetences[1]);
  EXPECT_EQ(ResultatsDe(K).size(), 20u);
}

TEST_F(ServicesEvaluationsCompetences, ServiceLVEPourLePersonnelSeulement) {
  const Cardinal Autre = ServiceDe(FClasse);
  const Cardinal E = Evaluation(FService);
  GetServiceEvaluation(Liste())->ModifierServiceLVE(E, Autre);
  EXPECT_EQ(Lire<TXiEvaluation>(E).NumeroService, FService);
  const Cardinal Personnel = Article<TXiPersonnel>([](TypePersonnel& P) { P.Nom = u"VIE SCOLAIRE"; });
  Cardinal S = 0;
  GetServiceEvaluation(Liste())->CreerDePersonnel(tGI_Personnel, Personnel, TypeGenreRessource::Classe, FClasse, 0,
                                                  u"Oral", S);
  GetServiceEvaluation(Liste())->ModifierServiceLVE(S, Autre);
  EXPECT_EQ(Lire<TXiEvaluation>(S).NumeroService, Autre);
  EXPECT_THROW(GetServiceEvaluation(Liste())->ModifierServiceLVE(0, Autre), EExceptionArticleInexistant);
}

// An evaluation goes with its items and their results; a past-year evaluation with its own items
// only (both tables number from 1: the evaluation of the year of its number keeps its items).
TEST_F(ServicesEvaluationsCompetences, SuppressionsAvecItemsEtResultats) {
  const Cardinal E = Evaluation(FService);
  const Cardinal I = Item(E, FCompetences[0]), J = Item(E, FCompetences[1]);
  Resultat(I, FEleves[0], FAcquis);
  Resultat(J, FEleves[1], FAcquis);
  const Cardinal H = EvaluationHistorique();
  const Cardinal HI = Item(H, FCompetences[0], tGE_EvaluationHistorique);
  Resultat(HI, FEleves[2], FAcquis);
  GetServiceEvaluationHistorique(Liste())->Supprimer(H);
  EXPECT_FALSE(Table<TXiRelationEvaluationSousItem>().ArticleExiste(HI));
  EXPECT_EQ(Table<TXiRelationEvaluationEleve>().NombreArticles(), 2);
  EXPECT_TRUE(Table<TXiRelationEvaluationSousItem>().ArticleExiste(I));

  const TRef<IResultat> R = GetServiceEvaluation(Liste())->SupprimerTableau({E, 9999}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(Table<TXiEvaluation>().ArticleExiste(E));
  EXPECT_FALSE(Table<TXiRelationEvaluationSousItem>().ArticleExiste(I));
  EXPECT_FALSE(Table<TXiRelationEvaluationSousItem>().ArticleExiste(J));
  EXPECT_EQ(Table<TXiRelationEvaluationEleve>().NombreArticles(), 0);
  ASSERT_TRUE(R);
}

}  // namespace
}  // namespace test
}  // namespace qv
