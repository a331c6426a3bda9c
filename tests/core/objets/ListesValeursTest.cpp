/*
 * Checks the value lists for cardinals, strings, objects and 64-bit keys. Copies and iterators
 * share a list's storage until one side writes, so many tests take a copy or an iterator first,
 * change the list, then verify that the earlier view is intact. Capacity is checked apart from
 * content, because growth follows a fixed sequence that grouped and single appends must both
 * respect. The sort is compared with a reference quicksort written here, since even the order of
 * ties is part of what is expected.
 */
#include "core/base/ListesValeurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "core/objets/ObjetInterfacable.h"
#include "core/base/Unicode.h"

namespace qv {
namespace {

// Builds its list by appending, so up to eight values give a capacity of 8, which the copy tests
// count on to have spare room.
TypeListeCardinal Liste(std::initializer_list<Cardinal> AValeurs) {
  TypeListeCardinal L;
  L.Initialiser();
  L.AjouterTableau(AValeurs);
  return L;
}

TCardinalDynArray Elements(const TypeListeCardinal& L) { return L.GetTableau(); }

// Passes only if the action raises ERangeError with this exact message; another exception type
// escapes to the test. FAIL returns from this helper alone, so the calling test goes on.
void AttendreErreurEtendue(const std::function<void()>& AAction) {
  try {
    AAction();
    FAIL() << "ERangeError attendue";
  } catch (const ERangeError& E) {
    EXPECT_EQ(E.Message(), u"Erreur de vérification d'étendue");
  }
}

TEST(ListesValeurs, CapaciteCroitA8Puis12Puis18) {
  TypeListeCardinal L;
  L.Initialiser();
  EXPECT_EQ(L.Capacite(), 0);
  std::vector<Integer> Capacites;
  for (Cardinal I = 0; I < 19; ++I) {
    EXPECT_EQ(L.Ajouter(I * 10), static_cast<Integer>(I));
    Capacites.push_back(L.Capacite());
  }
  EXPECT_EQ(Capacites[0], 8);
  EXPECT_EQ(Capacites[7], 8);
  EXPECT_EQ(Capacites[8], 12);
  EXPECT_EQ(Capacites[12], 18);
  EXPECT_EQ(Capacites[18], 27);

  // Initialiser keeps the storage: refilling does not resize.
  L.Initialiser();
  EXPECT_EQ(L.Count(), 0);
  for (Cardinal I = 0; I < 27; ++I) L.Ajouter(I);
  EXPECT_EQ(L.Capacite(), 27);
  L.Vider();
  EXPECT_EQ(L.Capacite(), 0);
  EXPECT_TRUE(L.GetTableau().empty());
}

TEST(ListesValeurs, AjoutsGroupesDonnentLaCapaciteDesAjoutsSuccessifs) {
  // One growth for the whole array, to the capacity one-by-one appends would reach.
  for (Cardinal N : {1u, 8u, 9u, 13u, 19u, 100u}) {
    TypeListeCardinal Un, Groupe;
    TCardinalDynArray Valeurs;
    for (Cardinal I = 0; I < N; ++I) {
      Un.Ajouter(I);
      Valeurs.push_back(I);
    }
    Groupe.Ajouter(999);
    Groupe.Initialiser();  // keeps a storage of 8 with a stale element
    Groupe.AjouterTableau(Valeurs);
    EXPECT_EQ(Groupe.Capacite(), Un.Capacite()) << N;
    EXPECT_EQ(Groupe.GetTableau(), Valeurs);

    // Doubling may cross several growth steps at once: for N = 8 the list must go from 8 past 12
    // to 18 to hold 16 elements. Double also shares Un's storage while it reads from it.
    TypeListeCardinal Double = Un;
    Double.AjouterListe(Un);
    TypeListeCardinal Successifs = Un;
    for (Cardinal V : Valeurs) Successifs.Ajouter(V);
    EXPECT_EQ(Double.Capacite(), Successifs.Capacite()) << N;
    EXPECT_TRUE(Double == Successifs);
  }
}

TEST(ListesValeurs, CopieSurEcriture) {
  TypeListeCardinal A = Liste({1, 2, 3});
  ASSERT_EQ(A.Capacite(), 8);
  TypeListeCardinal B = A;  // shares A's storage, which has spare room

  B.Ajouter(4);
  EXPECT_EQ(Elements(A), (TCardinalDynArray{1, 2, 3}));
  EXPECT_EQ(Elements(B), (TCardinalDynArray{1, 2, 3, 4}));
  EXPECT_EQ(B.Capacite(), 8);  // a private copy of the whole storage

  // Each copy below starts on A's storage and is changed by a different operation; A is checked
  // after all of them, so one that wrote in place would show there.
  TypeListeCardinal C = A;
  C.Inserer(0, 9);
  TypeListeCardinal D = A;
  EXPECT_EQ(D.SupprimerA(1), 2u);
  TypeListeCardinal E = A;
  // The comparer reverses the order: -1 when X is greater, otherwise the bool X < Y converts to 1
  // or 0.
  E.Trier([](Cardinal X, Cardinal Y) { return X > Y ? -1 : X < Y; });
  TypeListeCardinal F = A;
  // A capacity below the count cuts the tail: 3 is lost.
  F.SetCapacite(2);
  TypeListeCardinal G = A;
  // Source and target are the same list, so the elements to add must be read as they were before
  // the growth: three become six, not more.
  G.AjouterListe(G);
  EXPECT_EQ(Elements(A), (TCardinalDynArray{1, 2, 3}));
  EXPECT_EQ(Elements(C), (TCardinalDynArray{9, 1, 2, 3}));
  EXPECT_EQ(Elements(D), (TCardinalDynArray{1, 3}));
  EXPECT_EQ(Elements(E), (TCardinalDynArray{3, 2, 1}));
  EXPECT_EQ(Elements(F), (TCardinalDynArray{1, 2}));
  EXPECT_EQ(Elements(G), (TCardinalDynArray{1, 2, 3, 1, 2, 3}));

  // Storage left by Initialiser is shared too: the copy never sees the new elements.
  TypeListeCardinal H = A;
  A.Initialiser();
  A.Ajouter(7);
  EXPECT_EQ(Elements(H), (TCardinalDynArray{1, 2, 3}));
  EXPECT_EQ(Elements(A), (TCardinalDynArray{7}));
}

TEST(ListesValeurs, IterateurSurInstantane) {
  TypeListeCardinal L = Liste({5, 1, 4});
  // Each iterator keeps the list as it was when taken: Avant sees three elements, ApresAjout also
  // sees the 8, and neither notices the later removal and sort.
  auto Avant = L.GetIterateur();
  L.Ajouter(8);
  auto ApresAjout = L.GetIterateur();
  L.SupprimerA(0);
  L.Trier();

  std::vector<Cardinal> Vus;
  while (Avant.Valide()) Vus.push_back(Avant.Suivant());
  EXPECT_EQ(Vus, (std::vector<Cardinal>{5, 1, 4}));
  Vus.clear();
  while (ApresAjout.Valide()) Vus.push_back(ApresAjout.Suivant());
  EXPECT_EQ(Vus, (std::vector<Cardinal>{5, 1, 4, 8}));
  EXPECT_EQ(Elements(L), (TCardinalDynArray{1, 4, 8}));
  // Avant was read to its end above, so one more step is a range error.
  AttendreErreurEtendue([&] { Avant.Suivant(); });

  TypeListeCardinal Vide;
  EXPECT_FALSE(Vide.GetIterateur().Valide());
}

TEST(ListesValeurs, PositionsNegativesEtErreurEtendue) {
  TypeListeCardinal L = Liste({10, 20, 30});
  // A negative position counts from the end, as Count() + position: with three elements, -1 is 2
  // and -3 is 0, while -4 gives -1 and is refused.
  EXPECT_EQ(L.GetElement(-1), 30u);
  EXPECT_EQ(L.GetElement(-3), 10u);
  EXPECT_EQ(L.GetElement(0), 10u);
  AttendreErreurEtendue([&] { L.GetElement(3); });
  AttendreErreurEtendue([&] { L.GetElement(-4); });
  AttendreErreurEtendue([&] { TypeListeCardinal().GetElement(0); });
  AttendreErreurEtendue([&] { L.SupprimerA(3); });
  // Insertion accepts one position more than reading does, Count() itself, here 3; 4 is already
  // too far.
  AttendreErreurEtendue([&] { L.Inserer(4, 1); });
  // The refused calls above changed nothing.
  EXPECT_EQ(Elements(L), (TCardinalDynArray{10, 20, 30}));

  L.Inserer(-1, 25);  // before the last
  L.Inserer(4, 40);   // Count() appends
  L.Inserer(0, 5);
  EXPECT_EQ(Elements(L), (TCardinalDynArray{5, 10, 20, 25, 30, 40}));
  EXPECT_EQ(L.SupprimerA(-1), 40u);
  // After 40 has gone, the list is 5, 10, 20, 25, 30, so position 2 holds 20.
  EXPECT_EQ(L.SupprimerA(2), 20u);
  EXPECT_EQ(Elements(L), (TCardinalDynArray{5, 10, 25, 30}));
}

TEST(ListesValeurs, Recherches) {
  EXPECT_EQ(TypeListeCardinal().IndexDe(1, 0), -1);
  TypeListeCardinal L = Liste({7, 8, 7, 9});
  // An absent value gives -(Count() + 1), so -4 for three elements and -1 for an empty list.
  // Callers must test for a negative result, not for -1.
  EXPECT_EQ(Liste({1, 2, 3}).IndexDe(4, 0), -4);
  EXPECT_EQ(L.IndexDe(7, 0), 0);
  EXPECT_EQ(L.IndexDe(7, 1), 2);
  // -2 starts at 4 - 2 = 2, which is where the second 7 stands.
  EXPECT_EQ(L.IndexDe(7, -2), 2);
  EXPECT_EQ(L.IndexDe(7, -10), 0);  // counted from the end, then nothing before position 0
  EXPECT_EQ(L.IndexDe(8, 2), -5);
  EXPECT_EQ(L.IndexDeDernier(7, 0), 2);  // 0: the whole list, from the end
  // The second argument is an exclusive upper bound, not the position to start from. A negative
  // one is counted from the end, so -1 becomes 3, and one past the end covers the whole list.
  EXPECT_EQ(L.IndexDeDernier(7, 2), 0);  // positions 1 and 0 only
  EXPECT_EQ(L.IndexDeDernier(9, 2), -5);
  EXPECT_EQ(L.IndexDeDernier(9, -1), -5);  // positions 0 to 2
  EXPECT_EQ(L.IndexDeDernier(7, -1), 2);
  EXPECT_EQ(L.IndexDeDernier(7, 10), 2);
  EXPECT_TRUE(L.Contient(9));
  EXPECT_FALSE(L.Contient(10));

  // true searches from the end, so the 7 at position 2 goes and the one at 0 stays.
  EXPECT_EQ(L.Supprimer(7, true), 2);
  EXPECT_EQ(Elements(L), (TCardinalDynArray{7, 8, 9}));
  EXPECT_EQ(L.Supprimer(5, false), -4);
  L.Ajouter(7);
  // The list is 7, 8, 9, 7 here. Each value given removes one occurrence, the first from the
  // front, which leaves the last 7.
  L.SupprimerTableau({7, 9}, false);
  EXPECT_EQ(Elements(L), (TCardinalDynArray{8, 7}));
}

// The quicksort in its plain form, recursing on the left part and looping on the right: the list's
// sort (which recurses on the smaller side) must leave ties in the same order.
void TriReference(std::vector<Cardinal>& E, Integer L, Integer R, const TComparateurCardinal& C) {
  Integer I;
  do {
    I = L;
    // The sum is taken unsigned so that large bounds can't overflow a signed Integer. The pivot is
    // kept as a position, not a value: 3 and 8 give 5.
    Integer J = R, P = static_cast<Integer>((static_cast<Cardinal>(L) + static_cast<Cardinal>(R)) >> 1);
    do {
      while (C(E[I], E[P]) < 0) ++I;
      while (C(E[J], E[P]) > 0) --J;
      if (I <= J) {
        std::swap(E[I], E[J]);
        // The swap may have moved the pivot element itself; P follows it, or the next comparisons
        // would use another value and ties would end in a different order.
        if (P == I)
          P = J;
        else if (P == J)
          P = I;
        ++I;
        --J;
      }
    } while (I <= J);
    if (L < J) TriReference(E, L, J, C);
    L = I;
  } while (I < R);
}

TEST(ListesValeurs, Trier) {
  // The largest Cardinal must come last; compared as a signed number it would be -1 and come
  // first.
  TypeListeCardinal L = Liste({4294967295u, 1, 0, 7});
  L.Trier();
  EXPECT_EQ(Elements(L), (TCardinalDynArray{0, 1, 7, 4294967295u}));

  // Ties under a comparer on tens: the order follows the partition exactly.
  const TComparateurCardinal ParDizaines = [](Cardinal A, Cardinal B) {
    // Values stay below 100, so the difference lies between -9 and 9. 41 and 47 tie, yet remain
    // distinct values, which makes their final order visible.
    return static_cast<Integer>(A / 10) - static_cast<Integer>(B / 10);
  };
  // The fixed seed gives the same 200 arrays, of 2 to 61 values, on each run, so a failure can be
  // reproduced.
  std::mt19937 Alea(1234);
  for (int Essai = 0; Essai < 200; ++Essai) {
    const int N = 2 + static_cast<int>(Alea() % 60);
    std::vector<Cardinal> Valeurs;
    for (int I = 0; I < N; ++I) Valeurs.push_back(Alea() % 100);
    TypeListeCardinal T;
    T.AjouterTableau(Valeurs);
    T.Trier(ParDizaines);
    TriReference(Valeurs, 0, N - 1, ParDizaines);
    ASSERT_EQ(T.GetTableau(), Valeurs);
  }

  // A large descending then constant input stays within a small stack.
  TypeListeCardinal Grand;
  for (Cardinal I = 200000; I > 0; --I) Grand.Ajouter(I % 3 == 0 ? 5 : I);
  Grand.Trier();
  const auto Trie = Grand.GetTableau();
  EXPECT_TRUE(std::is_sorted(Trie.begin(), Trie.end()));
}

TEST(ListesValeurs, SupprimerValeurEtSansDoublons) {
  TypeListeCardinal L = Liste({1, 2, 3});
  L.SetCapacite(30);
  TypeListeCardinal Avant = L;
  // Nothing matches, so the count returned is 0 and the content still equals the earlier copy.
  EXPECT_EQ(L.SupprimerValeur(9), 0);
  EXPECT_TRUE(L == Avant);

  L = Liste({4, 1, 4, 2, 4});
  TypeListeCardinal Copie = L;
  EXPECT_EQ(L.SupprimerValeur(4), 3);
  EXPECT_EQ(Elements(L), (TCardinalDynArray{1, 2}));
  EXPECT_EQ(Elements(Copie), (TCardinalDynArray{4, 1, 4, 2, 4}));
  EXPECT_EQ(L.SupprimerValeur(1) + L.SupprimerValeur(2), 2);
  EXPECT_EQ(L.Count(), 0);

  L = Liste({3});
  // Values are checked against the list as it was before the call, not against each other: 3 is
  // dropped, but both 5s are added.
  L.AjouterSansDoublons({5, 3, 5});
  EXPECT_EQ(Elements(L), (TCardinalDynArray{3, 5, 5}));
  // What is added arrives in ascending order: 9, 0 and the maximum come out as 0, 9, 4294967295,
  // and 5 is already present.
  L.AjouterSansDoublons({9, 0, 5, 4294967295u});
  EXPECT_EQ(Elements(L), (TCardinalDynArray{3, 5, 5, 0, 9, 4294967295u}));
}

TEST(ListesValeurs, AffectationsEtEgalite) {
  TypeListeCardinal Vierge;
  EXPECT_TRUE(Vierge.GetTableau().empty());

  TypeListeCardinal A = Liste({1, 2, 3});
  TypeListeCardinal B;
  B.AffecterTableauDynamique({1, 2, 3});
  // Assigning a dynamic array sizes the storage to exactly 3, where appending the same values
  // gives 8. Equality looks at the elements and ignores this difference.
  EXPECT_EQ(B.Capacite(), 3);
  EXPECT_NE(A.Capacite(), B.Capacite());
  EXPECT_TRUE(A == B);
  B.Ajouter(4);
  EXPECT_TRUE(A != B);
  EXPECT_EQ(B.Capacite(), 8);

  B.Assigner(A);
  EXPECT_EQ(B.Capacite(), A.Capacite());
  EXPECT_TRUE(A == B);
  B.Affecter({6});
  EXPECT_EQ(Elements(B), (TCardinalDynArray{6}));
  EXPECT_EQ(B.Capacite(), 8);

  A.SetCapacite(1);
  EXPECT_EQ(Elements(A), (TCardinalDynArray{1}));
  A.SetCapacite(0);
  EXPECT_EQ(A.Count(), 0);
  EXPECT_EQ(A.Capacite(), 0);
  A.AffecterTableauDynamique({});
  EXPECT_EQ(A.Capacite(), 0);

  EXPECT_EQ(TableauVersCardinalDynArray({42}), (TCardinalDynArray{42}));
  EXPECT_EQ(TableauVersStringDynArray({u"a", u"b"}), (TStringDynArray{u"a", u"b"}));
  EXPECT_TRUE(TableauVersCardinalDynArray({}).empty());
}

TEST(ListesValeurs, ListeDeChaines) {
  TypeListeString L;
  L.Initialiser();
  L.AjouterTableau({u"un", u"deux", u"trois"});
  L.Ajouter(u"Deux");
  EXPECT_EQ(L.IndexDe(u"deux"), 1);
  // The search is case-sensitive, so "deux" and "Deux" are two values and this one is absent: -5
  // for four elements.
  EXPECT_EQ(L.IndexDe(u"DEUX"), -5);
  EXPECT_TRUE(L.Contient(u"Deux"));

  TypeListeString Copie = L;
  auto Iterateur = L.GetIterateur();
  L.SetElement(-1, u"quatre");
  // The target is the position in the finished list: "un" leaves 0 and ends at 2, the two it
  // passes moving back by one.
  L.Deplacer(0, 2);  // deux trois un quatre
  EXPECT_EQ(L.GetTableau(), (TStringDynArray{u"deux", u"trois", u"un", u"quatre"}));
  L.Deplacer(3, 1);  // deux quatre trois un
  EXPECT_EQ(L.GetTableau(), (TStringDynArray{u"deux", u"quatre", u"trois", u"un"}));
  L.Inserer(1, String(100, u'x'));
  String Retire;
  L.SupprimerA(0, Retire);
  EXPECT_EQ(Retire, u"deux");
  EXPECT_EQ(L.Supprimer(u"un", true), 3);
  EXPECT_EQ(L.GetTableau(), (TStringDynArray{String(100, u'x'), u"quatre", u"trois"}));
  // Three strings are left, so position 3 can't be replaced, although an insertion there would
  // append.
  AttendreErreurEtendue([&] { L.SetElement(3, u"z"); });
  AttendreErreurEtendue([&] { L.Deplacer(0, 3); });

  EXPECT_EQ(Copie.GetTableau(), (TStringDynArray{u"un", u"deux", u"trois", u"Deux"}));
  TStringDynArray Vus;
  while (Iterateur.Valide()) Vus.push_back(Iterateur.Suivant());
  EXPECT_EQ(Vus, Copie.GetTableau());

  Copie.AjouterListe(Copie);
  EXPECT_EQ(Copie.Count(), 8);
  // Eight strings after the list was added to itself, so -4 is position 4, the start of the second
  // half.
  EXPECT_EQ(Copie.GetElement(-4), u"un");
  Copie.Assigner(L);
  EXPECT_EQ(Copie.GetTableau(), L.GetTableau());
  Copie.Affecter({u"seul"});
  EXPECT_EQ(Copie.GetTableau(), (TStringDynArray{u"seul"}));
  EXPECT_EQ(Copie.IndexDeDernier(u"seul"), 0);
}

class TObjetTest : public TObjetInterfacable {
 public:
  TObjetTest() : TObjetInterfacable(false) {}
  ~TObjetTest() override { ++Detruits; }
  static inline int Detruits = 0;
};

// The list holds plain pointers: A and B stay owned by the test. The inner block destroys the list
// and its iterator before the count is read, and nullptr is handled as an ordinary element.
TEST(ListesValeurs, ListeDObjetsNeLibereRien) {
  auto A = CreerPossede<TObjetTest>();
  auto B = CreerPossede<TObjetTest>();
  TObjetTest::Detruits = 0;
  {
    TypeListeObjet L;
    L.Initialiser();
    EXPECT_EQ(L.Ajouter(A.get()), 0);
    L.AjouterTableau({B.get(), A.get(), nullptr});
    auto Iterateur = L.GetIterateur();
    EXPECT_EQ(L.SupprimerValeur(A.get()), 2);
    EXPECT_EQ(L.GetTableau(), (TObjectDynArray{B.get(), nullptr}));
    std::vector<TObjetInterfacable*> Vus;
    while (Iterateur.Valide()) Vus.push_back(Iterateur.Suivant());
    EXPECT_EQ(Vus, (TObjectDynArray{A.get(), B.get(), A.get(), nullptr}));
    L.Vider();
  }
  EXPECT_EQ(TObjetTest::Detruits, 0);

  // A list typed on its own kind of object.
  TypeListeObjetDe<TObjetTest> T;
  T.Ajouter(B.get());
  EXPECT_EQ(T.GetTableau().front(), B.get());
}

// The 64-bit keys' list: its indices sorted over negative keys, keys past 32 bits and equal keys;
// the count cleared by Vider while the storage stays; a copy written alone.
TEST(TypeListeInt64, TrierIndicesEtStockage) {
  TypeListeInt64 L;
  EXPECT_TRUE(L.TrierIndices().empty());
  // Keys cut to 32 bits would sort wrongly: the low half of Grand is only 229380, and that of 2^32
  // is 0.
  const Int64 Grand = (Int64(3) << 39) + (Int64(7) << 15) + 4;
  const Int64 Valeurs[] = {Grand, -1, 0, INT64_MIN, INT64_MAX, Int64(1) << 32, -(Int64(1) << 40), 5};
  for (Int64 V : Valeurs) L.Ajouter(V);
  // The result lists indices in key order and leaves the keys where they are: its first entry, 3,
  // is where INT64_MIN stands.
  const std::vector<Integer> Ordre = L.TrierIndices();
  // Ascending: INT64_MIN, -2^40, -1, 0, 5, 2^32, Grand, INT64_MAX.
  EXPECT_EQ(Ordre, (std::vector<Integer>{3, 6, 1, 2, 7, 5, 0, 4}));
  // A comparer of the caller's: descending.
  const std::vector<Integer> Descendant = L.TrierIndices([&](Integer A, Integer B) -> Integer {
    // A and B are indices into the list, not keys, hence the lookup in Valeurs.
    return Valeurs[A] > Valeurs[B] ? -1 : (Valeurs[A] < Valeurs[B] ? 1 : 0);
  });
  EXPECT_EQ(Descendant, (std::vector<Integer>{4, 0, 5, 7, 2, 1, 6, 3}));

  // Equal keys: every index once, the keys in order.
  TypeListeInt64 E;
  for (Int64 V : {2, 1, 2, 1, 2}) E.Ajouter(V);
  std::vector<Integer> I = E.TrierIndices();
  std::vector<Int64> Cles;
  for (Integer X : I) Cles.push_back(E.GetElement(X));
  EXPECT_EQ(Cles, (std::vector<Int64>{1, 1, 2, 2, 2}));
  // The order of indices among equal keys is left open: the test asks only for sorted keys and for
  // each index to appear once.
  std::sort(I.begin(), I.end());
  EXPECT_EQ(I, (std::vector<Integer>{0, 1, 2, 3, 4}));

  // Capacity 8, then by half again; Vider keeps the storage; a shared copy is copied on write.
  EXPECT_EQ(L.Capacite(), 8);
  L.Ajouter(9);
  EXPECT_EQ(L.Capacite(), 12);
  TypeListeInt64 Copie = L;
  Copie.Ajouter(10);
  EXPECT_EQ(L.Count(), 9);
  EXPECT_EQ(Copie.Count(), 10);
  L.Vider();
  EXPECT_EQ(L.Count(), 0);
  // TypeListeCardinal's Vider brings the capacity down to 0; this one resets the count alone.
  EXPECT_EQ(L.Capacite(), 12);
  // Copie got its own storage when 10 was appended, so clearing L doesn't reach it.
  EXPECT_EQ(Copie.GetElement(0), Grand);
}

}  // namespace
}  // namespace qv
