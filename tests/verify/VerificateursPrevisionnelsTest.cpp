// The forecast tables' own checks, each run alone in the verification's loop over a small seeded
// base, without then with correction, the repairs made through the forecast services.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/base/Chaines.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/timetable/TableDor_RelationDisciplineStructurePRV.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationStructureMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.h"
#include "school/tables/timetable/TableDor_RelationStructureServiceClassePrev.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "school/tables/timetable/TableDor_StructureClassePrev.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "tests/verify/AideVerificationBase.h"
#include "verify/tables/VerificateurDor_AlignementMatierePrevisionnel.h"
#include "verify/tables/VerificateurDor_AlignementPrevisionnel.h"
#include "verify/tables/VerificateurDor_CoursPrevisionnel.h"
#include "verify/tables/VerificateurDor_ProfesseurPrevisionnel.h"
#include "verify/tables/VerificateurDor_ServicePrevisionnel.h"
#include "verify/tables/VerificateurDor_StructureClassePrev.h"
#include "verify/tables/VerificateurDor_StructurePRV.h"

namespace qv {
namespace test {
namespace {

// Every test seeds rows with the helpers below, runs one check through Seule, compares the report
// line by line, then reads the rows back. The helpers write straight to the tables and keep no
// cross-references up to date, which is how a test builds the exact inconsistency its check must
// find.
class VerificateursPrevisionnels : public BaseCourante {
 protected:
  // The order counts: the grid parameters must be set before Place() reads them, the weighting
  // must exist before it is named the principal one, and the level before the class, whose filler
  // copies FNiveau.
  void SetUp() override {
    BaseCourante::SetUp();
    FBase->Parametres<TParametresGrille>()->InitialiserParDefaut();
    FPonderation = Article<TXiPonderation>([](TypePonderation&) {});
    FBase->Table<TXiPonderation>()->SetNumeroPonderationPrincipale(FPonderation);
    FNiveau = Article<TXiNiveau>([](TypeNiveau& N) { N.Libelle = u"2NDE"; });
    FMatiere = Article<TXiMatiere>([](TypeMatiere& M) { M.Libelle = M.Code = u"FRANCAIS"; });
    FClasse = Article<TXiClassePrev>([&](TypeClassePrev& C) {
      C.Nom = u"2A";
      C.NumeroNiveau = FNiveau;
    });
  }
  // X cannot be deduced from the arguments, so each call names the table. AChanger fills the
  // record, and the returned number is what other rows store to refer to this one.
  template <class X, class F>
  Cardinal Article(F&& AChanger) {
    return ArticleEssai<X>(*FBase, FIdent, AChanger);
  }
  // The check alone over the table X, in the verification's loop; the report's lines.
  template <class X>
  std::vector<String> Seule(std::unique_ptr<TVerificationArticle> AVerification, bool ACorriger) {
    // The table's verifier receives this one check and no other, so a row that is incomplete in
    // some other respect adds no line. The exact comparisons of whole reports depend on that.
    TVerificateurTable V(FBase, FBase->Table<X>());
    V.AjouterVerificationArticle(std::move(AVerification));
    TRef<IOptionsVerification> O;
    // OV_AvecCorrection is the sole difference between the two sets, so a run without and a run
    // with correction differ only in whether the rows may be changed.
    CreerOptionsVerification(ACorriger ? TypeOptionsVerification{OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}
                                       : TypeOptionsVerification{OV_AvecMessage, OV_InvocationManuelle},
                             O);
    TRef<IErreur> E;
    // E starts empty and is filled by the run. A run that finds nothing must yield an empty vector
    // here, which the tests use as proof that a repaired row now passes.
    V.VerifierSpecifiques(O.get(), nullptr, E);
    return LignesDuRapport(TexteErreur(E));
  }
  // Shorthand for a check that is built without arguments. Calls to it carry a comma between the
  // template arguments, so inside EXPECT_EQ or EXPECT_TRUE they need their own parentheses, or the
  // preprocessor would split them into two macro arguments.
  template <class X, class C>
  std::vector<String> Seule(bool ACorriger) {
    return Seule<X>(std::make_unique<C>(), ACorriger);
  }
  // The three durations are the class, split and reduced ones, in the same unit as
  // Place().FValeur. APereDe only fills the child's NumeroServicePere: no link row is created and
  // the father's NombreDeFils stays as it was, so a test adds those itself when it wants them
  // consistent.
  Cardinal Service(double AClasse, double ADedoublee, double AReduite, bool APere = false, Cardinal APereDe = 0) {
    const Cardinal N = Article<TXiServicePrevisionnel>([&](TypeServicePrevisionnel& S) {
      S.EstPere = APere;
      S.NumeroClassePrev = FClasse;
      S.NumeroMatiere = FMatiere;
      S.NumeroPonderation = FPonderation;
      S.DureeClasse = TypeDuree{AClasse};
      S.DureeDedoublee = TypeDuree{ADedoublee};
      S.DureeReduite = TypeDuree{AReduite};
      S.NumeroServicePere = APereDe;
    });
    // A father given no father of its own names itself in NumeroServicePere. Its number is known
    // only once the row exists, hence the second write; a child created with APereDe at 0 keeps 0
    // there.
    if (APere && APereDe == 0) Modifier(N, [&](TypeServicePrevisionnel& S) { S.NumeroServicePere = N; });
    return N;
  }
  // AChanger works on a local copy of the record, so nothing reaches the table before the final
  // T.Modifier. A record obtained earlier with Lire does not follow the change and has to be read
  // again.
  template <class F>
  void Modifier(Cardinal AService, F&& AChanger) {
    TXiServicePrevisionnel& T = *FBase->Table<TXiServicePrevisionnel>();
    TypeServicePrevisionnel S = T.Lire(AService);
    AChanger(S);
    T.Modifier(AService, S);
  }
  // Writes the relation row alone. The child's NumeroServicePere and the father's NombreDeFils are
  // separate data that may disagree with it, and several tests rely on that disagreement.
  Cardinal Lien(Cardinal APere, Cardinal AFils) {
    return Article<TXiRelationServicesPrevisionnels>([&](TypeRelationServicesPrevisionnels& R) {
      R.NumeroServicePere = APere;
      R.NumeroServiceFils = AFils;
    });
  }
  TypeServicePrevisionnel Lire(Cardinal AService) { return FBase->Table<TXiServicePrevisionnel>()->Lire(AService); }
  // An alignment, its line for the subject, and the services given put on it.
  Cardinal Alignement(std::initializer_list<Cardinal> AServices, Cardinal& ALigne) {
    // The references run one way: the line stores the alignment's number and a service stores the
    // line's number, never the alignment's. The rows are therefore created in that order,
    // alignment first.
    const Cardinal A = Article<TXiAlignementPrevisionnel>([&](TypeAlignementPrevisionnel& X) {
      X.NumeroMatiere = FMatiere;
      X.Couleur = 0x0000FF;
    });
    ALigne = Article<TXiAlignementMatierePrevisionnel>([&](TypeAlignementMatierePrevisionnel& L) {
      L.NumeroMatiere = FMatiere;
      L.NumeroAlignementPrev = A;
    });
    // The services exist before the line does, so they are attached by a later modification. An
    // empty list is accepted and leaves a line without any service.
    for (const Cardinal S : AServices) Modifier(S, [&](TypeServicePrevisionnel& X) { X.NumeroAlignementMatiere = ALigne; });
    return A;
  }
  // A 0 for AService or AAlignement means the course has no such owner; both may be given, which
  // is the inconsistency one test looks for. Each composition starts with its number of lessons,
  // then the duration of one lesson: {2, Place(), false, false} is two lessons of one place.
  Cardinal Cours(Cardinal AService, Cardinal AAlignement, std::vector<TypeCompositionCoursPrev> ACompositions) {
    return Article<TXiCoursPrevisionnel>([&](TypeCoursPrevisionnel& C) {
      C.NumeroServicePrev = AService;
      C.NumeroAlignementPrev = AAlignement;
      for (const TypeCompositionCoursPrev& X : ACompositions) C.ListeCompositions.Ajouter(X);
    });
  }
  // Length of one place of the grid, read from the parameters that SetUp initialises. Tests about
  // lesson lengths express them as multiples of it, so they hold whatever the default grid is.
  TypeDuree Place() const { return TypeDuree{FBase->Parametres<TParametresGrille>()->DureePlace()}; }
  static String Num(Cardinal N) { return IntToStr(N); }

  // GoogleTest builds a new fixture object for each test, so these values start afresh each time,
  // and SetUp then replaces the four zeros with the numbers of the seeded rows.
  Cardinal FIdent = 6000, FPonderation = 0, FNiveau = 0, FMatiere = 0, FClasse = 0;
};

// A father of 3 children by its count with 2 links gets 2; the re-test passes.
TEST_F(VerificateursPrevisionnels, NombreDeFilsDuPere) {
  // The class duration of 2 equals the two children of 1 created below, so the count is the one
  // thing wrong with this father.
  const Cardinal P = Service(2, 0, 0, true);
  Modifier(P, [](TypeServicePrevisionnel& S) { S.NombreDeFils = 3; });
  // Each child is attached in both ways, by its own NumeroServicePere and by a link row. The two
  // sources agree on 2, leaving the stored 3 as the only odd value.
  Lien(P, Service(1, 0, 0, false, P));
  Lien(P, Service(1, 0, 0, false, P));
  using C = TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel;
  const String Faute = u"Nombre de fils incohérent pour le ServicePrevisionnel numéro " + Num(P);
  // The run without correction must leave the 3 in place: the next run reports the same fault
  // again before repairing it, and only the third finds nothing.
  EXPECT_EQ((Seule<TXiServicePrevisionnel, C>(false)), std::vector<String>{Faute});
  EXPECT_EQ((Seule<TXiServicePrevisionnel, C>(true)), (std::vector<String>{Faute, u"Modification article effectuée"}));
  EXPECT_EQ(Lire(P).NombreDeFils, 2u);
  EXPECT_TRUE((Seule<TXiServicePrevisionnel, C>(false)).empty());
}

// A grouping whose child is not a father gets a father made from that child in its place,
// linked to it; a grouping of fathers passes. (The services keep the grouping's count of
// children as they delete and link: it ends at its two children.)
TEST_F(VerificateursPrevisionnels, RegroupementDeNonPere) {
  // A grouping is itself a father, with EstRegroupement set on top and no duration of its own.
  const auto Regroupement = [&] {
    const Cardinal G = Service(0, 0, 0, true);
    Modifier(G, [](TypeServicePrevisionnel& S) { S.EstRegroupement = true; });
    return G;
  };
  // This grouping has a father as its child and is there to stay silent: the expected report names
  // G alone.
  const Cardinal DePeres = Regroupement();
  Lien(DePeres, Service(2, 0, 0, true));
  const Cardinal G = Regroupement();
  // Pere is a valid child of the grouping. Fils is the faulty one: not a father, and with a
  // reduced duration of 1 that serves below to recognise the father made from it.
  const Cardinal Pere = Service(2, 0, 0, true), Fils = Service(0, 0, 1, false, G);
  Lien(G, Pere);
  Lien(G, Fils);
  // Lien does not count children, so the 2 is written by hand to match the two links before the
  // check runs.
  Modifier(G, [](TypeServicePrevisionnel& S) { S.NombreDeFils = 2; });
  EXPECT_EQ((Seule<TXiServicePrevisionnel, TVerificateurRegroupementServicePrevisionnel>(true)),
            (std::vector<String>{u"Un descendant du regroupement n'est pas père numéro " + Num(G),
                                 u"Correction descendants du regroupement numéro " + Num(G)}));
  EXPECT_EQ(Lire(G).NombreDeFils, 2u);
  const TCardinalDynArray Enfants = FBase->Table<TXiRelationServicesPrevisionnels>()->FilsDirectsDistincts(G);
  ASSERT_EQ(Enfants.size(), 2u);
  // The order of the children is not assumed: whichever of the two is not Pere must be the new
  // father. It has to carry the reduced duration of 1 taken over from Fils.
  const Cardinal Nouveau = Enfants[0] == Pere ? Enfants[1] : Enfants[0];
  EXPECT_TRUE(Lire(Nouveau).EstPere);
  EXPECT_EQ(Lire(Nouveau).DureeReduite.FValeur, 1.0);
  EXPECT_TRUE((Seule<TXiServicePrevisionnel, TVerificateurRegroupementServicePrevisionnel>(false)).empty());
}

// A father on an alignment line with its alignment's course is detached from the line in one
// correction, and passes then (what becomes of the alignment and its course is the alignment
// services' business).
TEST_F(VerificateursPrevisionnels, PereAligneAvecCours) {
  // Two places of class duration match the course below, two lessons of one place each, so the
  // durations agree and what remains to report is a father sitting on an alignment line.
  const Cardinal P = Service(2 * Place().FValeur, 0, 0, true);
  Cardinal Ligne = 0;
  const Cardinal A = Alignement({P}, Ligne);
  // The service number is 0 because the course belongs to the alignment and not to the father
  // directly.
  Cours(0, A, {{2, Place(), false, false}});
  using V = TVerificateurCoherencetDuServicePrevisionnelPere;
  EXPECT_EQ((Seule<TXiServicePrevisionnel, V>(true)),
            (std::vector<String>{u"Incohérence du ServicePrevisionnel père numéro " + Num(P),
                                 u"Correction pour le ServicePrevisionnel père numéro " + Num(P)}));
  EXPECT_EQ(Lire(P).NumeroAlignementMatiere, 0u);
  EXPECT_TRUE((Seule<TXiServicePrevisionnel, V>(false)).empty());
}

// Negative durations become 0 when another one is positive; with none positive the first pass
// says it cannot and the second deletes the service. A child of two kinds of duration keeps
// its class duration.
TEST_F(VerificateursPrevisionnels, DureesDesServices) {
  // Reparable is (-1, 2, 0): its split duration is positive, so the -1 can become 0 and the 2 is
  // kept. Irreparable is (-1, -1, 0): putting its negatives to 0 would leave no duration at all.
  const Cardinal Reparable = Service(-1, 2, 0), Irreparable = Service(-1, -1, 0);
  const String Fin = u" (Table TXiServicePrevisionnel ArticleNumero ";
  // The comparison is exact, doubled spaces included, and the article number comes inside the
  // closing parenthesis, after the table's name.
  const auto Faute = [&](Cardinal N) { return u"Des durées sont négatives  : numéro " + Fin + Num(N) + u")"; };
  // Six lines are expected: fault and correction for Reparable, then the fault twice for
  // Irreparable, first followed by the impossible correction and then by the deletion. The
  // repeated fault shows that the row is checked again after a correction that failed.
  EXPECT_EQ((Seule<TXiServicePrevisionnel, TVerificateurDureePositiveServicePrevisionnel>(true)),
            (std::vector<String>{Faute(Reparable), u"Correction des durée négatives  du ServicePrevisionnel numéro " + Num(Reparable),
                                 Faute(Irreparable),
                                 u"Correction impossible sur durée négative du ServicePrevisionnel numéro " + Num(Irreparable),
                                 Faute(Irreparable), u"Suppression du ServicePrevisionnel numéro " + Num(Irreparable)}));
  const TypeServicePrevisionnel R = Lire(Reparable);
  EXPECT_EQ(R.DureeClasse.FValeur, 0.0);
  EXPECT_EQ(R.DureeDedoublee.FValeur, 2.0);
  EXPECT_FALSE(FBase->Table<TXiServicePrevisionnel>()->ArticleExiste(Irreparable));

  // Created only now, so that the first check has not seen it. Reparable is still in the table but
  // holds a single kind of duration, (0, 2, 0), and so adds no line to this report.
  const Cardinal Mixte = Service(1, 0, 1);
  EXPECT_EQ((Seule<TXiServicePrevisionnel, TVerificateurCoherenceDureeServicePrevisionnelFils>(true)),
            (std::vector<String>{u"Durées de genre différents pour servicePrevisionnel Fils numéro " + Num(Mixte),
                                 u"Correction Durée du ServicePrevisionnel fils numéro " + Num(Mixte)}));
  EXPECT_EQ(Lire(Mixte).DureeClasse.FValeur, 1.0);
  EXPECT_EQ(Lire(Mixte).DureeReduite.FValeur, 0.0);
}

// A child without father takes the one its link records; without a link it cannot, and stays.
TEST_F(VerificateursPrevisionnels, PereDuServiceFils) {
  const Cardinal P = Service(2, 0, 0, true);
  // Both children have 0 as their father. Relie differs by the link row added next, the only place
  // from which the father can be recovered; P names itself and is not reported.
  const Cardinal Relie = Service(1, 0, 0), Orphelin = Service(1, 0, 0);
  Lien(P, Relie);
  const auto Faute = [](Cardinal N) {
    return u"NumeroServicePere incorrect (Table TXiServicePrevisionnel ArticleNumero " + Num(N) + u")";
  };
  EXPECT_EQ((Seule<TXiServicePrevisionnel, TVerificateurNumeroServicePereServicePrevisionnel>(true)),
            (std::vector<String>{Faute(Relie), u"Correction NumeroServicePere du ServicePrevisionnel fils numéro " + Num(Relie),
                                 Faute(Orphelin),
                                 u"Correction impossible NumeroServicePere du ServicePrevisionnel fils numéro " + Num(Orphelin)}));
  EXPECT_EQ(Lire(Relie).NumeroServicePere, P);
  // A failed correction does not delete here, unlike that of a service whose durations cannot be
  // repaired.
  EXPECT_TRUE(FBase->Table<TXiServicePrevisionnel>()->ArticleExiste(Orphelin));
}

// An active father with two class structures of one kind loses the lower-numbered one.
TEST_F(VerificateursPrevisionnels, StructuresDUnPere) {
  const Cardinal P = Service(2, 0, 0, true);
  // Creates a class structure of the given kind and the relation row that ties it to P; without
  // that row the structure would not count as one of the father's.
  const auto Structure = [&](TypeGenreDureePrev AGenre) {
    const Cardinal S = Article<TXiStructureClassePrev>([&](TypeStructureClassePrev& X) { X.GenreDuree = AGenre; });
    Article<TXiRelationStructureServiceClassePrev>([&](TypeRelationStructureServiceClassePrev& R) {
      R.NumeroStructure = S;
      R.NumeroService = P;
    });
    return S;
  };
  // The declarators are evaluated from left to right, so Basse is created before Haute. Reduite
  // stands between them to show that the count is made by kind: two of gdpClasse are one too many,
  // one of gdpReduite is not.
  const Cardinal Basse = Structure(gdpClasse), Reduite = Structure(gdpReduite), Haute = Structure(gdpClasse);
  EXPECT_EQ((Seule<TXiServicePrevisionnel, TVerificateurStructurePrevServicePrevisionnel>(true)),
            (std::vector<String>{u"Trop de structures prev pour service previsionnel numéro " + Num(P),
                                 u"Correction StructurePrev du ServicePrevisionnel numéro " + Num(P)}));
  const TXiStructureClassePrev& T = *FBase->Table<TXiStructureClassePrev>();
  EXPECT_FALSE(T.ArticleExiste(Basse));
  EXPECT_TRUE(T.ArticleExiste(Haute));
  EXPECT_TRUE(T.ArticleExiste(Reduite));
}

// A course of both a service alone on its alignment and that alignment becomes the service's
// own course.
TEST_F(VerificateursPrevisionnels, CoursDUnServiceEtDUnAlignement) {
  // One place of duration, equal to the single lesson of the course below, and no other service on
  // the alignment: the double ownership is the only thing to correct.
  const Cardinal S = Service(Place().FValeur, 0, 0);
  Cardinal Ligne = 0;
  const Cardinal A = Alignement({S}, Ligne);
  const Cardinal C = Cours(S, A, {{1, Place(), false, false}});
  EXPECT_EQ((Seule<TXiCoursPrevisionnel, TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel>(true)),
            (std::vector<String>{u"NumeroAlignementPrev * NumeroServicePrev incorrect pour le CoursPrevisionnel numéro " + Num(C),
                                 u"Modification article effectuée"}));
  // The service wins: its number is kept and the alignment's goes back to 0.
  const TypeCoursPrevisionnel L = FBase->Table<TXiCoursPrevisionnel>()->Lire(C);
  EXPECT_EQ(L.NumeroServicePrev, S);
  EXPECT_EQ(L.NumeroAlignementPrev, 0u);
}

// Compositions: 17 are cut to 16; none are made from the service's durations; a lesson of 1.5
// places is reported and rounded, a composition of no lesson is not looked at by that check.
TEST_F(VerificateursPrevisionnels, CompositionsDesCours) {
  const TypeDuree P = Place();
  ASSERT_GT(P.FValeur, 0.0);
  std::vector<TypeCompositionCoursPrev> DixSept;
  // The durations run from 1 to 17 places so that no two compositions are equal; the check's
  // message speaks of different compositions, and 17 is just one above the 16 kept.
  for (Cardinal I = 1; I <= 17; ++I) DixSept.push_back({1, P * static_cast<Double>(I), false, false});
  const Cardinal Trop = Cours(Service(1, 0, 0), 0, DixSept);
  // Two places of class duration, from which the compositions of the empty course are to be
  // derived.
  const Cardinal Service2 = Service(2 * P.FValeur, 0, 0);
  const Cardinal Vide = Cours(Service2, 0, {});
  const String Corrige = u"Correction compositions pour le CoursPrevisionnel numéro ";
  EXPECT_EQ((Seule<TXiCoursPrevisionnel, TVerificateurCompositionCoursPrevisionnel>(true)),
            (std::vector<String>{u"le CoursPrevisionnel a trop de compositions différentes numéro " + Num(Trop), Corrige + Num(Trop),
                                 u"le CoursPrevisionnel n'a pas de composition numéro " + Num(Vide), Corrige + Num(Vide)}));
  const TXiCoursPrevisionnel& T = *FBase->Table<TXiCoursPrevisionnel>();
  EXPECT_EQ(T.Lire(Trop).ListeCompositions.Count(), 16);
  // The expected list comes from the forecast query for the same two places, not from fixed
  // values. The test that it is not empty comes first, since two empty lists would compare equal
  // and prove nothing.
  const TypeListeCompositionCoursPrev Attendu =
      FBase->Requetes<TRequetesPrevisionnels>()->CompositionsPourDuree(TypeDuree{2 * P.FValeur}, false);
  EXPECT_GT(Attendu.Count(), 0);
  EXPECT_EQ(T.Lire(Vide).ListeCompositions, Attendu);

  // The half place belongs to a composition of 0 lessons and is ignored; the fault is the 1.5
  // places of the other. The course created next has the same ignored half place beside a lesson
  // of exactly one place, and must not be reported.
  const Cardinal Demi = Cours(Service(1, 0, 0), 0, {{0, P * 0.5, false, false}, {2, P * 1.5, false, false}});
  Cours(Service(1, 0, 0), 0, {{0, P * 0.5, false, false}, {1, P, false, false}});
  EXPECT_EQ((Seule<TXiCoursPrevisionnel, TVerificateurDureesCoursPrevisionnel>(false)),
            std::vector<String>{u"DureeCours incorrect pour le CoursPrevisionnel numéro " + Num(Demi)});
  Seule<TXiCoursPrevisionnel, TVerificateurDureesCoursPrevisionnel>(true);
  // Entry 0 is the composition of 2 lessons, although the one of 0 lessons was added first: do not
  // count on the order of insertion after a correction.
  const TypeCompositionCoursPrev Arrondie = T.Lire(Demi).ListeCompositions.Lire(0);
  EXPECT_EQ(Arrondie.NombreCours, 2u);
  // Asks for a whole number of places without saying which: 1.5 may become 1 or 2.
  EXPECT_DOUBLE_EQ(Arrondie.DureeCours / P, std::round(Arrondie.DureeCours / P));
}

// Two needs of one line wishing one teacher: the first met is deleted, the other then passes.
TEST_F(VerificateursPrevisionnels, DoublonDeProfesseurPrevisionnel) {
  Cardinal Ligne = 0;
  Alignement({Service(1, 0, 0)}, Ligne);
  const auto Besoin = [&](Cardinal ALigne, Cardinal AProf) {
    return Article<TXiProfesseurPrevisionnel>([&](TypeProfesseurPrevisionnel& B) {
      B.NumeroAlignementMatiere = ALigne;
      B.NumeroProfSouhaite = AProf;
    });
  };
  // With 44, 44 and 45 on the same line only the first two clash. Once Premier is deleted Second
  // is the only one left wishing 44, so a single fault is expected and not one for each member of
  // the pair.
  const Cardinal Premier = Besoin(Ligne, 44), Second = Besoin(Ligne, 44), Autre = Besoin(Ligne, 45);
  EXPECT_EQ((Seule<TXiProfesseurPrevisionnel, TVerificateurDoublonDeProfesseurPrevisionnel>(true)),
            (std::vector<String>{u"Doublon de professeur prévisionnel, prof souhaité (renseigné) déjà présent pour "
                                 u"l'alignement matière numéro " + Num(Premier),
                                 u"Suppression article effectuée"}));
  const TXiProfesseurPrevisionnel& T = *FBase->Table<TXiProfesseurPrevisionnel>();
  EXPECT_FALSE(T.ArticleExiste(Premier));
  EXPECT_TRUE(T.ArticleExiste(Second));
  EXPECT_TRUE(T.ArticleExiste(Autre));
}

// A split class structure of one structure gets two.
TEST_F(VerificateursPrevisionnels, StructureDedoublee) {
  const Cardinal S = Article<TXiStructureClassePrev>([](TypeStructureClassePrev& X) {
    X.GenreDuree = gdpDedoublee;
    X.NombreStructures = 1;
  });
  // A whole-class structure with the same count of 1, which is right for its kind: the report must
  // name the split one alone.
  Article<TXiStructureClassePrev>([](TypeStructureClassePrev& X) {
    X.GenreDuree = gdpClasse;
    X.NombreStructures = 1;
  });
  EXPECT_EQ((Seule<TXiStructureClassePrev, TVerificateurNbStructuresDedStructureClassePrev>(true)),
            (std::vector<String>{u"La structure dedoublée n'a pas 2 structures pour la StructureClassePrev  numéro " + Num(S),
                                 u"Correction nb. strucures ded. pour la StructureClassePrev numéro " + Num(S)}));
  EXPECT_EQ(FBase->Table<TXiStructureClassePrev>()->Lire(S).NombreStructures, 2u);
}

// A forecast structure of 3 classes with 1 relation gets the relations of indices 2 and 3 (the
// discipline of its first subject-MEF relation); one of 1 with 3 loses the two highest indices.
TEST_F(VerificateursPrevisionnels, RelationsDisciplineDesStructures) {
  const Cardinal Discipline = Article<TXiDiscipline>([](TypeDiscipline& D) { D.Nom = u"LETTRES"; });
  // Carries the discipline that the added relations must take; each structure is tied to it below
  // by a relation row.
  const Cardinal Relation = Article<TXiRelationMatiereMEF>([&](TypeRelationMatiereMEF& R) {
    R.NumeroMatiere = FMatiere;
    R.NumeroDiscipline = Discipline;
  });
  const auto Structure = [&](Cardinal AClasses, Cardinal AIndices) {
    const Cardinal S = Article<TXiStructurePRV>([&](TypeStructurePRV& X) {
      X.NumeroMatiere = FMatiere;
      X.NombreClasses = AClasses;
      X.DureeMEF = TypeDuree{static_cast<Double>(FIdent)};
    });
    Article<TXiRelationStructureMatiereMEF>([&](TypeRelationStructureMatiereMEF& L) {
      L.NumeroStructure = S;
      L.NumeroRelationMatiereMEF = Relation;
    });
    // These relations are given indices from 1 upwards but no discipline, which is why the ones
    // that survive the correction are expected with 0.
    for (Cardinal I = 1; I <= AIndices; ++I)
      Article<TXiRelationDisciplineStructurePRV>([&](TypeRelationDisciplineStructurePRV& R) {
        R.NumeroStructure = S;
        R.IndiceStructure = I;
        R.GenreStructure = GS_Classe;
      });
    return S;
  };
  // Manque wants 3 and has index 1, so 2 and 3 must be added. Exces wants 1 and has 1, 2 and 3, so
  // 3 and 2 must go.
  const Cardinal Manque = Structure(3, 1), Exces = Structure(1, 3);
  const auto Faute = [](Cardinal N) {
    return u"Le nombre de Relations DisciplineStructurePRV n'est pas cohérent pour la StructurePRV numéro " + Num(N);
  };
  // Only the faults are reported, with no line for the correction although it is made; the repairs
  // can be seen in the table alone.
  EXPECT_EQ((Seule<TXiStructurePRV, TVerificateurCoherenceRelationsDisciplineDeStructurePRV>(true)),
            (std::vector<String>{Faute(Manque), Faute(Exces)}));
  const TXiRelationDisciplineStructurePRV& R = *FBase->Table<TXiRelationDisciplineStructurePRV>();
  // Lists index and discipline in the order the query returns them, so the comparisons below also
  // require that order to be by rising index.
  const auto Indices = [&](Cardinal S) {
    std::vector<std::pair<Cardinal, Cardinal>> L;
    for (const Cardinal N : R.DisciplinesDeStructureDeGenre(S, GS_Classe))
      L.emplace_back(R.Lire(N).IndiceStructure, R.Lire(N).NumeroDiscipline);
    return L;
  };
  // The relation already there keeps its discipline of 0; only the two added ones receive
  // Discipline.
  EXPECT_EQ(Indices(Manque), (std::vector<std::pair<Cardinal, Cardinal>>{{1, 0}, {2, Discipline}, {3, Discipline}}));
  EXPECT_EQ(Indices(Exces), (std::vector<std::pair<Cardinal, Cardinal>>{{1, 0}}));
}

// An alignment of one service takes the default colour 536870911; one of two services is not
// looked at for its colour or its subject.
TEST_F(VerificateursPrevisionnels, CouleurEtMatiereDesAlignements) {
  Cardinal Ligne = 0;
  // Both alignments are created with the colour 0x0000FF, so the number of services is what
  // separates them. The second call overwrites Ligne, which this test does not use.
  const Cardinal Seul = Alignement({Service(1, 0, 0)}, Ligne);
  const Cardinal Deux = Alignement({Service(1, 0, 0), Service(1, 0, 0)}, Ligne);
  EXPECT_EQ((Seule<TXiAlignementPrevisionnel, TVerificateurCoherenceCouleurDAlignementPrevisionnel>(true)),
            (std::vector<String>{u"Couleur incorrect pour le AlignementPrevisionnel Numéro = " + Num(Seul),
                                 u"Modification article effectuée"}));
  EXPECT_EQ(FBase->Table<TXiAlignementPrevisionnel>()->Lire(Seul).Couleur, 536870911u);
  EXPECT_EQ(FBase->Table<TXiAlignementPrevisionnel>()->Lire(Deux).Couleur, 0x0000FFu);
  // Seul passes because its subject is that of its one service, FMatiere for both.
  EXPECT_TRUE((Seule<TXiAlignementPrevisionnel, TVerificateurCoherenceMatiereDAlignementPrevisionnel>(false)).empty());
}

// The four one-off corrections each run their one check, corrected, over the whole table and
// add its report to the caller's; the other checks of the table are not run.
TEST_F(VerificateursPrevisionnels, CorrectionsPonctuelles) {
  // One defect is seeded for each of the four operations, all in the same base. This one is a
  // split structure counting 1 instead of 2.
  const Cardinal Dedoublee = Article<TXiStructureClassePrev>([](TypeStructureClassePrev& X) {
    X.GenreDuree = gdpDedoublee;
    X.NombreStructures = 1;
  });
  // This child is on no alignment line, which the second operation must put right; the father
  // created after it is on one, which the third must undo.
  const Cardinal Fils = Service(1, 0, 0);
  const Cardinal Pere = Service(2, 0, 0, true);
  Cardinal Ligne = 0;
  Alignement({Pere}, Ligne);
  // The relation gives the subject a duration of 2 while the structure tied to it below says 3:
  // this gap is what the fourth operation reports.
  const Cardinal Relation = Article<TXiRelationMatiereMEF>([&](TypeRelationMatiereMEF& R) {
    R.NumeroMatiere = FMatiere;
    R.DureeClasseEtablissement = TypeDuree{2};
  });
  const Cardinal Structure = Article<TXiStructurePRV>([&](TypeStructurePRV& X) {
    X.NumeroMatiere = FMatiere;
    X.DureeMEF = TypeDuree{3};
  });
  Article<TXiRelationStructureMatiereMEF>([&](TypeRelationStructureMatiereMEF& L) {
    L.NumeroStructure = Structure;
    L.NumeroRelationMatiereMEF = Relation;
  });
  struct Cas {
    // A plain function pointer, so the operations listed must be static methods that take the base
    // and the caller's error and nothing else.
    void (*Operation)(TBaseXiDor*, TRef<IErreur>&);
    String Faute;
  };
  // The messages contain article numbers, so the table can be built only after the rows have been
  // created.
  const Cas cCas[] = {
      {&TVerificateurStructureClassePrev::VerifierNbStructuresDedStructureClassePrev,
       u"La structure dedoublée n'a pas 2 structures pour la StructureClassePrev  numéro " + Num(Dedoublee)},
      {&TVerificateurServicePrevisionnel::CorrigerAlignementInexistantPourFils,
       u"Incohérence, pas d'alignement du ServicePrevisionnel numéro " + Num(Fils)},
      {&TVerificateurServicePrevisionnel::VerifierServicePrevisionnelDe15000A15011,
       u"Incohérence du ServicePrevisionnel père numéro " + Num(Pere)},
      {&TVerificateurStructurePRV::VerifierCoherenceDureeDesStructuresPRV,
       u"DureeMEF incohérente avec MatiereMef pour la structurePRV " + Num(Structure)},
  };
  for (const Cas& C : cCas) {
    // Each operation receives an error that already has a text. It must add to that one and not
    // replace it, so "Mère" has to remain the first line.
    TRef<IErreur> Mere = NouvelleErreur(u"Mère");
    C.Operation(FBase, Mere);
    const std::vector<String> L = LignesDuRapport(TexteErreur(Mere));
    // Looks for the expected line among the others, not for an exact report: the operations go
    // over whole tables in turn, on a base the previous ones have already changed.
    EXPECT_NE(std::find(L.begin(), L.end(), C.Faute), L.end()) << StringVersUtf8(C.Faute);
    EXPECT_EQ(L.front(), u"Mère");
  }
  EXPECT_EQ(FBase->Table<TXiStructureClassePrev>()->Lire(Dedoublee).NombreStructures, 2u);
  EXPECT_NE(Lire(Fils).NumeroAlignementMatiere, 0u);
  EXPECT_EQ(Lire(Pere).NumeroAlignementMatiere, 0u);
  // The durations 2 and 3 are not reconciled: the structure ends with no link to any subject-MEF
  // relation.
  EXPECT_TRUE(FBase->Table<TXiRelationStructureMatiereMEF>()->NumerosDeStructure(Structure).empty());
}

// The lines' deletion by the retry frame reports "numero" without accent.
TEST_F(VerificateursPrevisionnels, SuppressionDUneLigneDAlignement) {
  Cardinal Ligne = 0;
  // No service refers to this line, so its deletion has nothing to detach.
  Alignement({}, Ligne);
  // The call is given the line's number and no base, yet the row must disappear from FBase: it has
  // to work on the same base as the fixture. It returns its report as text, compared here in full.
  EXPECT_EQ(TVerificationPrevisionnelle<TSuppressionAlignementMatierePrevisionnel>::SupprimerPrevisionnel(Ligne),
            u"Suppression de l'AlignementMatierePrevisionnel numero " + Num(Ligne));
  EXPECT_FALSE(FBase->Table<TXiAlignementMatierePrevisionnel>()->ArticleExiste(Ligne));
}

}  // namespace
}  // namespace test
}  // namespace qv
