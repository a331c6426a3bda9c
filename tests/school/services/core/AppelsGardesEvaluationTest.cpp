// The server's own calls of the appraisals', the year appraisals' and the evaluations' services of
// the current base: a creation makes the new appraisal current; a refusal answers false and leaves
// nothing of the call; the year appraisals' walk and the keeping question leave the current one.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "school/services/assessment/AppelsGardesEvaluation.h"
#include "school/services/assessment/ServiceAppreciation.h"
#include "school/services/assessment/ServicesAppreciationsTextes.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "tests/support/school/services/people/AideJournalPersonnesStandIns.h"

namespace qv {
namespace test {
namespace {

class AppelsGardesEvaluation : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    Creer<TServiceAppreciation>(Liste(), FBase);
    TypeClasse C{};
    C.Ident = 710;
    C.Nom = u"6A";
    FClasse = FBase->Table<TXiClasse>()->CreerArticleSansControle(C);
  }
  TXiAppreciation& Appreciations() { return *FBase->Table<TXiAppreciation>(); }
  Cardinal FClasse = 0;
};

TEST_F(AppelsGardesEvaluation, CreationCouranteEtRefusSansTrace) {
  ASSERT_TRUE(CreerAppreciation(0, FClasse, 0, 1, 0, u"Bien"));
  const Cardinal A = Appreciations().Courant().NumeroArticleCourant();
  ASSERT_TRUE(Appreciations().ArticleExiste(A));
  EXPECT_EQ(Appreciations().Lire(A).Intitule, u"Bien");
  ASSERT_TRUE(CreerAppreciation(0, FClasse, 0, 2, 0, u"Assez bien"));
  const Cardinal B = Appreciations().Courant().NumeroArticleCourant();
  EXPECT_NE(B, A);

  // Refused: no class, a second appraisal of the same rank, a missing one; nothing changes.
  EXPECT_FALSE(CreerAppreciation(0, 0, 0, 3, 0, u"x"));
  EXPECT_FALSE(CreerAppreciation(0, FClasse, 0, 1, 0, u"x"));
  EXPECT_FALSE(ModifierAppreciationIntitule(9999, u"x"));
  EXPECT_FALSE(SupprimerAppreciation(9999));
  EXPECT_EQ(Appreciations().NombreArticles(), 2);
  EXPECT_FALSE(SupprimerAppreciationTableau({A, 9999}));
  EXPECT_FALSE(Appreciations().ArticleExiste(A));  // each element apart: the one found goes

  ASSERT_TRUE(ModifierAppreciationIntitule(B, u"Très bien"));
  EXPECT_EQ(Appreciations().Lire(B).Intitule, u"Très bien");
  EXPECT_TRUE(SupprimerAppreciationTableau({}));
  ASSERT_TRUE(SupprimerAppreciation(B));
  EXPECT_EQ(Appreciations().NombreArticles(), 0);
}

// The evaluations' recorder refusing the evaluation 9999.
class TEvaluationsEssai : public TIServiceEvaluationProvisoire {
 public:
  using TIServiceEvaluationProvisoire::TIServiceEvaluationProvisoire;
  void ModifierLibelle(Cardinal N, const String& L) override {
    if (N == 9999) throw Exception(u"refus voulu");
    TIServiceEvaluationProvisoire::ModifierLibelle(N, L);
  }
  void Supprimer(Cardinal N) override {
    if (N == 9999) throw Exception(u"refus voulu");
    TIServiceEvaluationProvisoire::Supprimer(N);
  }
};

// Each evaluation call answers whether the service went through, and reaches it with its values.
TEST_F(AppelsGardesEvaluation, LesAppelsDesEvaluations) {
  const TRef<TEvaluationsEssai> Service = Creer<TEvaluationsEssai>(Liste(), FBase);
  EXPECT_TRUE(ModifierEvaluationLibelle(1, u"Oral"));
  EXPECT_TRUE(ModifierEvaluationDescriptif(1, u"Exposé"));
  EXPECT_TRUE(ModifierEvaluationDateValidation(1, 45000));
  EXPECT_TRUE(ModifierEvaluationAcquiseParDefaut(1, true));
  EXPECT_TRUE(ModifierEvaluationServiceLVE(1, 4));
  EXPECT_TRUE(SupprimerEvaluation(1));
  EXPECT_TRUE(SupprimerEvaluationTableau({}));
  EXPECT_TRUE(SupprimerEvaluationTableau({2, 3}));
  EXPECT_EQ(Service->Appels().size(), 7u);
  EXPECT_EQ(Service->Appels()[3], (TAppelEnregistre{u"ModifierAcquiseParDefaut", {1, 1}}));
  EXPECT_EQ(Service->Appels()[4], (TAppelEnregistre{u"ModifierServiceLVE", {1, 4}}));
  EXPECT_FALSE(ModifierEvaluationLibelle(9999, u"x"));
  EXPECT_FALSE(SupprimerEvaluation(9999));
}

// The year appraisals: a creation made current, a change of text, a refusal answering false with
// nothing left; the keeping question answers false whatever the appraisal and leaves the current
// one; the walk goes in the key's order, stops at the first true answer and leaves the current
// one; a level's count.
TEST_F(AppelsGardesEvaluation, LesAppreciationsAnnuelles) {
  Creer<TServiceAppreciationAnnuelle>(Liste(), FBase);
  auto& Annuelles = *FBase->Table<TXiAppreciationAnnuelle>();
  TypeNiveau N{};
  N.Ident = 720;
  N.Libelle = u"3EME";
  const Cardinal Niveau = FBase->Table<TXiNiveau>()->CreerArticleSansControle(N);
  N.Ident = 721;
  N.Libelle = u"4EME";
  const Cardinal AutreNiveau = FBase->Table<TXiNiveau>()->CreerArticleSansControle(N);
  TypeEleve E{};
  E.Ident = 730;
  E.Nom = u"ALICE";
  const Cardinal Alice = FBase->Table<TXiEleve>()->CreerArticleSansControle(E);
  E.Ident = 731;
  E.Nom = u"BOB";
  const Cardinal Bob = FBase->Table<TXiEleve>()->CreerArticleSansControle(E);

  ASSERT_TRUE(CreerAppreciationAnnuelle(Bob, 0, Niveau, 0, u"Sérieux"));
  const Cardinal B = Annuelles.Courant().NumeroArticleCourant();
  ASSERT_TRUE(CreerAppreciationAnnuelle(Alice, 0, Niveau, 0, u"Bien"));
  const Cardinal A = Annuelles.Courant().NumeroArticleCourant();
  EXPECT_EQ(Annuelles.Lire(A).Libelle, u"Bien");
  EXPECT_FALSE(CreerAppreciationAnnuelle(Alice, 0, Niveau, 0, u"Encore"));  // the same key
  EXPECT_FALSE(CreerAppreciationAnnuelle(0, 0, Niveau, 0, u"x"));
  EXPECT_EQ(Annuelles.NombreArticles(), 2);
  EXPECT_EQ(Annuelles.Courant().NumeroArticleCourant(), A);
  ASSERT_TRUE(ModifierLibelleAppreciationAnnuelle(A, u"Très bien"));
  EXPECT_EQ(Annuelles.Lire(A).Libelle, u"Très bien");
  EXPECT_FALSE(ModifierLibelleAppreciationAnnuelle(9999, u"x"));
  TypeAppreciationAnnuelle R = Annuelles.Lire(B);
  R.NumeroNiveau = AutreNiveau;
  ASSERT_TRUE(ModifierAppreciationAnnuelle(B, R));

  Annuelles.Courant().Acceder(B);
  for (const Cardinal X : {A, B, Cardinal(9999)}) EXPECT_FALSE(EstAppreciationAnnuelleAConserver(X));
  EXPECT_EQ(Annuelles.Courant().NumeroArticleCourant(), B);
  std::vector<Cardinal> Vus;
  EXPECT_FALSE(ParcourirAppreciationsAnnuelles([&](Cardinal X) {
    Vus.push_back(X);
    EXPECT_EQ(Annuelles.Courant().NumeroArticleCourant(), X);
    return false;
  }));
  EXPECT_EQ(Vus, (std::vector<Cardinal>{A, B}));  // by student first: Alice's before Bob's
  EXPECT_TRUE(ParcourirAppreciationsAnnuelles([&](Cardinal X) { return X == A; }));
  EXPECT_EQ(Annuelles.Courant().NumeroArticleCourant(), B);
  EXPECT_EQ(NombreAppreciationsAnnuellesDuNiveau(Niveau), 1u);
  EXPECT_EQ(NombreAppreciationsAnnuellesDuNiveau(9999), 0u);

  ASSERT_TRUE(SupprimerAppreciationAnnuelle(A));
  EXPECT_FALSE(SupprimerAppreciationAnnuelle(A));
  EXPECT_EQ(Annuelles.NombreArticles(), 1);
}

// The subject's meta-subject carried onto the year appraisals of its teaching services only; the
// subjects' current article left where it was.
TEST_F(AppelsGardesEvaluation, LaMetaMatiereDUneMatiereGagneSesAppreciationsAnnuelles) {
  Creer<TServiceAppreciationAnnuelle>(Liste(), FBase);
  auto& Matieres = *FBase->Table<TXiMatiere>();
  const auto Matiere = [&](Cardinal AIdent, const char16_t* ACode) {
    TypeMatiere M{};
    Matieres.InitialiserContenu(M);
    M.Ident = AIdent;
    M.Code = ACode;
    M.Libelle = ACode;
    return Matieres.CreerArticleSansControle(M);
  };
  const Cardinal Physique = Matiere(740, u"PH"), Chimie = Matiere(741, u"CH");
  TypeMetaMatiere Meta{};
  Meta.Ident = 742;
  Meta.Libelle = u"SCIENCES";
  const Cardinal Sciences = FBase->Table<TXiMetaMatiere>()->CreerArticleSansControle(Meta);
  const Cardinal ServicePhysique = Service(GS_Matiere, Physique, FClasse, 0, 0);
  const Cardinal ServiceChimie = Service(GS_Matiere, Chimie, FClasse, 0, 0);
  TypeEleve E{};
  E.Ident = 743;
  E.Nom = u"ALICE";
  const Cardinal Alice = FBase->Table<TXiEleve>()->CreerArticleSansControle(E);
  auto& Annuelles = *FBase->Table<TXiAppreciationAnnuelle>();
  const auto Annuelle = [&](Cardinal AIdent, Cardinal AService) {
    TypeAppreciationAnnuelle A{};
    Annuelles.InitialiserContenu(A);
    A.Ident = AIdent;
    A.NumeroEleve = Alice;
    A.NumeroService = AService;
    A.Libelle = u"Bien";
    return Annuelles.CreerArticleSansControle(A);
  };
  const Cardinal DePhysique = Annuelle(744, ServicePhysique), DeChimie = Annuelle(745, ServiceChimie);
  Matieres.Courant().Acceder(Chimie);

  ReporterMetaMatiereSurAppreciationsAnnuelles(Physique, Sciences);
  EXPECT_EQ(Annuelles.Lire(DePhysique).NumeroMetaMatiere, Sciences);
  EXPECT_EQ(Annuelles.Lire(DeChimie).NumeroMetaMatiere, 0u);
  EXPECT_EQ(Matieres.Courant().NumeroArticleCourant(), Chimie);
  ReporterMetaMatiereSurAppreciationsAnnuelles(9999, 0);  // no such subject: nothing
  EXPECT_EQ(Annuelles.Lire(DePhysique).NumeroMetaMatiere, Sciences);
}

}  // namespace
}  // namespace test
}  // namespace qv
