// The tests, the marks and the tests' links over a school base: a test's average and spreads and
// the teacher's statistic that follows them, the scale and the dates, the links' periods, the
// class marks a class service's link takes with it, and the refusals that leave nothing made.
#include <gtest/gtest.h>

#include <functional>

#include "core/base/DateHeure.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/ServicesDevoirs.h"
#include "school/services/assessment/ServiceRelationProfMetaMatiere.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "core/base/Chaines.h"

namespace qv {
namespace test {
namespace {

// The teachers' statistics, as their service (with the staff's) makes and writes them: over the
// table, each call counted.
class TStatistiquesEssaiNonConstruit : public TServicesBaseTransactionnel, public virtual IServiceRelationProfMetaMatiere {
  QV_OPERATIONS_NON_CONSTRUITES(IServiceRelationProfMetaMatiere, TServicesBaseTransactionnel)
};
class TStatistiquesEssai : public TStatistiquesEssaiNonConstruit {
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceRelationProfMetaMatiere)
 public:
  TStatistiquesEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TStatistiquesEssaiNonConstruit(AListe, ABase) {
    Recenser<IServiceRelationProfMetaMatiere>(cMasqueServiceServeurSeul);
  }
  void Creer(Cardinal AProfesseur, Cardinal AMetaMatiere, Cardinal ANiveau, Cardinal& ANumeroCree) override {
    ++FAppels;
    ANumeroCree = CreerArticleVide(TableDeBase<TXiRelationProfMetaMatiere>(BaseXi()), [&](TypeRelationProfMetaMatiere& R) {
      R.NumeroProfesseur = AProfesseur;
      R.NumeroMetaMatiere = AMetaMatiere;
      R.NumeroNiveau = ANiveau;
    });
  }
  void Modifier(Cardinal ANumero, const TypeRelationProfMetaMatiere& R) override {
    ++FAppels;
    ModifierSurModeleGardantIdent(TableDeBase<TXiRelationProfMetaMatiere>(BaseXi()), ANumero, R);
  }
  Integer FAppels = 0;
};

constexpr TDateTime cJour = 45600;
constexpr Word c1 = 256, c2 = 512;
constexpr TypeNote Note(Word AEntier) { return ComposerNote(AEntier, 0); }

class ServicesDevoirs : public ::testing::Test {
 protected:
  ServicesDevoirs() {
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, cJour + 300, cJour - 60);
    FStatistiques = Creer<TStatistiquesEssai>(Liste(), FBase.get());
    Creer<TServiceDevoir>(Liste(), FBase.get());
    Creer<TServiceNoteDEleve>(Liste(), FBase.get());
    Creer<TServiceRelationDevoirService>(Liste(), FBase.get());
    FNiveau = Article<TXiNiveau>([](TypeNiveau& N) { N.Libelle = u"6e"; });
    FClasse = Article<TXiClasse>([&](TypeClasse& C) { C.Nom = u"6A"; C.NumeroNiveau = FNiveau; });
    FAutreClasse = Article<TXiClasse>([&](TypeClasse& C) { C.Nom = u"6B"; C.NumeroNiveau = FNiveau; });
    FMetaMatiere = Article<TXiMetaMatiere>([](TypeMetaMatiere& M) { M.Libelle = u"LETTRES"; });
    const Cardinal Matiere = Article<TXiMatiere>([&](TypeMatiere& M) {
      M.Libelle = M.Code = u"FRANCAIS";
      M.NumeroMetaMatiere = FMetaMatiere;
    });
    FProfesseur = Article<TXiProfesseur>([](TypeProfesseur& P) { P.Nom = u"Curie"; });
    FService = Article<TXiService>([&](TypeService& S) {
      S.NumeroMatiere = Matiere;
      S.NumeroClasse = FClasse;
      S.NumeroProfesseur = FProfesseur;
    });
    FServiceGroupe = Article<TXiService>([&](TypeService& S) {
      S.NumeroMatiere = Matiere;
      S.NumeroProfesseur = FProfesseur;
      S.VolumeHoraire = 1;  // another service of the same subject and teacher
    });
    FP1 = Article<TXiPeriodeNotation>([](TypePeriodeNotation& P) { P.Libelle = u"P1"; });
    FP2 = Article<TXiPeriodeNotation>([](TypePeriodeNotation& P) { P.Libelle = u"P2"; });
  }

  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  // An article of T made from its empty record, with an ident of its own.
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  TRef<IServiceDevoir> Devoirs() { return GetServiceDevoir(Liste()); }
  TRef<IServiceNoteDEleve> Notes() { return GetServiceNoteDEleve(Liste()); }
  TRef<IServiceRelationDevoirService> Liens() { return GetServiceRelationDevoirService(Liste()); }

  // A test of the class service (coefficient ACoefficient) linked to it in P1 alone.
  Cardinal Devoir(Word ACoefficient = c2, Cardinal AService = 0) {
    Cardinal N = 0;
    const Cardinal S = AService ? AService : FService;
    Devoirs()->Creer(S, cJour, ACoefficient, false, false, false, u"", Note(20), false, cJour, 1, {S}, {FP1}, {0}, N);
    return N;
  }
  // A student in the class from the start of the year.
  Cardinal Eleve(Cardinal AClasse = 0) {
    const Cardinal E = Article<TXiEleve>([&](TypeEleve& R) { R.Nom = u"Eleve" + IntToStr(Integer(FIdent)); });
    CreerRelationSansControle(*FBase, TypeGenreRessource::Classe, AClasse ? AClasse : FClasse, E, cJour - 60, cJour + 300,
                              FIdentLiens);
    return E;
  }
  Cardinal Noter(Cardinal ADevoir, TypeNote ANote, Cardinal AEleve = 0) {
    Cardinal N = 0;
    Notes()->Creer(ANote, AEleve ? AEleve : Eleve(), ADevoir, true, N);
    return N;
  }
  TypeDevoir Lire(Cardinal ADevoir) { return Table<TXiDevoir>().Lire(ADevoir); }
  // The teacher's statistic (none: all zero).
  TypeRelationProfMetaMatiere Statistique() {
    TypeRelationProfMetaMatiere R{};
    const Cardinal N = Table<TXiRelationProfMetaMatiere>().GetNumeroRelation(FMetaMatiere, FNiveau, FProfesseur);
    if (N) R = Table<TXiRelationProfMetaMatiere>().Lire(N);
    return R;
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  TRef<TStatistiquesEssai> FStatistiques;
  Cardinal FIdent = 100, FIdentLiens = 5000;
  Cardinal FNiveau = 0, FClasse = 0, FAutreClasse = 0, FMetaMatiere = 0, FProfesseur = 0, FService = 0, FServiceGroupe = 0;
  Cardinal FP1 = 0, FP2 = 0;
};

// A new test has no average (-2) and touches no statistic; marks 8, 12 and 16 give 12.00 and two
// spreads of 4.00, which the statistic takes at the coefficient 2.00; a change of coefficient
// moves its share; removing the marks one by one with refreshes leaves the statistic at zero.
TEST_F(ServicesDevoirs, MoyenneEcartsEtStatistiqueDuProfesseur) {
  const Cardinal D = Devoir();
  EXPECT_EQ(Lire(D).Moyenne, cNoteNonRenseignee);
  EXPECT_EQ(Table<TXiRelationProfMetaMatiere>().NombreArticles(), 0);
  EXPECT_EQ(FStatistiques->FAppels, 0);

  const Cardinal N8 = Noter(D, Note(8)), N12 = Noter(D, Note(12)), N16 = Noter(D, Note(16));
  EXPECT_EQ(Lire(D).Moyenne, Note(12));
  EXPECT_EQ(Lire(D).EcartSup, Note(4));
  EXPECT_EQ(Lire(D).EcartInf, Note(4));
  TypeRelationProfMetaMatiere S = Statistique();
  EXPECT_EQ(S.Moyennes, ComposerNoteLongue(24, 0));
  EXPECT_EQ(S.EcartsSup, ComposerNoteLongue(8, 0));
  EXPECT_EQ(S.EcartsInf, ComposerNoteLongue(8, 0));
  EXPECT_EQ(S.Coefficients, c2);

  Devoirs()->ModifierCoefficient(D, c1);
  S = Statistique();
  EXPECT_EQ(S.Moyennes, ComposerNoteLongue(12, 0));
  EXPECT_EQ(S.EcartsSup, ComposerNoteLongue(4, 0));
  EXPECT_EQ(S.Coefficients, c1);
  EXPECT_EQ(Lire(D).Coefficient, c1);

  Notes()->Supprimer(N16, true);
  Notes()->Supprimer(N12, true);
  EXPECT_EQ(Lire(D).Moyenne, Note(8));
  EXPECT_EQ(Statistique().Moyennes, ComposerNoteLongue(8, 0));
  Notes()->Supprimer(N8, true);
  EXPECT_EQ(Lire(D).Moyenne, cNoteNonRenseignee);
  S = Statistique();
  EXPECT_EQ(S.Moyennes + S.EcartsSup + S.EcartsInf + S.Coefficients, 0u);
}

// Two tests in one statistic: each enters with its share and leaves only its share.
TEST_F(ServicesDevoirs, DeuxDevoirsPartagentLaStatistique) {
  const Cardinal A = Devoir(c1), B = Devoir(c2);
  const Cardinal NA = Noter(A, Note(10));
  Noter(B, Note(14));
  EXPECT_EQ(Statistique().Moyennes, ComposerNoteLongue(10 + 28, 0));
  EXPECT_EQ(Statistique().Coefficients, Cardinal(c1 + c2));
  Notes()->Supprimer(NA, true);
  EXPECT_EQ(Statistique().Moyennes, ComposerNoteLongue(28, 0));
  EXPECT_EQ(Statistique().Coefficients, c2);
}

// A test with no service keeps its computed average and no statistic is read, made or written;
// changing its coefficient leaves the statistics alone too.
TEST_F(ServicesDevoirs, UnDevoirSansServiceGardeSaMoyenneSansStatistique) {
  Cardinal D = 0;
  Devoirs()->CreerSimple(FService, cJour, c2, false, false, false, u"", Note(20), false, cJour, D);
  Noter(D, Note(9));
  Noter(D, Note(11));
  EXPECT_EQ(Lire(D).Moyenne, Note(10));
  Devoirs()->ModifierCoefficient(D, c1);
  EXPECT_EQ(Lire(D).Coefficient, c1);
  EXPECT_EQ(FStatistiques->FAppels, 0);
  EXPECT_EQ(Table<TXiRelationProfMetaMatiere>().NombreArticles(), 0);
}

// A first service whose subject has no meta-subject has no statistic to make: the marks go in,
// the statistics stay as they are.
TEST_F(ServicesDevoirs, UnServiceSansMetaMatiereNAPasDeStatistique) {
  const Cardinal Matiere = Article<TXiMatiere>([](TypeMatiere& M) { M.Libelle = M.Code = u"ATELIER"; });
  const Cardinal Service = Article<TXiService>([&](TypeService& S) {
    S.NumeroMatiere = Matiere;
    S.NumeroClasse = FClasse;
    S.NumeroProfesseur = FProfesseur;
  });
  const Cardinal D = Devoir(c1, Service);
  Noter(D, Note(15));
  EXPECT_EQ(Lire(D).Moyenne, Note(15));
  EXPECT_EQ(FStatistiques->FAppels, 0);
}

// A locked test, or an unchanged coefficient, keeps the coefficient and the statistic.
TEST_F(ServicesDevoirs, CoefficientVerrouilleOuInchangeRienNeBouge) {
  const Cardinal D = Devoir();
  Noter(D, Note(12));
  const Integer Appels = FStatistiques->FAppels;
  Devoirs()->ModifierCoefficient(D, c2);
  Devoirs()->ModifierVerrouillage(D, true);
  Devoirs()->ModifierCoefficient(D, c1);
  EXPECT_EQ(Lire(D).Coefficient, c2);
  EXPECT_EQ(FStatistiques->FAppels, Appels);
}

// The scale 10 lowers the 12 only (the 8 and the absence stay); the average is not recomputed.
TEST_F(ServicesDevoirs, LeBaremeAbaisseLesNotesAuDessus) {
  const Cardinal D = Devoir();
  const Cardinal N8 = Noter(D, Note(8)), N12 = Noter(D, Note(12)), Abs = Noter(D, cNoteAbsent);
  const TypeNote Moyenne = Lire(D).Moyenne;
  Devoirs()->ModifierBareme(D, Note(10));
  EXPECT_EQ(Table<TXiNoteDEleve>().Lire(N8).Note, Note(8));
  EXPECT_EQ(Table<TXiNoteDEleve>().Lire(N12).Note, Note(10));
  EXPECT_EQ(Table<TXiNoteDEleve>().Lire(Abs).Note, cNoteAbsent);
  EXPECT_EQ(Lire(D).Bareme, Note(10));
  EXPECT_EQ(Lire(D).Moyenne, Moyenne);
}

// The publication date follows the test's date forward only; Modifier keeps the ident and the
// creation date.
TEST_F(ServicesDevoirs, DatesEtModification) {
  const Cardinal D = Devoir();
  Devoirs()->ModifierDate(D, cJour + 5);
  EXPECT_EQ(Lire(D).DatePublication, cJour + 5);
  Devoirs()->ModifierDate(D, cJour + 2);
  EXPECT_EQ(Lire(D).DateDevoir, cJour + 2);
  EXPECT_EQ(Lire(D).DatePublication, cJour + 5);
  TypeDevoir R = Lire(D);
  const TypeDevoir Avant = R;
  R.Ident += 1000;
  R.DateCreation = 1;
  R.Commentaire = u"Bilan";
  Devoirs()->Modifier(D, R);
  EXPECT_EQ(Lire(D).Ident, Avant.Ident);
  EXPECT_EQ(Lire(D).DateCreation, Avant.DateCreation);
  EXPECT_EQ(Lire(D).Commentaire, u"Bilan");
}

// Two tests of a service made in the same millisecond get distinct creation dates.
TEST_F(ServicesDevoirs, MemeMillisecondeDatesDeCreationDistinctes) {
  const THorloge Avant = DefinirHorloge([] { return TDateTime(cJour + 0.5); });
  Cardinal A = 0, B = 0;
  Devoirs()->CreerSimple(FService, cJour, c1, false, false, false, u"", Note(20), false, cJour, A);
  Devoirs()->CreerSimple(FService, cJour, c1, false, false, false, u"", Note(20), false, cJour, B);
  DefinirHorloge(Avant);
  EXPECT_EQ(Lire(A).DateCreation, cJour + 0.5);
  EXPECT_NE(Lire(B).DateCreation, Lire(A).DateCreation);
}

// Creer refuses a count of services beyond any of its arrays, and a link the table refuses (a
// missing period) takes the test back with it: nothing made either way.
TEST_F(ServicesDevoirs, CreationRefuseeRienNeReste) {
  Cardinal D = 0;
  const struct {
    Integer Nombre;
    TCardinalDynArray Services, P1, P2;
  } Cas[] = {
      {3, {FService, FServiceGroupe}, {FP1, FP1}, {0, 0}},
      {2, {FService, FServiceGroupe}, {FP1}, {0, 0}},
      {-1, {}, {}, {}},
      {2, {FService, FServiceGroupe}, {FP1, 99999}, {0, 0}},
  };
  for (const auto& C : Cas) {
    EXPECT_ANY_THROW(Devoirs()->Creer(FService, cJour, c1, false, false, false, u"", Note(20), false, cJour, C.Nombre,
                                      C.Services, C.P1, C.P2, D));
    EXPECT_EQ(Table<TXiDevoir>().NombreArticles(), 0);
    EXPECT_EQ(Table<TXiRelationDevoirService>().NombreArticles(), 0);
  }
  try {
    Devoirs()->Creer(FService, cJour, c1, false, false, false, u"", Note(20), false, cJour, 3, {FService}, {FP1}, {0}, D);
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Modification impossible");
  }
  // Fewer services than the arrays hold: the first ones only.
  Devoirs()->Creer(FService, cJour, c1, false, false, false, u"", Note(20), false, cJour, 1, {FService, FServiceGroupe},
                   {FP1, FP1}, {0, 0}, D);
  EXPECT_EQ(Table<TXiRelationDevoirService>().GetListeServicesDeDevoir(D), TCardinalDynArray{FService});
}

// The link's two periods: a secondary equal to the principal changes nothing, a principal equal to
// the secondary clears it; the array form takes each service's periods, skips a service without
// link and counts no success.
TEST_F(ServicesDevoirs, PeriodesDesLiens) {
  const Cardinal D = Devoir();
  const Cardinal L = Table<TXiRelationDevoirService>().GetNumeroRelation(D, FService);
  Liens()->ModifierPeriodeSecondaire(L, FP1);
  EXPECT_EQ(Table<TXiRelationDevoirService>().Lire(L).NumeroPeriodeNotationSecondaire, 0u);
  Liens()->ModifierPeriodeSecondaire(L, FP2);
  EXPECT_EQ(Table<TXiRelationDevoirService>().Lire(L).NumeroPeriodeNotationSecondaire, FP2);
  Liens()->ModifierPeriodePrincipale(L, FP2);
  EXPECT_EQ(Table<TXiRelationDevoirService>().Lire(L).NumeroPeriodeNotationPrincipale, FP2);
  EXPECT_EQ(Table<TXiRelationDevoirService>().Lire(L).NumeroPeriodeNotationSecondaire, 0u);
  EXPECT_THROW(Liens()->ModifierPeriodePrincipale(L, 0), EExceptionArticleInexistant);

  const TRef<IResultat> R = Liens()->ModifierPeriodesDuDevoirNumeroPourTableau({FServiceGroupe, FService}, D, {FP1, FP1},
                                                                               {0, FP2}, OOT_ContinuerSiErreurRetourSucces);
  const TRef<IResultatOperationTableau> Partiel = Supports<IResultatOperationTableau>(R.get());
  ASSERT_TRUE(Partiel);
  EXPECT_EQ(Partiel->NbSucces(), 0);
  EXPECT_FALSE(R->EstErreur());
  EXPECT_EQ(Table<TXiRelationDevoirService>().Lire(L).NumeroPeriodeNotationPrincipale, FP1);
  EXPECT_EQ(Table<TXiRelationDevoirService>().Lire(L).NumeroPeriodeNotationSecondaire, FP2);
  EXPECT_THROW(Liens()->ModifierPeriodesDuDevoirNumeroPourTableau({FService}, D, {}, {}, OOT_ContinuerSiErreur), Exception);
}

// Deleting a class service's link takes the marks of the students in that class at the test's
// date (a student of another class keeps his) and refreshes the test; a group service's link
// keeps every mark. Deleting the test takes its links and marks.
TEST_F(ServicesDevoirs, SuppressionDuLienDeClasseEtDuDevoir) {
  Cardinal D = 0;
  Devoirs()->Creer(FService, cJour, c1, false, false, false, u"", Note(20), false, cJour, 2, {FService, FServiceGroupe},
                   {FP1, FP1}, {0, 0}, D);
  const Cardinal Dedans = Noter(D, Note(10), Eleve(FClasse));
  const Cardinal Ailleurs = Noter(D, Note(14), Eleve(FAutreClasse));
  EXPECT_EQ(Lire(D).Moyenne, Note(12));
  Liens()->Supprimer(Table<TXiRelationDevoirService>().GetNumeroRelation(D, FServiceGroupe));
  EXPECT_EQ(Table<TXiNoteDEleve>().NombreArticles(), 2);
  Liens()->Supprimer(Table<TXiRelationDevoirService>().GetNumeroRelation(D, FService));
  EXPECT_FALSE(Table<TXiNoteDEleve>().ArticleExiste(Dedans));
  EXPECT_TRUE(Table<TXiNoteDEleve>().ArticleExiste(Ailleurs));
  EXPECT_EQ(Lire(D).Moyenne, Note(14));

  const Cardinal E = Devoir();
  Noter(E, Note(12));
  Devoirs()->Supprimer(E);
  EXPECT_FALSE(Table<TXiDevoir>().ArticleExiste(E));
  EXPECT_TRUE(Table<TXiRelationDevoirService>().GetListeRelationsDeDevoir(E).empty());
  EXPECT_TRUE(Table<TXiNoteDEleve>().GetListeNotesDeDevoir(E).empty());
  EXPECT_THROW(Devoirs()->Supprimer(0), EExceptionArticleInexistant);
}

// A mark names an existing student and test (0 refused); the table refuses a second mark of the
// pair; a mark's change refreshes its test when asked.
TEST_F(ServicesDevoirs, NotesRefuseesEtModifiees) {
  const Cardinal D = Devoir(), E = Eleve();
  Cardinal N = 0;
  EXPECT_THROW(Notes()->Creer(Note(10), 0, D, true, N), EExceptionArticleInexistant);
  EXPECT_THROW(Notes()->Creer(Note(10), E, 0, true, N), EExceptionArticleInexistant);
  Notes()->Creer(Note(10), E, D, true, N);
  EXPECT_ANY_THROW(Notes()->Creer(Note(11), E, D, true, N));
  EXPECT_EQ(Table<TXiNoteDEleve>().NombreArticles(), 1);
  Notes()->ModifierValeur(N, Note(16), false);
  EXPECT_EQ(Lire(D).Moyenne, Note(10));
  Notes()->ModifierValeur(N, Note(16), true);
  EXPECT_EQ(Lire(D).Moyenne, Note(16));
}

}  // namespace
}  // namespace test
}  // namespace qv
