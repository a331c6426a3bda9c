// The coefficients of the general average over a school base: the general coefficients' period
// rule, a student's set given, moved and taken back, a set's deletion and its order (all or
// nothing), the array form over students, and the ECTS credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/ServicesCoefficients.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_ECTSEleve.h"
#include "school/tables/assessment/TableDor_JeuCoefficient.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

// The deletions that reach the attachments' and the coefficients' services, in the order they
// come, each noted with whether the set still stood; one coefficient may be made to fail.
struct TJournalSuppressions {
  std::vector<std::string> Appels;
  Cardinal Jeu = 0, CoefficientEnEchec = 0;
  TXiJeuCoefficient* Jeux = nullptr;
  void Noter(const char* AGenre, Cardinal N) {
    Appels.push_back(std::string(AGenre) + std::to_string(N) + (Jeux->ArticleExiste(Jeu) ? "" : " sans jeu"));
  }
};

class TRelationsEssai : public TServiceRelationEleveJeuCoefficient {
 public:
  TRelationsEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TJournalSuppressions* AJournal)
      : TServiceRelationEleveJeuCoefficient(AListe, ABase), FJournal(AJournal) {}
  void Supprimer(Cardinal N) override {
    FJournal->Noter("R", N);
    TServiceRelationEleveJeuCoefficient::Supprimer(N);
  }
  TJournalSuppressions* FJournal;
};

class TCoefficientsEssai : public TServiceCoefficientGeneral {
 public:
  TCoefficientsEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TJournalSuppressions* AJournal)
      : TServiceCoefficientGeneral(AListe, ABase), FJournal(AJournal) {}
  void Supprimer(Cardinal N) override {
    FJournal->Noter("C", N);
    TServiceCoefficientGeneral::Supprimer(N);
    if (N == FJournal->CoefficientEnEchec) throw Exception(u"échec voulu");
  }
  TJournalSuppressions* FJournal;
};

class ServicesCoefficients : public ::testing::Test {
 protected:
  ServicesCoefficients() {
    Creer<TServiceJeuCoefficient>(Liste(), FBase.get());
    Creer<TRelationsEssai>(Liste(), FBase.get(), &FJournal);
    Creer<TCoefficientsEssai>(Liste(), FBase.get(), &FJournal);
    Creer<TServiceECTSEleve>(Liste(), FBase.get());
    FJournal.Jeux = &Table<TXiJeuCoefficient>();
    for (int I = 1; I <= 7; ++I)
      FPeriodes.push_back(Article<TXiPeriodeNotation>([&](TypePeriodeNotation& P) { P.Libelle = String(u"P") + char16_t(u'0' + I); }));
    FClasse = Article<TXiClasse>([](TypeClasse& C) { C.Nom = u"6A"; });
    FMatiere = Article<TXiMatiere>([](TypeMatiere& M) { M.Libelle = u"MATHS"; });
    FAutreMatiere = Article<TXiMatiere>([](TypeMatiere& M) { M.Libelle = u"FRANCAIS"; });
    FTroisiemeMatiere = Article<TXiMatiere>([](TypeMatiere& M) { M.Libelle = u"ANGLAIS"; });
    FMartin = Article<TXiEleve>([](TypeEleve& E) { E.Nom = u"MARTIN"; });
    FDurand = Article<TXiEleve>([](TypeEleve& E) { E.Nom = u"DURAND"; });
  }

  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  TRef<IServiceJeuCoefficient> Jeux() { return GetServiceJeuCoefficient(Liste()); }
  TRef<IServiceRelationEleveJeuCoefficient> Relations() { return GetServiceRelationEleveJeuCoefficient(Liste()); }
  TRef<IServiceCoefficientGeneral> Coefficients() { return GetServiceCoefficientGeneral(Liste()); }
  Cardinal Jeu(const String& ALibelle, Cardinal APeriode) {
    Cardinal N = 0;
    Jeux()->Creer(FClasse, ALibelle, APeriode, N);
    return N;
  }
  Cardinal Coefficient(Cardinal AMatiere, Cardinal AJeu, Cardinal APeriode, Word AValeur = 0x0100) {
    Cardinal N = 0;
    Coefficients()->Creer(AMatiere, 0, AJeu, FClasse, AValeur, APeriode, N);
    return N;
  }
  // The student's attachment for the period, 0 when none.
  Cardinal Attache(Cardinal AEleve, Cardinal APeriode) {
    for (const Cardinal R : Table<TXiRelationEleveJeuCoefficient>().GetListeRelationsDEleve(AEleve))
      if (Table<TXiRelationEleveJeuCoefficient>().Lire(R).NumeroPeriodeNotation == APeriode) return R;
    return 0;
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  TJournalSuppressions FJournal;
  std::vector<Cardinal> FPeriodes;
  Cardinal FIdent = 0, FClasse = 0, FMatiere = 0, FAutreMatiere = 0, FTroisiemeMatiere = 0, FMartin = 0, FDurand = 0;
};

// A creation stores the first period for any period up to the sixth (none included), a later one
// as given; a whole change keeps the period it is given and the stored ident. The table refuses a
// missing subject, a period of none after the rule, and a missing set.
TEST_F(ServicesCoefficients, PeriodeDesCoefficientsGeneraux) {
  ASSERT_EQ(FPeriodes[0], 1u);
  const struct {
    Cardinal Matiere, Periode, Stockee;
  } Cas[] = {{FMatiere, 3, 1}, {FAutreMatiere, 0, 1}, {FTroisiemeMatiere, 7, 7}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Periode);
    EXPECT_EQ(Table<TXiCoefficientGeneral>().Lire(Coefficient(C.Matiere, 0, C.Periode)).NumeroPeriodeNotation, C.Stockee);
  }
  const Cardinal N = Table<TXiCoefficientGeneral>().GetNumeroCoefficient(FMatiere, FClasse, 0, 0, 1);
  TypeCoefficientGeneral R = Table<TXiCoefficientGeneral>().Lire(N);
  const Cardinal Ident = R.Ident;
  R.Ident += 50;
  R.NumeroPeriodeNotation = 3;
  R.Coefficient = 0x0200;
  Coefficients()->Modifier(N, R);
  EXPECT_EQ(Table<TXiCoefficientGeneral>().Lire(N).NumeroPeriodeNotation, 3u);
  EXPECT_EQ(Table<TXiCoefficientGeneral>().Lire(N).Ident, Ident);
  Coefficients()->ModifierValeurCoefficient(N, 0x0180);
  EXPECT_EQ(Table<TXiCoefficientGeneral>().Lire(N).Coefficient, 0x0180);
  EXPECT_EQ(Table<TXiCoefficientGeneral>().Lire(N).NumeroPeriodeNotation, 3u);

  const Integer Avant = Table<TXiCoefficientGeneral>().NombreArticles();
  Cardinal Refuse = 0;
  EXPECT_THROW(Coefficients()->Creer(9999, 0, 0, FClasse, 0x0100, 7, Refuse), EExceptionReferencementInvalide);
  EXPECT_THROW(Coefficients()->Creer(FMatiere, 0, 9999, FClasse, 0x0100, 7, Refuse), EExceptionReferencementInvalide);
  EXPECT_THROW(Coefficients()->Creer(FMatiere, 0, 0, FClasse, 0x0100, 9999, Refuse), EExceptionReferencementInvalide);
  EXPECT_THROW(Coefficients()->ModifierValeurCoefficient(0, 0x0100), EExceptionArticleInexistant);
  EXPECT_THROW(Coefficients()->Modifier(0, R), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiCoefficientGeneral>().NombreArticles(), Avant);
}

// The set's class and period are required; its label changes alone.
TEST_F(ServicesCoefficients, CreationDUnJeu) {
  Cardinal N = 0;
  EXPECT_THROW(Jeux()->Creer(0, u"J", FPeriodes[0], N), EExceptionArticleInexistant);
  EXPECT_THROW(Jeux()->Creer(FClasse, u"J", 0, N), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiJeuCoefficient>().NombreArticles(), 0);
  const Cardinal J = Jeu(u"Scientifique", FPeriodes[1]);
  Jeux()->ModifierLibelle(J, u"Littéraire");
  const TypeJeuCoefficient R = Table<TXiJeuCoefficient>().Lire(J);
  EXPECT_EQ(R.Libelle, u"Littéraire");
  EXPECT_EQ(R.NumeroClasse, FClasse);
  EXPECT_EQ(R.NumeroPeriodeNotation, FPeriodes[1]);
}

// Set S gives a new attachment, set T moves that same article, 0 takes it back, 0 once more has
// nothing to take back and fails at the creation's check of the set.
TEST_F(ServicesCoefficients, JeuDUnEleveDonneDeplaceRetire) {
  const Cardinal P = FPeriodes[0];
  const Cardinal S = Jeu(u"S", P), T = Jeu(u"T", P);
  Relations()->ModifierJeuCoefficientEleve(FMartin, S, P);
  const Cardinal N = Attache(FMartin, P);
  ASSERT_NE(N, 0u);
  const TypeRelationEleveJeuCoefficient Avant = Table<TXiRelationEleveJeuCoefficient>().Lire(N);
  EXPECT_EQ(Avant.NumeroJeuCoefficient, S);
  Relations()->ModifierJeuCoefficientEleve(FMartin, T, P);
  EXPECT_EQ(Attache(FMartin, P), N);
  EXPECT_EQ(Table<TXiRelationEleveJeuCoefficient>().Lire(N).Ident, Avant.Ident);
  EXPECT_EQ(Table<TXiRelationEleveJeuCoefficient>().Lire(N).NumeroJeuCoefficient, T);
  Relations()->ModifierJeuCoefficientEleve(FMartin, 0, P);
  EXPECT_EQ(Table<TXiRelationEleveJeuCoefficient>().NombreArticles(), 0);
  EXPECT_THROW(Relations()->ModifierJeuCoefficientEleve(FMartin, 0, P), EExceptionArticleInexistant);
  // An unknown student or period finds nothing and fails at the creation.
  EXPECT_THROW(Relations()->ModifierJeuCoefficientEleve(9999, S, P), EExceptionArticleInexistant);
  EXPECT_THROW(Relations()->ModifierJeuCoefficientEleve(FMartin, S, 9999), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiRelationEleveJeuCoefficient>().NombreArticles(), 0);
}

// Over [attached, unattached] with set 0, going on after an error: the first is detached, the
// second is the one failure (a student of the students' table), one success counted.
TEST_F(ServicesCoefficients, TableauDElevesSansJeuContinueSiErreur) {
  const Cardinal P = FPeriodes[0];
  Relations()->ModifierJeuCoefficientEleve(FMartin, Jeu(u"S", P), P);
  TRef<IResultat> R;
  try {
    R = Relations()->ModifierJeuCoefficientTableauEleves({FMartin, FDurand}, 0, P, OOT_ContinuerSiErreur);
  } catch (EResultat& E) {
    R = E.GetResultat();
  }
  ASSERT_TRUE(R);
  const TRef<IResultatOperationTableau> Partiel = Supports<IResultatOperationTableau>(R.get());
  ASSERT_TRUE(Partiel);
  TCardinalDynArray Echecs;
  Partiel->GetNumerosEnErreur(Echecs);
  EXPECT_EQ(Echecs, TCardinalDynArray{FDurand});
  EXPECT_EQ(Partiel->NbSucces(), 1);
  EXPECT_EQ(Attache(FMartin, P), 0u);
  EXPECT_EQ(Table<TXiRelationEleveJeuCoefficient>().NombreArticles(), 0);
}

// A set followed by two students and holding three coefficients: the two attachments go (by
// student), then the three coefficients (by subject), then the set. A failure at the last
// coefficient leaves the set, its attachments and its coefficients all there; another set's stay.
TEST_F(ServicesCoefficients, SuppressionDUnJeuDansLOrdreToutOuRien) {
  const Cardinal P = FPeriodes[0];
  const Cardinal J = Jeu(u"S", P), Autre = Jeu(u"T", P);
  FJournal.Jeu = J;
  Cardinal RM = 0, RD = 0;
  Relations()->Creer(FDurand, J, P, RD);
  Relations()->Creer(FMartin, J, P, RM);
  const Cardinal C3 = Coefficient(FTroisiemeMatiere, J, P), C1 = Coefficient(FMatiere, J, P),
                 C2 = Coefficient(FAutreMatiere, J, P);
  const Cardinal Garde = Coefficient(FMatiere, Autre, P);
  const std::vector<std::string> Ordre = {"R" + std::to_string(RM), "R" + std::to_string(RD), "C" + std::to_string(C1),
                                          "C" + std::to_string(C2), "C" + std::to_string(C3)};
  ASSERT_LT(FMartin, FDurand);
  ASSERT_LT(FMatiere, FAutreMatiere);
  ASSERT_LT(FAutreMatiere, FTroisiemeMatiere);

  FJournal.CoefficientEnEchec = C3;
  EXPECT_ANY_THROW(Jeux()->Supprimer(J));
  EXPECT_EQ(FJournal.Appels, Ordre);
  EXPECT_TRUE(Table<TXiJeuCoefficient>().ArticleExiste(J));
  for (const Cardinal R : {RM, RD}) EXPECT_TRUE(Table<TXiRelationEleveJeuCoefficient>().ArticleExiste(R));
  for (const Cardinal C : {C1, C2, C3}) EXPECT_TRUE(Table<TXiCoefficientGeneral>().ArticleExiste(C));

  FJournal = {{}, J, 0, &Table<TXiJeuCoefficient>()};
  Jeux()->Supprimer(J);
  EXPECT_EQ(FJournal.Appels, Ordre);
  EXPECT_FALSE(Table<TXiJeuCoefficient>().ArticleExiste(J));
  EXPECT_EQ(Table<TXiRelationEleveJeuCoefficient>().NombreArticles(), 0);
  EXPECT_EQ(Table<TXiCoefficientGeneral>().NombreArticles(), 1);
  EXPECT_TRUE(Table<TXiCoefficientGeneral>().ArticleExiste(Garde));
  EXPECT_THROW(Jeux()->Supprimer(0), EExceptionArticleInexistant);
}

// A credit's student and period setting are required by the table; a change takes the credits
// alone; the array deletion goes on past a missing one.
TEST_F(ServicesCoefficients, CreditsECTS) {
  const Cardinal Service = Article<TXiService>([&](TypeService& S) { S.NumeroClasse = FClasse; });
  const Cardinal Reglage = Article<TXiRelationPeriodeNotationService>([&](TypeRelationPeriodeNotationService& R) {
    R.NumeroPeriodeNotation = FPeriodes[0];
    R.NumeroService = Service;
  });
  const TRef<IServiceECTSEleve> Credits = GetServiceECTSEleve(Liste());
  Cardinal N = 0;
  EXPECT_THROW(Credits->Creer(9999, Reglage, 3000, N), EExceptionReferencementInvalide);
  EXPECT_THROW(Credits->Creer(FMartin, 0, 3000, N), EExceptionReferencementInvalide);
  EXPECT_EQ(Table<TXiECTSEleve>().NombreArticles(), 0);
  Credits->Creer(FMartin, Reglage, 3000, N);
  const TypeECTSEleve Avant = Table<TXiECTSEleve>().Lire(N);
  Credits->Modifier(N, 4500);
  const TypeECTSEleve Apres = Table<TXiECTSEleve>().Lire(N);
  EXPECT_EQ(Apres.NbECTS, 4500);
  EXPECT_EQ(Apres.Ident, Avant.Ident);
  EXPECT_EQ(Apres.NumeroEleve, FMartin);
  EXPECT_EQ(Apres.NumeroRelationPeriodeNotationService, Reglage);
  EXPECT_THROW(Credits->Modifier(9999, 1), EExceptionArticleInexistant);
  const TRef<IResultat> R = Credits->SupprimerTableau({N, 9999}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(R);
  EXPECT_EQ(Supports<IResultatOperationTableau>(R.get())->NbSucces(), 1);
  EXPECT_EQ(Table<TXiECTSEleve>().NombreArticles(), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
