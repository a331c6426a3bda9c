/*
 * Checks a sorted set of Cardinal values without duplicates, together with its storage capacity,
 * its copies and its iterator. Small cases fix exact contents, positions and return values. Two
 * randomized tests then compare grouped insertion with single insertions, and long runs of mixed
 * operations with std::set. Copies and iterators must keep their values when the set they came
 * from changes. The generators have fixed seeds, so a failing run can be repeated.
 */
#include "core/base/EnsembleCardinal.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace qv {
namespace {

// Accepts values in any order and with repeats, since AjouterTableau sorts them and drops
// duplicates. Expected values can therefore be listed in an order that differs from the stored
// one.
TypeEnsembleCardinal Ensemble(std::initializer_list<Cardinal> AValeurs) {
  TypeEnsembleCardinal E;
  E.Initialiser();
  E.AjouterTableau(AValeurs);
  return E;
}

// Runs AAction and requires an ERangeError with the exact message. FAIL returns from this helper
// only, so the calling test goes on, and an exception of another type passes through to the test.
void AttendreErreurEtendue(const std::function<void()>& AAction) {
  try {
    AAction();
    FAIL() << "ERangeError attendue";
  } catch (const ERangeError& E) {
    EXPECT_EQ(E.Message(), u"Erreur de vérification d'étendue");
  }
}

TEST(EnsembleCardinal, AjoutTrieSansDoublonEtCapacites) {
  TypeEnsembleCardinal E;
  E.Initialiser();
  EXPECT_TRUE(E.Ajouter(5));
  EXPECT_TRUE(E.Ajouter(3));
  EXPECT_TRUE(E.Ajouter(9));
  EXPECT_FALSE(E.Ajouter(3));
  EXPECT_EQ(E.GetTableau(), (TCardinalDynArray{3, 5, 9}));
  EXPECT_EQ(E.Capacite(), 8);

  // A value already present changes nothing, not even shared storage.
  TypeEnsembleCardinal Copie = E;
  EXPECT_FALSE(Copie.Ajouter(5));
  EXPECT_EQ(Copie.Count(), 3);
  EXPECT_TRUE(Copie.Egal(E));

  TypeEnsembleCardinal Croissant;
  std::vector<Integer> Capacites;
  for (Cardinal V = 20; V > 0; --V) {  // descending: every insertion shifts
    Croissant.Ajouter(V);
    Capacites.push_back(Croissant.Capacite());
  }
  // Storage starts at 8 and grows by half when full: the 9th value gives 12, the 13th gives 18 and
  // the 19th gives 27. Index 8 is the 9th insertion.
  EXPECT_EQ(Capacites[0], 8);
  EXPECT_EQ(Capacites[8], 12);
  EXPECT_EQ(Capacites[12], 18);
  EXPECT_EQ(Croissant.GetElement(0), 1u);
  EXPECT_EQ(Croissant.GetElement(-1), 20u);
  Croissant.Initialiser();
  EXPECT_EQ(Croissant.Count(), 0);
  // Initialiser empties the set but keeps its 27 places, while Vider below gives the storage back.
  EXPECT_EQ(Croissant.Capacite(), 27);
  Croissant.Vider();
  EXPECT_EQ(Croissant.Capacite(), 0);

  TypeEnsembleCardinal Grand = Ensemble({4294967295u, 0, 2147483648u});
  // Values above 2147483647 must sort as unsigned; read as signed, 4294967295 would be -1 and come
  // first.
  EXPECT_EQ(Grand.GetTableau(), (TCardinalDynArray{0, 2147483648u, 4294967295u}));
}

TEST(EnsembleCardinal, AffecterEtTableaux) {
  TypeEnsembleCardinal E = Ensemble({1, 2, 3, 4, 5, 6, 7, 8, 9});
  E.Affecter({7, 2, 7});
  EXPECT_EQ(E.GetTableau(), (TCardinalDynArray{2, 7}));
  // Affecter sizes the storage by the length of the array, here 3, although the repeated 7 leaves
  // only two values.
  EXPECT_EQ(E.Capacite(), 3);
  E.Affecter({});
  EXPECT_EQ(E.Count(), 0);
  EXPECT_EQ(E.Capacite(), 0);
  EXPECT_TRUE(E.GetTableau().empty());
  EXPECT_TRUE(TypeEnsembleCardinal().GetTableau().empty());

  E = Ensemble({1, 2});
  EXPECT_TRUE(E.EgalTableau({1, 2}));
  // The array is compared place by place, so it must already be ascending and free of repeats to
  // match.
  EXPECT_FALSE(E.EgalTableau({2, 1}));
  EXPECT_FALSE(E.EgalTableau({1, 2, 2}));
  EXPECT_TRUE(TypeEnsembleCardinal().EgalTableau({}));
}

TEST(EnsembleCardinal, AjoutsGroupesCommeAjoutsSuccessifs) {
  // Large arrays are merged at once: same values and same capacity as inserting one by one.
  std::mt19937 Alea(7);
  for (int Essai = 0; Essai < 300; ++Essai) {
    TypeEnsembleCardinal Depart;
    for (int I = static_cast<int>(Alea() % 40); I > 0; --I) Depart.Ajouter(Alea() % 500);
    if (Essai % 3 == 0) Depart.Initialiser();  // storage kept, count 0
    TCardinalDynArray Valeurs;
    for (int I = static_cast<int>(Alea() % 120); I > 0; --I) Valeurs.push_back(Alea() % 500);

    TypeEnsembleCardinal UnParUn = Depart, Groupe = Depart;
    for (Cardinal V : Valeurs) UnParUn.Ajouter(V);
    Groupe.AjouterTableau(Valeurs);
    ASSERT_EQ(Groupe.GetTableau(), UnParUn.GetTableau());
    // The merge has to follow the same growth steps as single insertions, including when Depart
    // has count 0 but still owns storage.
    ASSERT_EQ(Groupe.Capacite(), UnParUn.Capacite());

    TypeEnsembleCardinal Affecte = Depart;
    Affecte.Affecter(Valeurs);
    TypeEnsembleCardinal Attendu;
    for (Cardinal V : Valeurs) Attendu.Ajouter(V);
    ASSERT_EQ(Affecte.GetTableau(), Attendu.GetTableau());
    // Repeats in Valeurs count towards the capacity, and an empty array gives 0 whatever Depart
    // held.
    ASSERT_EQ(Affecte.Capacite(), static_cast<Integer>(Valeurs.size()));
  }
  // Depart is never changed through its copies.
  TypeEnsembleCardinal A = Ensemble({1, 2, 3});
  TypeEnsembleCardinal B = A;
  TCardinalDynArray Beaucoup;
  for (Cardinal V = 100; V > 0; --V) Beaucoup.push_back(V);
  B.AjouterTableau(Beaucoup);
  EXPECT_EQ(A.GetTableau(), (TCardinalDynArray{1, 2, 3}));
  // The 100 values include 1, 2 and 3, which B already holds, so the union has 100 values and not
  // 103.
  EXPECT_EQ(B.Count(), 100);
}

TEST(EnsembleCardinal, CopieEtIterateur) {
  TypeEnsembleCardinal A = Ensemble({1, 4, 6});
  TypeEnsembleCardinal B = A;
  B.Ajouter(5);
  EXPECT_EQ(A.GetTableau(), (TCardinalDynArray{1, 4, 6}));
  EXPECT_EQ(B.GetTableau(), (TCardinalDynArray{1, 4, 5, 6}));

  auto Iterateur = A.GetIterateur();
  EXPECT_TRUE(A.Retirer(4));
  EXPECT_FALSE(A.Retirer(4));
  A.Ajouter(0);
  A.RetirerTableau({6});
  std::vector<Cardinal> Vus;
  while (Iterateur.Valide()) Vus.push_back(Iterateur.Suivant());
  // The iterator walks the values present when GetIterateur was called: 4 and 6 are seen although
  // removed, and the added 0 is not.
  EXPECT_EQ(Vus, (std::vector<Cardinal>{1, 4, 6}));
  EXPECT_EQ(A.GetTableau(), (TCardinalDynArray{0, 1}));

  // The set may be changed while it is walked.
  TypeEnsembleCardinal C = Ensemble({1, 2, 3, 4});
  for (auto It = C.GetIterateur(); It.Valide();) {
    const Cardinal V = It.Suivant();
    if (V % 2 == 0) C.Retirer(V);
  }
  EXPECT_EQ(C.GetTableau(), (TCardinalDynArray{1, 3}));
}

TEST(EnsembleCardinal, PositionsEtRecherche) {
  TypeEnsembleCardinal E = Ensemble({1, 3, 7});
  Integer Position = -1;
  EXPECT_FALSE(E.Chercher(4, Position));
  // When the value is absent, Position is where it would be inserted: 4 goes between 3 and 7, at
  // index 2. A value above all others gives Count, here 3.
  EXPECT_EQ(Position, 2);
  EXPECT_FALSE(E.Chercher(0, Position));
  EXPECT_EQ(Position, 0);
  EXPECT_FALSE(E.Chercher(8, Position));
  EXPECT_EQ(Position, 3);
  EXPECT_TRUE(E.Chercher(7, Position));
  EXPECT_EQ(Position, 2);
  EXPECT_FALSE(TypeEnsembleCardinal().Chercher(1, Position));
  EXPECT_EQ(Position, 0);
  EXPECT_TRUE(E.Contient(3));
  EXPECT_FALSE(E.Contient(2));
  EXPECT_FALSE(TypeEnsembleCardinal().Contient(0));

  EXPECT_EQ(E.GetElement(-1), 7u);
  // With three values the valid positions run from -3 to 2, negative ones counting back from the
  // end. Extraire refuses 3 in the same way.
  AttendreErreurEtendue([&] { E.GetElement(3); });
  AttendreErreurEtendue([&] { E.GetElement(-4); });
  AttendreErreurEtendue([] { TypeEnsembleCardinal().GetElement(0); });
  AttendreErreurEtendue([&] { E.Extraire(3); });

  // Extraire returns the value and removes it, so the next position applies to the shortened set
  // {1, 3}.
  EXPECT_EQ(E.Extraire(-1), 7u);
  EXPECT_EQ(E.Extraire(0), 1u);
  EXPECT_EQ(E.GetTableau(), (TCardinalDynArray{3}));
}

TEST(EnsembleCardinal, Comparaisons) {
  // Counts are compared first and their difference is the result: 2 - 3 = -1, then 4 - 1 = 3 even
  // though 9 is the larger value. With equal counts the values decide, and only the sign is
  // returned: 5 against 3 gives 1.
  EXPECT_EQ(TypeEnsembleCardinal::Comparer(Ensemble({1, 2}), Ensemble({1, 2, 3})), -1);
  EXPECT_EQ(TypeEnsembleCardinal::Comparer(Ensemble({1, 2, 3, 4}), Ensemble({9})), 3);
  EXPECT_EQ(TypeEnsembleCardinal::Comparer(Ensemble({1, 5}), Ensemble({1, 3})), 1);
  // The comparison must be unsigned: as a signed number 4294967295 would be -1 and the result
  // would turn positive.
  EXPECT_EQ(TypeEnsembleCardinal::Comparer(Ensemble({1, 3}), Ensemble({1, 4294967295u})), -1);
  EXPECT_EQ(TypeEnsembleCardinal::Comparer(TypeEnsembleCardinal(), TypeEnsembleCardinal()), 0);

  const TypeEnsembleCardinal Vide;
  const TypeEnsembleCardinal A = Ensemble({2, 4, 6, 8});
  EXPECT_TRUE(Vide.EstInclusDans(A));
  EXPECT_TRUE(Vide.EstInclusDans(Vide));
  EXPECT_TRUE(Ensemble({2, 8}).EstInclusDans(A));
  EXPECT_FALSE(Ensemble({2, 5}).EstInclusDans(A));
  EXPECT_FALSE(Ensemble({2, 4, 6, 8, 10}).EstInclusDans(A));
  // An empty set is included in every set but shares no value with one, so both directions answer
  // false.
  EXPECT_FALSE(A.ContientUnDe(Vide));
  EXPECT_FALSE(Vide.ContientUnDe(A));
  EXPECT_TRUE(A.ContientUnDe(Ensemble({1, 6})));
  EXPECT_FALSE(A.ContientUnDe(Ensemble({1, 7})));
  EXPECT_TRUE(A.Egal(Ensemble({8, 6, 4, 2})));
  EXPECT_TRUE(A.Different(Ensemble({2, 4, 6})));
}

TEST(EnsembleCardinal, OperationsEnsemblistes) {
  TypeEnsembleCardinal A = Ensemble({1, 3, 5, 7});
  const TypeEnsembleCardinal B = Ensemble({3, 4, 7, 10});

  TypeEnsembleCardinal C = Ensemble({99});
  TypeEnsembleCardinal::CalculerUnion(A, B, C);
  EXPECT_EQ(C.GetTableau(), (TCardinalDynArray{1, 3, 4, 5, 7, 10}));
  // The former content of C is replaced. Its capacity is not trimmed to the result: 8 for six
  // values here, then 4 for two and 4 for one.
  EXPECT_EQ(C.Capacite(), 8);
  TypeEnsembleCardinal::CalculerDifference(A, B, C);
  EXPECT_EQ(C.GetTableau(), (TCardinalDynArray{1, 5}));
  EXPECT_EQ(C.Capacite(), 4);
  TypeEnsembleCardinal::CalculerIntersection(A, Ensemble({7}), C);
  EXPECT_EQ(C.GetTableau(), (TCardinalDynArray{7}));
  EXPECT_EQ(C.Capacite(), 4);

  TypeEnsembleCardinal Copie = A;
  // The return value counts real changes: only 4 and 10 are new to A. Below, RetirerEnsemble finds
  // all four values of B and answers 4.
  EXPECT_EQ(A.AjouterEnsemble(B), 2);
  EXPECT_EQ(A.GetTableau(), (TCardinalDynArray{1, 3, 4, 5, 7, 10}));
  EXPECT_EQ(Copie.GetTableau(), (TCardinalDynArray{1, 3, 5, 7}));
  EXPECT_EQ(A.RetirerEnsemble(B), 4);
  EXPECT_EQ(A.GetTableau(), (TCardinalDynArray{1, 5}));
  A.FusionnerTableau({9, 0, 9, 5});
  EXPECT_EQ(A.GetTableau(), (TCardinalDynArray{0, 1, 5, 9}));
  A.IntersecterTableau({9, 1, 2});
  EXPECT_EQ(A.GetTableau(), (TCardinalDynArray{1, 9}));
  A.Intersecter(Ensemble({9}));
  EXPECT_EQ(A.GetTableau(), (TCardinalDynArray{9}));
  // The second 9 finds nothing left to remove and 3 was never there, so the count is 1.
  EXPECT_EQ(A.RetirerTableau({9, 9, 3}), 1);
  EXPECT_EQ(A.Count(), 0);

  // An operand may be the set itself.
  TypeEnsembleCardinal S = Ensemble({2, 3, 5});
  EXPECT_EQ(S.AjouterEnsemble(S), 0);
  S.Intersecter(S);
  EXPECT_EQ(S.GetTableau(), (TCardinalDynArray{2, 3, 5}));
  // The operand empties together with the set, yet all three removals must be counted.
  EXPECT_EQ(S.RetirerEnsemble(S), 3);
  EXPECT_EQ(S.Count(), 0);
}

TEST(EnsembleCardinal, ConformeAUnEnsembleDeReference) {
  std::mt19937 Alea(42);
  TypeEnsembleCardinal E;
  std::set<Cardinal> Reference;
  for (int I = 0; I < 5000; ++I) {
    const Cardinal V = Alea() % 400;
    switch (Alea() % 4) {
      case 0:
      case 1:
        // Two of the four draws add a value, so the set fills up and both outcomes, new and
        // already present, occur.
        EXPECT_EQ(E.Ajouter(V), Reference.insert(V).second);
        break;
      case 2:
        EXPECT_EQ(E.Retirer(V), Reference.erase(V) == 1);
        break;
      default: {
        TypeEnsembleCardinal Autre;
        std::set<Cardinal> AutreReference;
        for (int K = 0; K < 20; ++K) {
          const Cardinal W = Alea() % 400;
          Autre.Ajouter(W);
          AutreReference.insert(W);
        }
        const auto Mode = Alea() % 3;
        if (Mode == 0) {
          E.AjouterEnsemble(Autre);
          Reference.insert(AutreReference.begin(), AutreReference.end());
        } else if (Mode == 1) {
          E.RetirerEnsemble(Autre);
          for (Cardinal W : AutreReference) Reference.erase(W);
        } else {
          // This branch works on a copy: E must stay unchanged, because Reference is not updated
          // here.
          TypeEnsembleCardinal Union = E;
          Union.AjouterEnsemble(Autre);
          EXPECT_TRUE(E.EstInclusDans(Union));
          EXPECT_TRUE(Autre.EstInclusDans(Union));
        }
      }
    }
    // std::set iterates in ascending order without repeats, the form EgalTableau needs. The fatal
    // check stops at the first step where the two differ.
    ASSERT_TRUE(E.EgalTableau(TCardinalDynArray(Reference.begin(), Reference.end())));
  }
}

}  // namespace
}  // namespace qv
