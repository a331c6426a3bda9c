// The framework under a pillar at a stage: the orders of elements, competences and sub-items
// (renumbered after a deletion, swapped through a temporary order), the deletions down to the
// students' results and the evaluations left without item, a competence moved to another pillar
// with its students' results, and the acquisition levels (protection, deletion, defaults).
#include "tests/school/services/assessment/AideReferentielCompetences.h"

#include "services/ExceptionsServices.h"

namespace qv {
namespace test {
namespace {

using V = std::vector<Integer>;

class ServicesElementsCompetences : public ReferentielCompetences {
 protected:
  ServicesElementsCompetences() {
    FP3 = Palier(u"P3", 1);
    FMath = Pilier(u"MATH", 1);
    FLangFranc = Pilier(u"LANGFRANC", 2);
    FClasse = Classe(u"3A", 2, &FEleves);
  }
  TCardinalDynArray Elements() { return Table<TXiElementPilierDeCompetence>().GetListeElementsDePilier(FMath, FP3); }

  Cardinal FP3 = 0, FMath = 0, FLangFranc = 0, FClasse = 0;
  TCardinalDynArray FEleves;
};

// Four elements, the second deleted with its competence, sub-item and results: 1, 2, 3; the first
// and the third swapped: 3, 2, 1. The competences and sub-items are renumbered as their siblings.
TEST_F(ServicesElementsCompetences, OrdresRenumerotesEtEchanges) {
  TCardinalDynArray E;
  for (Integer I = 1; I <= 4; ++I) E.push_back(Element(FMath, FP3, I));
  const Cardinal C = Competence(E[1], 1), S = SousItem(C, 1);
  const Cardinal L = RelationEleve(FEleves[0], FMath, FP3);
  ResultatElement(FEleves[0], E[1], L);
  ResultatCompetence(FEleves[0], C, L);
  ResultatSousItem(FEleves[0], S, L);
  GetServiceElementPilierDeCompetence(Liste())->Supprimer(E[1]);
  EXPECT_EQ(Ordres<TXiElementPilierDeCompetence>({E[0], E[2], E[3]}), (V{1, 2, 3}));
  EXPECT_FALSE(Table<TXiCompetence>().ArticleExiste(C));
  EXPECT_FALSE(Table<TXiSousItem>().ArticleExiste(S));
  EXPECT_EQ(Table<TXiRelationEleveElementPilier>().NombreArticles(), 0);
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().NombreArticles(), 0);
  EXPECT_EQ(Table<TXiRelationEleveSousItem>().NombreArticles(), 0);
  GetServiceElementPilierDeCompetence(Liste())->EchangerOrdre(E[0], E[3]);
  EXPECT_EQ(Ordres<TXiElementPilierDeCompetence>({E[0], E[2], E[3]}), (V{3, 2, 1}));

  TCardinalDynArray K, I;
  for (Integer O = 1; O <= 3; ++O) K.push_back(Competence(E[0], O * 10));
  for (Integer O = 1; O <= 3; ++O) I.push_back(SousItem(K[0], O));
  GetServiceCompetence(Liste())->Supprimer(K[1]);
  EXPECT_EQ(Ordres<TXiCompetence>({K[0], K[2]}), (V{1, 2}));
  GetServiceSousItem(Liste())->Supprimer(I[0]);
  EXPECT_EQ(Ordres<TXiSousItem>({I[1], I[2]}), (V{1, 2}));
  GetServiceSousItem(Liste())->EchangerOrdre(I[1], I[2]);
  EXPECT_EQ(Ordres<TXiSousItem>({I[1], I[2]}), (V{2, 1}));
  EXPECT_THROW(GetServiceSousItem(Liste())->EchangerOrdre(I[1], 0), EExceptionArticleInexistant);
  EXPECT_EQ(Ordres<TXiSousItem>({I[1], I[2]}), (V{2, 1}));
}

// A competence's deletion takes the evaluation it leaves without item and keeps the one that has
// another; a sub-item's, likewise for its own items.
TEST_F(ServicesElementsCompetences, SuppressionNettoieLesEvaluations) {
  const Cardinal E = Element(FMath, FP3, 1);
  const Cardinal C = Competence(E, 1), Autre = Competence(E, 2), S = SousItem(Autre, 1);
  const Cardinal Service = ServiceDe(FClasse);
  const Cardinal Seule = Evaluation(Service), Double = Evaluation(Service), ParSousItem = Evaluation(Service);
  Resultat(Item(Seule, C), FEleves[0], FAcquis);
  Item(Double, C);
  const Cardinal Garde = Item(Double, Autre);
  ItemSousItem(ParSousItem, S);
  const Cardinal H = EvaluationHistorique();
  Item(H, C, tGE_EvaluationHistorique);
  GetServiceCompetence(Liste())->Supprimer(C);
  EXPECT_FALSE(Table<TXiEvaluation>().ArticleExiste(Seule));
  EXPECT_FALSE(Table<TXiEvaluationHistorique>().ArticleExiste(H));
  EXPECT_TRUE(Table<TXiEvaluation>().ArticleExiste(Double));
  EXPECT_TRUE(Table<TXiRelationEvaluationSousItem>().ArticleExiste(Garde));
  EXPECT_EQ(Table<TXiRelationEvaluationEleve>().NombreArticles(), 0);
  GetServiceSousItem(Liste())->Supprimer(S);
  EXPECT_FALSE(Table<TXiEvaluation>().ArticleExiste(ParSousItem));
  EXPECT_TRUE(Table<TXiEvaluation>().ArticleExiste(Double));
}

// A competence moved from MATH to LANGFRANC at P3: the student's result goes to a new LANGFRANC
// relation with the MATH relation's level (the MATH one stays); a student who already has one
// keeps it; a move within MATH moves nothing.
TEST_F(ServicesElementsCompetences, CompetenceDeplaceeAvecLesResultats) {
  const Cardinal EMath = Element(FMath, FP3, 1), EMath2 = Element(FMath, FP3, 2), EFranc = Element(FLangFranc, FP3, 1);
  const Cardinal C = Competence(EMath, 1);
  const Cardinal L0 = RelationEleve(FEleves[0], FMath, FP3, FNonAcquis), L1 = RelationEleve(FEleves[1], FMath, FP3, FAcquis);
  const Cardinal Existante = RelationEleve(FEleves[1], FLangFranc, FP3);
  const Cardinal R0 = ResultatCompetence(FEleves[0], C, L0), R1 = ResultatCompetence(FEleves[1], C, L1);
  TypeCompetence Modele = Lire<TXiCompetence>(C);
  const Cardinal Ident = Modele.Ident;
  Modele.NumeroElementPilierDeCompetence = EMath2;
  Modele.Ordre = 1;
  GetServiceCompetence(Liste())->ModifierSurModele(C, Modele);
  EXPECT_EQ(Lire<TXiRelationEleveCompetence>(R0).NumeroRelationElevePilier, L0);
  Modele.NumeroElementPilierDeCompetence = EFranc;
  Modele.Ident += 40;
  GetServiceCompetence(Liste())->ModifierSurModele(C, Modele);
  EXPECT_EQ(Lire<TXiCompetence>(C).Ident, Ident);
  EXPECT_EQ(Lire<TXiCompetence>(C).NumeroElementPilierDeCompetence, EFranc);
  const auto& Relations = Table<TXiRelationElevePilierDeCompetence>();
  const Cardinal Nouvelle = Relations.GetNumeroRelation(FEleves[0], FLangFranc, FP3, 0);
  ASSERT_NE(Nouvelle, 0u);
  EXPECT_EQ(Relations.Lire(Nouvelle).NumeroNiveauDAcquisition, FNonAcquis);
  EXPECT_EQ(Lire<TXiRelationEleveCompetence>(R0).NumeroRelationElevePilier, Nouvelle);
  EXPECT_EQ(Lire<TXiRelationEleveCompetence>(R1).NumeroRelationElevePilier, Existante);
  EXPECT_EQ(Relations.Lire(Existante).NumeroNiveauDAcquisition, 0u);
  EXPECT_TRUE(Relations.ArticleExiste(L0));
  EXPECT_THROW(GetServiceCompetence(Liste())->ModifierSurModele(999, Modele), EExceptionArticleInexistant);
}

// A new level's defaults; made not modifiable once, every one-field change is refused (its own
// flag included) while the whole record is still taken.
TEST_F(ServicesElementsCompetences, NiveauNonModifiable) {
  const TRef<IServiceNiveauDAcquisition> S = GetServiceNiveauDAcquisition(Liste());
  Cardinal N = 0;
  S->Creer(u"En cours", 3, N);
  const TypeNiveauDAcquisition Cree = Lire<TXiNiveauDAcquisition>(N);
  EXPECT_EQ(Cree.OrigineCreation, OCNDA_Utilisateur);
  EXPECT_EQ(Cree.ActifPour, TypeChoixValidationCompetence{});
  EXPECT_TRUE(Cree.Modifiable);
  S->ModifierModifiable(N, false);
  const std::function<void()> Changements[] = {
      [&] { S->ModifierModifiable(N, true); },  [&] { S->ModifierLibelle(N, u"X"); },
      [&] { S->ModifierAbreviation(N, u"X"); }, [&] { S->ModifierOrdre(N, 9); },
      [&] { S->ModifierCouleur(N, 255); },      [&] { S->ModifierActifPour(N, TypeChoixValidationCompetence{tGVC_Item}); }};
  for (const auto& Changer : Changements) EXPECT_THROW(Changer(), EResultat);
  EXPECT_EQ(Lire<TXiNiveauDAcquisition>(N).Libelle, u"En cours");
  TypeNiveauDAcquisition Entier = Lire<TXiNiveauDAcquisition>(N);
  Entier.Libelle = u"En cours d'acquisition";
  S->Modifier(N, Entier);
  EXPECT_EQ(Lire<TXiNiveauDAcquisition>(N).Libelle, u"En cours d'acquisition");
}

// A level's deletion: the pillar relations and exam records at it stay with level 0, the
// competence, element, sub-item and evaluation results at it go, those at another level stay.
TEST_F(ServicesElementsCompetences, SuppressionDUnNiveau) {
  const Cardinal E = Element(FMath, FP3, 1), C = Competence(E, 1), S = SousItem(C, 1);
  const Cardinal L = RelationEleve(FEleves[0], FMath, FP3, FNonAcquis);
  const Cardinal Brevet = Article<TXiInfosBrevetEleve>([&](TypeInfosBrevetEleve& I) {
    I.NumeroEleve = FEleves[0];
    I.NumeroPalier = FP3;
    I.NumeroNiveauDAcquisitionSocle = FNonAcquis;
  });
  ResultatCompetence(FEleves[0], C, L, FNonAcquis);
  ResultatElement(FEleves[0], E, L, FNonAcquis);
  ResultatSousItem(FEleves[0], S, L, FNonAcquis);
  const Cardinal Garde = ResultatSousItem(FEleves[1], S, RelationEleve(FEleves[1], FMath, FP3), FAcquis);
  const Cardinal I = Item(Evaluation(ServiceDe(FClasse)), C);
  Resultat(I, FEleves[0], FNonAcquis);
  GetServiceNiveauDAcquisition(Liste())->Supprimer(FNonAcquis);
  EXPECT_FALSE(Table<TXiNiveauDAcquisition>().ArticleExiste(FNonAcquis));
  EXPECT_EQ(Lire<TXiRelationElevePilierDeCompetence>(L).NumeroNiveauDAcquisition, 0u);
  EXPECT_EQ(Lire<TXiInfosBrevetEleve>(Brevet).NumeroNiveauDAcquisitionSocle, 0u);
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().NombreArticles(), 0);
  EXPECT_EQ(Table<TXiRelationEleveElementPilier>().NombreArticles(), 0);
  EXPECT_EQ(Table<TXiRelationEleveSousItem>().ListeNumeros(), TCardinalDynArray{Garde});
  EXPECT_EQ(Table<TXiRelationEvaluationEleve>().NombreArticles(), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
