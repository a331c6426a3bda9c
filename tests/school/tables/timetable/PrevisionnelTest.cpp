// Next year's forecast in a school base: classes, alignments, services and their fathers,
// courses and compositions, teacher needs and their splits, subject-MEF relations, structures,
// the links between services and the forecast queries. Chains read in a cycle end, journalled.
#include <vector>

#include "school/tables/core/BaseXiVlt.h"

#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/timetable/Requetes_RelationMatiereMEF.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/people/TableDor_RelationProfesseurPrevisionnel.h"
#include "school/tables/timetable/TableDor_RelationRelationsMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.h"
#include "school/tables/timetable/TableDor_RelationStructureServiceClassePrev.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "school/tables/timetable/TableDor_StructureClassePrev.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"
#include "tables/XiCS.h"
#include "tests/support/core/config/JournauxEssai.h"

#include <cmath>

#include <gtest/gtest.h>

namespace qv {
namespace {

// Durations are stored in days, so one hour is 1/24. Values are floating, and some tests below
// rely on equality being exact.
TypeDuree DureeH(Double A) { return TypeDuree::Creer(A / 24.0); }

// Each test starts from a small forecast: a built-in subject, a main weighting of 1/1, one level,
// one class and two subjects. The helpers add rows through Creer and Modifier, with the tables'
// controls. Where a test needs what those controls are not meant to let in, such as a cycle or a
// father that does not exist, it writes with the unchecked methods, then runs the walks and
// queries over the result.
class Previsionnel : public testing::Test {
 protected:
  Previsionnel() {
    FMatiereVide = Matiere(u"");
    // The number is set before the forbidden values are declared; a line or a subject-MEF relation
    // on this subject is expected to be refused afterwards.
    Matieres().SetNumeroMatiereVide(FMatiereVide);
    FBase->DeclarerValeursInterditesDesTables();
    TypePonderation P{};
    P.Numerateur = P.Denominateur = 1;
    // InitialiserContenu gives this weighting to new services and relations, so it is declared
    // before any of them is built.
    Ponderations().SetNumeroPonderationPrincipale(Ponderations().Creer(P));
    FNiveau = Niveau(u"6e");
    FClasse = ClassePrev(u"6A", FNiveau);
    FMaths = Matiere(u"Maths");
    FFrancais = Matiere(u"Français");
  }

  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  TXiMatiere& Matieres() { return Table<TXiMatiere>(); }
  TXiPonderation& Ponderations() { return Table<TXiPonderation>(); }
  TXiServicePrevisionnel& Services() { return Table<TXiServicePrevisionnel>(); }
  TRequetesPrevisionnels& Requetes() { return *FBase->Requetes<TRequetesPrevisionnels>(); }

  Cardinal Matiere(const char16_t* ALibelle, Cardinal ADiscipline = 0) {
    TypeMatiere L{};
    Matieres().InitialiserContenu(L);
    L.Libelle = ALibelle;
    L.NumeroDiscipline = ADiscipline;
    return Matieres().Creer(L);
  }
  Cardinal Niveau(const char16_t* ALibelle) {
    TypeNiveau L{};
    L.Libelle = ALibelle;
    return Table<TXiNiveau>().Creer(L);
  }
  Cardinal ClassePrev(const char16_t* ANom, Cardinal ANiveau) {
    TypeClassePrev L{};
    L.Nom = ANom;
    L.NumeroNiveau = ANiveau;
    return Table<TXiClassePrev>().Creer(L);
  }
  Cardinal Alignement(Cardinal AMatiere, Cardinal ACouleur = TXiAlignementPrevisionnel::CouleurIndefinie()) {
    TypeAlignementPrevisionnel L{};
    L.NumeroMatiere = AMatiere;
    L.Couleur = ACouleur;
    return Table<TXiAlignementPrevisionnel>().Creer(L);
  }
  Cardinal Ligne(Cardinal AAlignement, Cardinal AMatiere) {
    TypeAlignementMatierePrevisionnel L{};
    L.NumeroAlignementPrev = AAlignement;
    L.NumeroMatiere = AMatiere;
    return Table<TXiAlignementMatierePrevisionnel>().Creer(L);
  }
  // Only builds the content, so a test can put a wrong value in it and expect Creer to refuse it.
  TypeServicePrevisionnel NouveauService(Cardinal AMatiere, Cardinal AClasse, Double AHeures = 1) {
    TypeServicePrevisionnel L{};
    Services().InitialiserContenu(L);
    L.NumeroMatiere = AMatiere;
    L.NumeroClassePrev = AClasse;
    L.DureeClasse = DureeH(AHeures);
    return L;
  }
  Cardinal Service(Cardinal AMatiere, Cardinal AClasse, Cardinal ALigne = 0, Double AHeures = 1) {
    TypeServicePrevisionnel L = NouveauService(AMatiere, AClasse, AHeures);
    L.NumeroAlignementMatiere = ALigne;
    const Cardinal N = Services().Creer(L);
    // A root is a service that is its own father. Its number is known only after Creer, hence the
    // second write.
    L.NumeroServicePere = N;  // a root
    Services().Modifier(N, L);
    return N;
  }
  // Goes through the checked Modifier; fathers that do not exist, and cycles, are written with
  // ModifierArticleSansControle instead.
  void SetPere(Cardinal AService, Cardinal APere) {
    TypeServicePrevisionnel L = Services().Lire(AService);
    L.NumeroServicePere = APere;
    Services().Modifier(AService, L);
  }
  Cardinal MEF(const char16_t* ACode, Cardinal ANiveau, Cardinal AEffectif = 0) {
    TypeMEF L{};
    L.Code = ACode;
    L.NumeroNiveau = ANiveau;
    L.EffectifMEF = AEffectif;
    return Table<TXiMEF>().Creer(L);
  }
  TypeRelationMatiereMEF NouvelleRelation(Cardinal AMatiere, Cardinal AMEF) {
    TypeRelationMatiereMEF L{};
    Table<TXiRelationMatiereMEF>().InitialiserContenu(L);
    L.NumeroMatiere = AMatiere;
    L.NumeroMEF = AMEF;
    return L;
  }
  // Same two steps as for a service: a root relation is its own mother. The parameter is a copy,
  // so the caller's content keeps its NumeroRelationMere and can serve for the next relation.
  Cardinal Racine(TypeRelationMatiereMEF L) {
    const Cardinal N = Table<TXiRelationMatiereMEF>().Creer(L);
    L.NumeroRelationMere = N;
    Table<TXiRelationMatiereMEF>().Modifier(N, L);
    return N;
  }
  Cardinal LienServiceRelation(Cardinal AService, Cardinal ARelation) {
    TypeRelationServicePrevisionnelMatiereMEF L{};
    L.NumeroServicePrev = AService;
    L.NumeroRelationMatiereMEF = ARelation;
    return Table<TXiRelationServicePrevisionnelMatiereMEF>().Creer(L);
  }
  // AEffectif is the class's own headcount in this MEF, distinct from the EffectifMEF held by the
  // MEF itself.
  Cardinal LienClasseMEF(Cardinal AClasse, Cardinal AMEF, Cardinal AEffectif) {
    TypeRelationClassePrevMEF L{};
    L.NumeroClassePrev = AClasse;
    L.NumeroMEF = AMEF;
    L.Effectif = AEffectif;
    return Table<TXiRelationClassePrevMEF>().Creer(L);
  }

  // Initialised before the constructor body, which fills it. The test framework builds a new
  // fixture for each test, so no row passes from one to another.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  Cardinal FMatiereVide = 0, FNiveau = 0, FClasse = 0, FMaths = 0, FFrancais = 0;
};

TEST_F(Previsionnel, ClassePrevParDefautProtegee) {
  TXiClassePrev& Classes = Table<TXiClassePrev>();
  const Cardinal Vide = ClassePrev(u"", 0);
  Classes.SetNumeroClassePrevParDefaut(Vide);
  EXPECT_EQ(Classes.ChercherParNom(u""), Vide);
  EXPECT_EQ(Classes.ChercherParNom(u"6A"), FClasse);
  EXPECT_EQ(Classes.NumerosDeNiveau(FNiveau), TCardinalDynArray{FClasse});
  EXPECT_EQ(Classes.NiveauDe(FClasse), FNiveau);
  // An unknown class throws; most lookups by number in these tests answer 0 or an empty list
  // instead.
  EXPECT_ANY_THROW(Classes.NiveauDe(999));
  EXPECT_ANY_THROW(ClassePrev(u"", 0));  // the name is unique
  EXPECT_FALSE(Classes.EstModifiable(Vide));
  EXPECT_FALSE(Classes.EstSupprimable(Vide));
  EXPECT_TRUE(Classes.EstModifiable(FClasse));
  EXPECT_TRUE(Classes.EstSupprimable(FClasse));
  // Emptying the table also resets the number of the default class, so it cannot go on naming a
  // deleted row.
  Classes.Vider();
  EXPECT_EQ(Classes.NumeroClassePrevParDefaut(), 0u);
}

TEST_F(Previsionnel, DefautsEtReferencesDesServices) {
  TypeServicePrevisionnel L{};
  Services().InitialiserContenu(L);
  EXPECT_TRUE(L.EstPere);
  EXPECT_EQ(L.ModaliteDElection, SansModalite);
  EXPECT_EQ(L.NumeroPonderation, Ponderations().NumeroPonderationPrincipale());
  EXPECT_FALSE(L.CreationManuelle);
  // A service needs its class and subject; a line never holds the built-in subject.
  EXPECT_ANY_THROW(Services().Creer(NouveauService(FMaths, 0)));
  EXPECT_ANY_THROW(Services().Creer(NouveauService(0, FClasse)));
  const Cardinal A = Alignement(FMaths);
  EXPECT_ANY_THROW(Ligne(A, FMatiereVide));
  Ligne(A, FMaths);
  EXPECT_ANY_THROW(Ligne(A, FMaths));  // once per alignment
  TypeAlignementMatierePrevisionnel Lu;
  EXPECT_EQ(Table<TXiAlignementMatierePrevisionnel>().ChercherParMatiereEtAlignement(FMaths, A, Lu), 1u);
  EXPECT_EQ(Lu.NumeroAlignementPrev, A);
  // 0 stands for not found: alignment A has a line for Maths but none for French.
  EXPECT_EQ(Table<TXiAlignementMatierePrevisionnel>().ChercherParMatiereEtAlignement(FFrancais, A, Lu), 0u);
}

TEST_F(Previsionnel, DureesAlignementsEtRacines) {
  const Cardinal A = Alignement(FMaths);
  const Cardinal L1 = Ligne(A, FMaths), L2 = Ligne(A, FFrancais);
  // S1 and S2 sit on two lines of one alignment, Seul on none.
  const Cardinal S1 = Service(FMaths, FClasse, L1), S2 = Service(FFrancais, FClasse, L2), Seul = Service(FMaths, FClasse);
  TypeServicePrevisionnel L = Services().Lire(S1);
  L.DureeDedoublee = DureeH(2);
  L.DureeReduite = DureeH(0.5);
  Services().Modifier(S1, L);
  // 1 h for the class, the helper's default, plus 2 h split and 0.5 h reduced: 3.5 h.
  EXPECT_EQ(Services().DureeTotale(S1), DureeH(3.5));
  EXPECT_EQ(Services().DureeDeGenre(gdpDedoublee, S1), DureeH(2));
  // A kind the method does not know, like an unknown service on the next line, gives a zero
  // duration and no exception.
  EXPECT_EQ(Services().DureeDeGenre(static_cast<TypeGenreDureePrev>(3), S1), TypeDuree{});
  EXPECT_EQ(Services().DureeTotale(999), TypeDuree{});
  EXPECT_TRUE(Services().EstServicePereActif(S1));

  EXPECT_EQ(Services().NumerosDeAlignement(A).GetTableau(), (TCardinalDynArray{S1, S2}));
  EXPECT_EQ(Services().AlignementDe(S2), A);
  EXPECT_EQ(Services().AlignementDe(Seul), 0u);
  EXPECT_EQ(Services().ServicesAlignes(S1).GetTableau(), (TCardinalDynArray{S1, S2}));
  // A service without line is aligned with itself alone, so its set is never empty; for an unknown
  // service the count is 0.
  EXPECT_EQ(Services().ServicesAlignes(Seul).GetTableau(), TCardinalDynArray{Seul});
  EXPECT_EQ(Services().NombreServicesAlignes(999), 0u);

  // A child below a root; a chain broken by a missing father gives 0.
  const Cardinal Fils = Service(FMaths, FClasse);
  SetPere(Fils, S1);
  EXPECT_EQ(Services().ServiceRacine(Fils), S1);
  EXPECT_TRUE(Services().EstServiceRacine(S1));
  EXPECT_FALSE(Services().EstServiceRacine(Fils));
  TypeServicePrevisionnel Brise = Services().Lire(Fils);
  Brise.NumeroServicePere = 999;
  // Written without control because father 999 has no row. The walk up then finds no root and
  // answers 0, not the last service it reached.
  Services().ModifierArticleSansControle(Fils, Brise);
  EXPECT_EQ(Services().ServiceRacine(Fils), 0u);
  // Fils is left out, since its father is not itself. Seul comes before S2 although its number is
  // higher: both Maths services are listed ahead of the French one.
  EXPECT_EQ(Services().NumerosDeClassePrevRacines(FClasse, true), (TCardinalDynArray{S1, Seul, S2}));  // by subject
}

TEST_F(Previsionnel, LePremierServiceDUnAlignementEstLePlusPetitDeSesLignes) {
  // The smallest number on the second line, and a line's services out of number order once one
  // moves to it: the first of the set, whichever line holds it.
  const Cardinal A = Alignement(FMaths), Vide = Alignement(FFrancais);
  const Cardinal L1 = Ligne(A, FMaths), L2 = Ligne(A, FFrancais);
  Ligne(Vide, FMaths);
  // S1 has the smallest number but lies on the second line, so looking at the first line alone
  // would wrongly give S2.
  const Cardinal S1 = Service(FFrancais, FClasse, L2), S2 = Service(FMaths, FClasse, L1), S3 = Service(FMaths, FClasse, L1);
  EXPECT_EQ(Services().PremierDeAlignement(A), S1);
  TypeServicePrevisionnel L = Services().Lire(S1);
  L.NumeroAlignementMatiere = 0;
  Services().Modifier(S1, L);
  // With S1 off the alignment, S2 on the first line is the smallest left.
  EXPECT_EQ(Services().PremierDeAlignement(A), S2);
  L = Services().Lire(S3);
  L.NumeroAlignementMatiere = L2;
  Services().Modifier(S3, L);
  // L1 now holds S2 and L2 holds S3. The shortcut has to agree with the first element of the full
  // set.
  EXPECT_EQ(Services().PremierDeAlignement(A), Services().NumerosDeAlignement(A).GetElement(0));
  // None: an alignment whose line has no service, an unknown one.
  EXPECT_EQ(Services().PremierDeAlignement(Vide), 0u);
  EXPECT_EQ(Services().PremierDeAlignement(999), 0u);
}

TEST_F(Previsionnel, UneLongueChaineDePeresMeneASaRacineOuSeFermeEnCycle) {
  // Set up ahead of the walks, so that the entry they write about a cycle can be counted.
  test::TJournauxEssaiPublies Journaux;
  std::vector<Cardinal> Chaine;
  for (int I = 0; I < 12; ++I) Chaine.push_back(Service(FMaths, FClasse));
  const auto Pere = [&](Cardinal S, Cardinal P) {
    TypeServicePrevisionnel L = Services().Lire(S);
    L.NumeroServicePere = P;
    Services().ModifierArticleSansControle(S, L);
  };
  // Links 0 to 1, 1 to 2 and so on up to 10 to 11; the last service keeps itself as father and is
  // the root.
  for (size_t I = 0; I + 1 < Chaine.size(); ++I) Pere(Chaine[I], Chaine[I + 1]);
  // Read from a file: the last three services in a cycle, far down the chain.
  Pere(Chaine[11], Chaine[9]);
  EXPECT_EQ(Services().ServiceRacine(Chaine[0]), 0u);
  EXPECT_EQ(Journaux->FEntrees.size(), 1u);
  Pere(Chaine[11], Chaine[11]);
  // With the last service its own father again, the whole chain leads to it: nothing of the
  // earlier failure may be kept.
  for (const Cardinal S : Chaine) EXPECT_EQ(Services().ServiceRacine(S), Chaine[11]) << S;
}

TEST_F(Previsionnel, CyclesDePeresEtDeBesoinsJournalisesUneFois) {
  test::TJournauxEssaiPublies Journaux;
  const Cardinal S1 = Service(FMaths, FClasse), S2 = Service(FMaths, FClasse);
  // Read from a file: S1 -> S2 -> S1, none its own father.
  for (auto [S, P] : {std::pair{S1, S2}, std::pair{S2, S1}}) {
    TypeServicePrevisionnel L = Services().Lire(S);
    L.NumeroServicePere = P;
    Services().ModifierArticleSansControle(S, L);
  }
  EXPECT_EQ(Services().ServiceRacine(S1), 0u);
  // Asked twice on purpose: the answer stays 0, but the journal must not gain a second entry.
  EXPECT_EQ(Services().ServiceRacine(S1), 0u);
  // An ASSERT, because the next line reads the first entry.
  ASSERT_EQ(Journaux->FEntrees.size(), 1u);
  EXPECT_NE(Journaux->FEntrees[0].find(u"TXiServicePrevisionnel"), String::npos);

  auto& Liens = Table<TXiRelationServicesPrevisionnels>();
  for (auto [P, F] : {std::pair{S1, S2}, std::pair{S2, S1}}) {
    TypeRelationServicesPrevisionnels L{};
    L.Ident = 100 + F;  // read from a file: every ident given
    L.NumeroServicePere = P;
    L.NumeroServiceFils = F;
    Liens.CreerArticleSansControle(L);
  }
  // S1 appears among its own descendants: it is the child of S2, itself the child of S1. Each
  // service is listed once and the walk stops there.
  EXPECT_EQ(Liens.FilsDeService(S1, true).GetTableau(), (TCardinalDynArray{S1, S2}));

  auto& Besoins = Table<TXiProfesseurPrevisionnel>();
  auto& Scissions = Table<TXiRelationProfesseurPrevisionnel>();
  TypeProfesseurPrevisionnel B{};
  const Cardinal B1 = Besoins.Creer(B), B2 = Besoins.Creer(B);
  for (auto [P, F] : {std::pair{B1, B2}, std::pair{B2, B1}}) {
    TypeRelationProfesseurPrevisionnel L{};
    L.Ident = 100 + F;
    L.NumeroPere = P;
    L.NumeroFils = F;
    Scissions.CreerArticleSansControle(L);
  }
  EXPECT_EQ(Scissions.FilsDescendants(B1).GetTableau(), (TCardinalDynArray{B1, B2}));
  // Both relations of the cycle are returned, once each.
  EXPECT_EQ(Scissions.RelationsDescendantes(B1).Count(), 2);
  // Neither need has an alignment line, so there is no class to find; what counts is that this
  // query also ends on a cycle.
  EXPECT_TRUE(Requetes().ClassesPrevDeBesoin(B1).GetTableau().empty());
  // The three tables are the services, the links between them and the splits of needs. The splits
  // were walked several times and still account for one entry.
  EXPECT_EQ(Journaux->FEntrees.size(), 3u);  // one per table walked
  // Upwards too: B1's group is B2, whose group is B1 again, where the walk ends.
  EXPECT_EQ(Scissions.GroupesAscendants(B1), TCardinalDynArray{B2});
  EXPECT_EQ(Scissions.GroupesAscendants(B2), TCardinalDynArray{B1});
}

TEST_F(Previsionnel, FilsDirectsDistinctsCommeLEnsembleDesFils) {
  auto& Liens = Table<TXiRelationServicesPrevisionnels>();
  const Cardinal P = Service(FMaths, FClasse), Seul = Service(FMaths, FClasse);
  const Cardinal C1 = Service(FMaths, FClasse), C2 = Service(FMaths, FClasse), C3 = Service(FMaths, FClasse);
  // Linked out of number order: the children ascending, as the set gives them.
  for (const Cardinal F : {C3, C1, C2}) {
    TypeRelationServicesPrevisionnels L{};
    L.NumeroServicePere = P;
    L.NumeroServiceFils = F;
    ASSERT_NE(Liens.Creer(L), 0u);
  }
  EXPECT_EQ(Liens.FilsDirectsDistincts(P), (TCardinalDynArray{C1, C2, C3}));
  // The direct method and the general one must stay interchangeable, in content and in order.
  EXPECT_EQ(Liens.FilsDirectsDistincts(P), Liens.FilsDeService(P, false).GetTableau());
  // A service without children and an unknown service both give an empty list.
  EXPECT_TRUE(Liens.FilsDirectsDistincts(Seul).empty());
  EXPECT_TRUE(Liens.FilsDirectsDistincts(999).empty());
}

TEST_F(Previsionnel, LiensEntreServices) {
  auto& Liens = Table<TXiRelationServicesPrevisionnels>();
  const Cardinal P = Service(FMaths, FClasse), A = Service(FMaths, FClasse, 0, 2), B = Service(FMaths, FClasse, 0, 3);
  for (const Cardinal S : {A, B}) {
    TypeServicePrevisionnel L = Services().Lire(S);
    // True for A, false for B. The flag is stored on the service and is separate from the links
    // created below; the duration totals depend on it.
    L.EstPere = S == A;  // A is a father in turn
    Services().Modifier(S, L);
  }
  const auto Lier = [&](Cardinal APere, Cardinal AFils) {
    TypeRelationServicesPrevisionnels L{};
    L.NumeroServicePere = APere;
    L.NumeroServiceFils = AFils;
    return Liens.Creer(L);
  };
  Lier(P, A);
  Lier(A, B);
  // The pair P and B is new, but B already has A as father, so the uniqueness bears on the child
  // alone.
  EXPECT_ANY_THROW(Lier(P, B));  // one father for a child
  EXPECT_EQ(Liens.PereDeService(B), A);
  EXPECT_EQ(Liens.PereDeService(P), 0u);
  // With true the whole descent is returned, with false the direct children only.
  EXPECT_EQ(Liens.FilsDeService(P, true).GetTableau(), (TCardinalDynArray{A, B}));
  EXPECT_EQ(Liens.FilsDeService(P, false).GetTableau(), TCardinalDynArray{A});
  // A's child B counts; P's child A, a father, does not.
  EXPECT_EQ(Liens.DureeDesFilsDeGenre(A, gdpClasse), DureeH(3));
  EXPECT_EQ(Liens.DureeDesFilsDeGenre(P, gdpClasse), TypeDuree{});
  Cardinal Fils = 0;
  EXPECT_TRUE(Liens.PremierFilsAvecDuree(A, gdpClasse, Fils));
  EXPECT_EQ(Fils, B);
  EXPECT_TRUE(Liens.FilsTousAutomatiques(A));
  TypeServicePrevisionnel LB = Services().Lire(B);
  LB.CreationManuelle = true;
  Services().Modifier(B, LB);
  // B still lasts 3 h, but a child created by hand is no longer chosen.
  EXPECT_FALSE(Liens.PremierFilsAvecDuree(A, gdpClasse, Fils));
  EXPECT_FALSE(Liens.FilsTousAutomatiques(A));
  EXPECT_FALSE(Liens.FilsTousAutomatiques(B));  // not a father
  const Cardinal SansFils = Service(FFrancais, FClasse);
  // EstPere is true by default, so this service is a father; with no child to contradict it, the
  // answer is true.
  EXPECT_TRUE(Liens.FilsTousAutomatiques(SansFils));
  // A grouping counts no child.
  TypeServicePrevisionnel LA = Services().Lire(A);
  LA.EstRegroupement = true;
  Services().Modifier(A, LA);
  // B goes back to automatic, so that the grouping flag on A is the only change from the state
  // that gave 3 h.
  LB.CreationManuelle = false;
  Services().Modifier(B, LB);
  EXPECT_EQ(Liens.DureeDesFilsDeGenre(A, gdpClasse), TypeDuree{});
}

TEST_F(Previsionnel, CoursEtCompositions) {
  using C = TypeCompositionCoursPrev;
  auto& Cours = Table<TXiCoursPrevisionnel>();
  TypeListeCompositionCoursPrev A, B, Vide;
  // The fields of C are the number of lessons, their duration, the fortnightly flag and the split
  // flag. The second entry has no lesson and must vanish in the merge.
  A.AjouterTableau({C{2, DureeH(1), false, false}, C{0, DureeH(3), false, false}});
  B.AjouterTableau({C{1, DureeH(1), false, false}, C{1, DureeH(2), false, false}, C{1, DureeH(1), true, false},
                    C{4, TypeDuree{}, false, false}});
  TypeCoursPrevisionnel L{};
  // Entries alike in duration and flags are added up: 2 + 1 lessons of 1 h make 3. The fortnightly
  // hour stays apart, and the entry of zero duration is dropped like the one without lessons.
  TXiCoursPrevisionnel::FusionnerCompositions(A, B, Vide, L);
  EXPECT_EQ(L.ListeCompositions.VersTableau(),
            (TDynArrayCompositionCoursPrev{C{3, DureeH(1), false, false}, C{1, DureeH(2), false, false},
                                           C{1, DureeH(1), true, false}}));
  // Index -1 reads the last entry. The list has three, so index 3 is already out of range and
  // throws.
  EXPECT_EQ(L.ListeCompositions.Lire(-1).Quinzaine, true);
  EXPECT_ANY_THROW(L.ListeCompositions.Lire(3));
  // A copy has to be independent: writing 9 lessons into it leaves the 3 of the original.
  TypeListeCompositionCoursPrev Copie = L.ListeCompositions;
  Copie.Ecrire(0, C{9, DureeH(1), false, false});
  EXPECT_EQ(L.ListeCompositions.Lire(0).NombreCours, 3u);

  const Cardinal S = Service(FMaths, FClasse);
  // The alignment is left at 0, so the course is found by this service together with alignment 0.
  L.NumeroServicePrev = S;
  const Cardinal N = Cours.Creer(L);
  EXPECT_ANY_THROW(Cours.Creer(L));  // one course per service and alignment
  EXPECT_EQ(Cours.ChercherParServiceEtAlignement(S, 0), N);
  EXPECT_EQ(Cours.ServicesDeCours(N), TCardinalDynArray{S});
  EXPECT_EQ(Requetes().CoursDeService(S), N);
  // 3 x 1 h + 2 h + a fortnightly hour: 5.5 h; weighted by 3/2.
  EXPECT_EQ(Requetes().DureeHebdomadaireCours(N, false), DureeH(5.5));
  TypePonderation P{};
  P.Numerateur = 3;
  P.Denominateur = 2;
  TypeServicePrevisionnel LS = Services().Lire(S);
  LS.NumeroPonderation = Ponderations().Creer(P);
  Services().Modifier(S, LS);
  // 5.5 h times 3/2 is 8.25 h; an unknown course counts for nothing.
  EXPECT_EQ(Requetes().DureeHebdomadaireCours(N, true), DureeH(8.25));
  EXPECT_EQ(Requetes().DureeHebdomadaireCours(999, true), TypeDuree{});
  TypeCoursPrevisionnel Split{};
  Split.ListeCompositions.Ajouter(C{2, DureeH(1), true, true});
  // Two lessons of 1 h, halved for being fortnightly and doubled for being split, make 2 h.
  EXPECT_EQ(Requetes().DureeHebdomadaireDeCours(Split, false), DureeH(2));
}

TEST_F(Previsionnel, CompositionsPourDuree) {
  using L = std::vector<std::pair<Cardinal, Integer>>;  // lessons, minutes
  struct Cas {
    Double Heures;
    L Attendu;
  };
  // The lessons of each row add up to its hours: for 9.5 h, 3 x 180 + 30 = 570 minutes. Short
  // durations keep to one-hour lessons, longer ones move to two and then three hours.
  const Cas LCas[] = {
      {0, {}},
      {1.5, {{1, 90}}},
      {2, {{2, 60}}},
      {2.5, {{1, 60}, {1, 90}}},
      {5, {{3, 60}, {1, 120}}},
      {7, {{3, 60}, {2, 120}}},
      {9.5, {{3, 180}, {1, 30}}},
      {12, {{4, 180}}},
  };
  auto& Grille = *FBase->Parametres<TParametresGrille>();
  // One hour, in days. The expected rows hold for this sequence length only.
  Grille.SetDureeSequence(1.0 / 24);
  for (const Cas& X : LCas) {
    SCOPED_TRACE(X.Heures);
    L Obtenu;
    // The second argument is carried over to the split flag of every composition.
    for (const TypeCompositionCoursPrev& C : Requetes().CompositionsPourDuree(DureeH(X.Heures), true).VersTableau()) {
      EXPECT_TRUE(C.Dedoublement);
      EXPECT_FALSE(C.Quinzaine);
      // With 1440 units to the day the duration becomes whole minutes, which compare exactly.
      Obtenu.emplace_back(C.NombreCours, C.DureeCours.EnNombreUnites(1440));
    }
    EXPECT_EQ(Obtenu, X.Attendu);
  }
  // A sequence that lasts nothing: one lesson of the duration.
  Grille.SetDureeSequence(0);
  // The same 12 h gave four lessons of 3 h while the sequence lasted an hour.
  const auto R = Requetes().CompositionsPourDuree(DureeH(12), false).VersTableau();
  ASSERT_EQ(R.size(), 1u);
  EXPECT_EQ(R[0].NombreCours, 1u);
  EXPECT_EQ(R[0].DureeCours, DureeH(12));
}

TEST_F(Previsionnel, BesoinsEtScissions) {
  auto& Besoins = Table<TXiProfesseurPrevisionnel>();
  auto& Scissions = Table<TXiRelationProfesseurPrevisionnel>();
  const Cardinal A = Alignement(FMaths);
  const Cardinal Li = Ligne(A, FMaths);
  // This service and the one below share a line but belong to classes of two levels, hence the two
  // classes and two levels expected for the need.
  Service(FMaths, FClasse, Li);
  const Cardinal Autre = ClassePrev(u"5A", Niveau(u"5e"));
  Service(FMaths, Autre, Li);
  TypeProfesseurPrevisionnel B{};
  B.NumeroAlignementMatiere = Li;
  B.Duree = DureeH(3);
  // Set to a failed state so that the reset has something to clear. The duration and the line are
  // not part of that state; the duration is checked to survive.
  B.EtatService = EnEchecRepart;
  B.CauseEchec = ceHSMaxProfAtteint;
  B.EstRattache = true;
  TXiProfesseurPrevisionnel::ReinitialiserEtatRepartition(B);
  EXPECT_EQ(B.EtatService, NonAttribue);
  EXPECT_EQ(B.CauseEchec, ceInconnu);
  EXPECT_FALSE(B.EstRattache);
  EXPECT_EQ(B.Duree, DureeH(3));
  const Cardinal Pere = Besoins.Creer(TypeProfesseurPrevisionnel{});
  const Cardinal Fils = Besoins.Creer(B);
  TypeRelationProfesseurPrevisionnel R{};
  R.NumeroPere = Pere;
  R.NumeroFils = Fils;
  Scissions.Creer(R);
  EXPECT_ANY_THROW(Scissions.Creer(R));
  EXPECT_EQ(Scissions.PereOuLuiMeme(Fils), Pere);
  // A need that was not split off another stands for itself.
  EXPECT_EQ(Scissions.PereOuLuiMeme(Pere), Pere);
  EXPECT_EQ(Besoins.AlignementDe(Fils), A);
  // The father has no line of its own. Its alignment stays 0, even though its classes are found
  // through the child.
  EXPECT_EQ(Besoins.AlignementDe(Pere), 0u);
  // The father takes the classes and levels of its child's line.
  EXPECT_EQ(Requetes().ClassesPrevDeBesoin(Pere).GetTableau(), (TCardinalDynArray{FClasse, Autre}));
  EXPECT_EQ(Requetes().NiveauxDeBesoin(Pere).Count(), 2);
  EXPECT_EQ(Requetes().CoursDeBesoin(Pere), 0u);
  // A child whose need was deleted: skipped, its relation still listed.
  const Cardinal Orphelin = Besoins.Creer(TypeProfesseurPrevisionnel{});
  R.NumeroFils = Orphelin;
  const Cardinal RelationOrpheline = Scissions.Creer(R);
  // Removes the need but leaves the relation that names it, so the two walks below have to cope
  // with a child that has no row.
  Besoins.SupprimerEnMemoire(Orphelin);
  EXPECT_EQ(Scissions.FilsDescendants(Pere).GetTableau(), TCardinalDynArray{Fils});
  EXPECT_TRUE(Scissions.RelationsDescendantes(Pere).Contient(RelationOrpheline));
}

TEST_F(Previsionnel, RelationsMatiereMEFEtEffectifs) {
  auto& Relations = Table<TXiRelationMatiereMEF>();
  auto& Liens = Table<TXiRelationServicePrevisionnelMatiereMEF>();
  // The two headcounts, 20 and 8, are what the linked relations must match further down.
  const Cardinal M1 = MEF(u"M1", FNiveau, 20), M2 = MEF(u"M2", 0, 8);
  TypeRelationMatiereMEF Nouvelle = NouvelleRelation(FMaths, M1);
  EXPECT_EQ(Nouvelle.EffectifParGroupe, 15u);
  EXPECT_EQ(Nouvelle.NumeroPonderation, Ponderations().NumeroPonderationPrincipale());
  EXPECT_ANY_THROW(Racine(NouvelleRelation(FMatiereVide, M1)));
  Nouvelle.Effectif = 20;
  Nouvelle.DureeClasseEtablissement = DureeH(3);
  const Cardinal R1 = Racine(Nouvelle);
  Nouvelle.NumeroMEF = M2;
  Nouvelle.Effectif = 8;
  const Cardinal R2 = Racine(Nouvelle);
  Cardinal Mere = 0, Sous = 0;
  // A root relation is its own mother, so both outputs are the same subject.
  Relations.MatiereEtMatiereMere(R1, Mere, Sous);
  EXPECT_EQ(Mere, FMaths);
  EXPECT_EQ(Sous, FMaths);
  EXPECT_EQ(Relations.MEFsDeMatiere(FMaths), (TCardinalDynArray{M1, M2}));
  EXPECT_EQ(Relations.NumerosDeMEFAvecEffectif(M1, 20), TCardinalDynArray{R1});

  // A service of exactly the relation's durations conforms; 3 h and a hair does not.
  const Cardinal S = Service(FMaths, FClasse, 0, 3);
  // The relation asks for 3 h per class and the service gives just that; their other durations are
  // left at their defaults.
  EXPECT_TRUE(Liens.EstServiceConformeARelation(S, R1));
  EXPECT_TRUE(Liens.EstServiceCorrespondantARelation(S, R1));
  TypeServicePrevisionnel LS = Services().Lire(S);
  // Moves to the next representable value above 3 h. That this is enough to differ shows an exact
  // comparison, without tolerance.
  LS.DureeClasse.FValeur = std::nextafter(LS.DureeClasse.FValeur, 1.0);
  Services().Modifier(S, LS);
  EXPECT_FALSE(Liens.DureesEgales(R1, S));
  LS.DureeClasse = DureeH(3);
  LS.ModaliteDElection = Facultative;
  Services().Modifier(S, LS);
  EXPECT_TRUE(Liens.EstServiceConformeARelation(S, R1));      // the modality is not compared
  EXPECT_FALSE(Liens.EstServiceCorrespondantARelation(S, R1));  // here it is
  LS.ModaliteDElection = SansModalite;
  Services().Modifier(S, LS);

  // Headcounts: each linked relation's headcount must be its MEF's.
  LienClasseMEF(FClasse, M1, 12);
  LienClasseMEF(FClasse, M2, 5);
  EXPECT_EQ(Table<TXiRelationClassePrevMEF>().EffectifTotalDeClassePrev(FClasse), 17u);
  EXPECT_EQ(Table<TXiRelationClassePrevMEF>().EffectifTotalDeClassePrev(ClassePrev(u"Vide", 0)), 0u);
  LienServiceRelation(S, R1);
  LienServiceRelation(S, R2);
  // 12 + 5 = 17: the class's own headcounts in the two MEFs are added, not the 20 and 8 of the
  // MEFs.
  EXPECT_EQ(Requetes().EffectifCalculeDeService(S), 17u);
  // A MEF met again through another relation counts once.
  TypeRelationMatiereMEF L3 = NouvelleRelation(FFrancais, M1);
  L3.Effectif = 20;
  // M1 is now reached through two relations; counting it twice would give 29.
  LienServiceRelation(S, Racine(L3));
  EXPECT_EQ(Requetes().EffectifCalculeDeService(S), 17u);
  TypeRelationMatiereMEF L2 = Relations.Lire(R2);
  // 9 no longer matches the 8 of M2. One mismatch cancels the whole result, so the answer is 0 and
  // not the 12 of M1.
  L2.Effectif = 9;
  Relations.Modifier(R2, L2);
  EXPECT_EQ(Requetes().EffectifCalculeDeService(S), 0u);
}

TEST_F(Previsionnel, ServicePourRelationPrefereLaMere) {
  auto& Liens = Table<TXiRelationServicePrevisionnelMatiereMEF>();
  auto& Filles = Table<TXiRelationRelationsMatiereMEF>();
  const Cardinal M1 = MEF(u"M1", FNiveau), M2 = MEF(u"M2", FNiveau);
  TypeRelationMatiereMEF L = NouvelleRelation(FMaths, M1);
  L.DureeClasseEtablissement = DureeH(2);
  const Cardinal Mere = Racine(L);
  L.NumeroRelationMere = Mere;
  L.NumeroMEF = M2;
  // Created directly and not through Racine, since its mother is another relation. The tie is also
  // recorded in a row of its own below, which is what the lookups on daughters use.
  const Cardinal Fille = Table<TXiRelationMatiereMEF>().Creer(L);
  TypeRelationRelationsMatiereMEF Lien{};
  Lien.NumeroRelationMere = Mere;
  Lien.NumeroRelationFille = Fille;
  Filles.Creer(Lien);
  EXPECT_EQ(Filles.ChercherParFille(Fille), 1u);
  EXPECT_FALSE(Filles.EstRacineSansFille(Mere));
  EXPECT_TRUE(Filles.EstFeuilleActive(Fille));
  // Without mothers, the daughter (itself a daughter, without daughters) is kept.
  EXPECT_EQ(Filles.RelationsDeMEF(M2, false, true).GetTableau(), TCardinalDynArray{Fille});
  EXPECT_TRUE(Filles.RelationsDeMEF(M1, false, true).GetTableau().empty());

  // Only the daughter, of a MEF with a level, is to be structured.
  const TRequetesRelationMatiereMEF& AStructurer = *FBase->Requetes<TRequetesRelationMatiereMEF>();
  EXPECT_FALSE(AStructurer.EstRelationAStructurer(Mere));
  EXPECT_TRUE(AStructurer.EstRelationAStructurer(Fille));
  TypeMEF SansNiveau = Table<TXiMEF>().Lire(M2);
  // Removes the level for one check; it is put back at once because later steps use the same MEF.
  SansNiveau.NumeroNiveau = 0;
  Table<TXiMEF>().Modifier(M2, SansNiveau);
  EXPECT_FALSE(AStructurer.EstRelationAStructurer(Fille));
  SansNiveau.NumeroNiveau = FNiveau;
  Table<TXiMEF>().Modifier(M2, SansNiveau);

  // Both services suit the relation in subject and duration. Haut is created second, so finding it
  // cannot come from taking the lowest number.
  const Cardinal Bas = Service(FMaths, FClasse, 0, 2), Haut = Service(FMaths, FClasse, 0, 2);
  LienServiceRelation(Haut, Mere);
  // Haut is linked to the mother only, so a daughter's service can be found through its mother.
  EXPECT_EQ(Liens.ServicePourRelation(FClasse, Fille), Haut);
  EXPECT_EQ(Liens.ServicePourRelation(FClasse, Mere), Haut);  // linked to the root, its own mother
  LienServiceRelation(Bas, Fille);
  EXPECT_EQ(Liens.MEFsDeService(Bas).GetTableau(), TCardinalDynArray{M2});
  // The new class has no service, hence 0.
  EXPECT_EQ(Liens.ServicePourRelation(ClassePrev(u"5A", 0), Fille), 0u);
}

TEST_F(Previsionnel, StructuresEtRegroupements) {
  auto& Structures = Table<TXiStructurePRV>();
  auto& Classes = Table<TXiStructureClassePrev>();
  auto& Membres = Table<TXiRelationStructureServiceClassePrev>();
  TypeStructurePRV L{};
  Structures.InitialiserContenu(L);
  L.NumeroMatiere = L.NumeroSousMatiere = FMaths;
  L.NumeroNiveau = FNiveau;
  L.NumeroPonderation = Ponderations().NumeroPonderationPrincipale();
  L.DureeMEF = DureeH(2);
  L.NombreClasses = 3;
  L.NombreGroupes = 5;
  const Cardinal S1 = Structures.Creer(L);
  EXPECT_EQ(Structures.NombreDeStructures(S1, GS_Groupe), 5u);
  EXPECT_EQ(Structures.NombreDeStructures(S1, GS_Classe), 3u);
  // The same content a second time is refused; with 2.5 h in place of 2 h it passes, so the
  // duration belongs to the key.
  EXPECT_ANY_THROW(Structures.Creer(L));
  L.DureeMEF = DureeH(2.5);
  EXPECT_NO_THROW(Structures.Creer(L));  // differs only by its duration
  L.NumeroSousMatiere = FMatiereVide;
  EXPECT_ANY_THROW(Structures.Creer(L));

  // The structure of a relation: the full key.
  const Cardinal M = MEF(u"M1", FNiveau);
  TypeRelationMatiereMEF R = NouvelleRelation(FMaths, M);
  R.DureeClasseEtablissement = DureeH(2);
  const Cardinal Rel = Racine(R);
  Cardinal Trouvee = 0;
  // The relation's subject, weighting and 2 h, with the level of its MEF, match S1. The relation
  // has no split duration, so asking for that kind finds no structure.
  EXPECT_TRUE(Requetes().StructureDeRelation(Rel, gdpClasse, Trouvee));
  EXPECT_EQ(Trouvee, S1);
  EXPECT_FALSE(Requetes().StructureDeRelation(Rel, gdpDedoublee, Trouvee));
  EXPECT_TRUE(Requetes().NiveauDeStructureCoherent(S1));

  TypeStructureClassePrev C{};
  Classes.InitialiserContenu(C);
  EXPECT_EQ(C.Effectif, -1);
  EXPECT_EQ(C.NombreStructures, 0xFFFFFF9Bu);
  // Two structures of default content; they differ only through the service each one receives
  // below.
  const Cardinal CA = Classes.Creer(C), CB = Classes.Creer(C);
  const Cardinal Autre = ClassePrev(u"6B", FNiveau);
  const Cardinal SA = Service(FMaths, FClasse, 0, 2), SB = Service(FMaths, Autre, 0, 2);
  for (auto [St, Se] : {std::pair{CA, SA}, std::pair{CB, SB}}) {
    // Hides the MEF number of the same name for the length of the loop body.
    TypeRelationStructureServiceClassePrev M{};
    M.NumeroStructure = St;
    M.NumeroService = Se;
    Membres.Creer(M);
  }
  EXPECT_EQ(Membres.StructureDeServiceDeGenreDuree(SA, gdpClasse), CA);
  EXPECT_TRUE(Requetes().ServicesRegroupables({SA}, gdpClasse));
  EXPECT_TRUE(Requetes().StructuresToutesRegroupables({CA, CB}));
  // One structure alone is not a grouping, whereas the list of a single service was accepted
  // above.
  EXPECT_FALSE(Requetes().StructuresToutesRegroupables({CA}));
  TypeServicePrevisionnel LB = Services().Lire(SB);
  // The smallest possible change in one service's duration is enough to keep the two structures
  // apart.
  LB.DureeClasse.FValeur = std::nextafter(LB.DureeClasse.FValeur, 1.0);
  Services().Modifier(SB, LB);
  EXPECT_FALSE(Requetes().StructuresRegroupables(CA, CB));
  EXPECT_FALSE(Requetes().EstStructureMultiService(CA));
}

TEST_F(Previsionnel, NiveauCommunDesServicesDeLAlignement) {
  // Services on two lines of one alignment, in classes of one level: that level; a service of
  // another level on either line gives 0; a service whose class is missing counts nothing.
  const Cardinal A = Alignement(FMaths);
  const Cardinal L1 = Ligne(A, FMaths), L2 = Ligne(A, FFrancais);
  Service(FMaths, FClasse, L2);
  Service(FFrancais, ClassePrev(u"6B", FNiveau), L1);
  TypeServicePrevisionnel SansClasse = NouveauService(FMaths, FClasse);
  SansClasse.NumeroAlignementMatiere = L1;
  SansClasse.NumeroClassePrev = 999;
  // Created valid, then overwritten without control, because class 999 has no row.
  Services().ModifierArticleSansControle(Services().Creer(NouveauService(FMaths, FClasse)), SansClasse);
  EXPECT_EQ(Requetes().NiveauCommunDesServices(A), FNiveau);
  EXPECT_EQ(Requetes().NiveauCommunDesServices(999), 0u);
  const Cardinal Autre = Alignement(FMaths);
  EXPECT_EQ(Requetes().NiveauCommunDesServices(Autre), 0u);  // no service
  Service(FMaths, FClasse, Ligne(Autre, FMaths));
  Service(FMaths, ClassePrev(u"5A", Niveau(u"5e")), Ligne(Autre, FFrancais));
  // One line leads to level 6e, the other to 5e: with no common level the answer is 0, the same as
  // for no service.
  EXPECT_EQ(Requetes().NiveauCommunDesServices(Autre), 0u);
}

TEST_F(Previsionnel, CouleurPourNiveau) {
  auto& P = TRequetesPrevisionnels::CPalette;
  // No alignment exists yet, so nothing is counted and the answer is this fixed colour.
  EXPECT_EQ(Requetes().CouleurPourNiveau(FNiveau), 0x00FFCCFFu);
  // Two alignments of the level take entries 0 and 1, a third entry 0 again: entry 2 is the least
  // used; an alignment of another level, or of a colour outside the palette, counts nothing.
  for (const Cardinal Couleur : {P[0], P[1], P[0], 0x12345678u}) {
    const Cardinal A = Alignement(FMaths, Couleur);
    Service(FMaths, FClasse, Ligne(A, FMaths));
  }
  // If this alignment of another level were counted, entry 2 would be used once, as often as entry
  // 1, and would no longer be the least used.
  const Cardinal A = Alignement(FMaths, P[2]);
  Service(FMaths, ClassePrev(u"5A", Niveau(u"5e")), Ligne(A, FMaths));
  EXPECT_EQ(Requetes().CouleurPourNiveau(FNiveau), P[2]);
  // An empty list gives the built-in subject. On the next line the unknown alignment 999 is passed
  // over and the subject of A remains.
  EXPECT_EQ(Requetes().MatiereCommuneDesAlignements({}), FMatiereVide);
  EXPECT_EQ(Requetes().MatiereCommuneDesAlignements({A, 999}), FMaths);
}

}  // namespace
}  // namespace qv
