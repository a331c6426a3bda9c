#include "tables/CollectionTransactionnelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/base/Unicode.h"

namespace qv {
namespace {

using TItems = std::vector<Cardinal>;

TEST(CollectionTransactionnelle, CroissanceDuStockage) {
  TListe_Transactionnelle L;
  EXPECT_EQ(L.Capacity(), 0);
  L.Append(1);
  EXPECT_EQ(L.Capacity(), 20);
  for (Cardinal I = 2; I <= 21; ++I) L.Append(I);
  EXPECT_EQ(L.Capacity(), 31);
  for (Cardinal I = 22; I <= 32; ++I) L.Append(I);
  EXPECT_EQ(L.Capacity(), 47);
  L.Grow(10);
  EXPECT_EQ(L.Capacity(), 10);
  EXPECT_EQ(L.Items(), (TItems{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  L.Assign({7, 8});
  EXPECT_EQ(L.Capacity(), 22);
}

TEST(CollectionTransactionnelle, OperationsDeListe) {
  TListe_Transactionnelle L;
  L.Assign({5, 6, 5, 7});
  L.Insert(1, 9);
  EXPECT_EQ(L.Items(), (TItems{5, 9, 6, 5, 7}));
  L.MovePos(0, 3);
  EXPECT_EQ(L.Items(), (TItems{9, 6, 5, 5, 7}));
  L.MovePos(4, 0);
  EXPECT_EQ(L.Items(), (TItems{7, 9, 6, 5, 5}));
  EXPECT_EQ(L.RemoveAll(5), 2);
  EXPECT_TRUE(L.Contains(9));
  EXPECT_FALSE(L.Remove(5));
  EXPECT_EQ(L.Delete(0), 7u);
  EXPECT_TRUE(L.IsEqual({9, 6}));
  std::vector<Cardinal> LParcours;
  for (Cardinal V : L) LParcours.push_back(V);
  EXPECT_EQ(LParcours, (TItems{9, 6}));
  for (auto Action : std::vector<std::function<void()>>{[&] { L.Delete(2); }, [&] { L.Insert(3, 1); },
                                                          [&] { L.MovePos(0, 2); }, [&] { L.Put(-1, 1); },
                                                          [&] { (void)L[2]; }})
    EXPECT_THROW(Action(), ERangeError);
  EXPECT_TRUE(L.IsEqual({9, 6}));
}

TEST(CollectionTransactionnelle, OperationsDEnsemble) {
  TEnsemble_Transactionnel E;
  EXPECT_EQ(E.Find(7), -1);
  // Increasing values (the usual case) are appended; the last one is found, not added again.
  for (Cardinal V : {5u, 6u, 6u}) E.Add(V);
  EXPECT_EQ(E.Items(), (TItems{5, 6}));
  EXPECT_EQ(E.Find(6), 1);
  EXPECT_EQ(E.Find(9), -(2 + 1));
  E.Clear();
  for (Cardinal V : {30u, 10u, 20u, 10u, 0xFFFFFFFFu}) E.Add(V);
  EXPECT_EQ(E.Items(), (TItems{10, 20, 30, 0xFFFFFFFFu}));
  EXPECT_EQ(E.Find(20), 1);
  EXPECT_LT(E.Find(25), 0);
  EXPECT_EQ(E.Find(25), -(2 + 1));
  EXPECT_TRUE(E.Remove(20));
  EXPECT_FALSE(E.Remove(20));
  E.AssignSorted({1, 2, 2, 5});
  EXPECT_EQ(E.Items(), (TItems{1, 2, 5}));
  try {
    E.AssignSorted({1, 3, 2});
    FAIL();
  } catch (const ERangeError& X) {
    EXPECT_EQ(X.Message(), u"Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
  }
  EXPECT_EQ(E.Items(), (TItems{1, 2, 5}));  // unchanged
}

TEST(CollectionTransactionnelle, SansNiveauCommitEtRollbackNeFontRien) {
  TListe_Transactionnelle L;
  L.Assign({1, 2});
  L.Rollback();
  L.Commit();
  EXPECT_EQ(L.Items(), (TItems{1, 2}));
  EXPECT_EQ(L.NiveauTransaction(), 0);
}

TEST(CollectionTransactionnelle, DeuxClearDansUnNiveauPuisRollback) {
  TListe_Transactionnelle L;
  L.Assign({1, 2, 3});
  L.InitTrans();
  L.Append(4);
  L.Clear();
  EXPECT_EQ(L.NbOperations(), 2);  // the append, then the full backup
  L.Append(5);
  L.Put(0, 6);
  L.Clear();
  L.Append(7);
  EXPECT_EQ(L.NbOperations(), 2);  // nothing more recorded after the full backup
  L.Rollback();
  EXPECT_EQ(L.Items(), (TItems{1, 2, 3}));
  EXPECT_EQ(L.NiveauTransaction(), 0);
}

TEST(CollectionTransactionnelle, SauvegardeCompleteAdopteeOuAbandonnee) {
  // Inner clear committed into an outer level without full backup: the outer one adopts it.
  TListe_Transactionnelle L;
  L.Assign({1, 2, 3});
  L.InitTrans();
  L.Append(4);
  L.InitTrans();
  L.Delete(0);
  L.Clear();
  L.Append(9);
  L.Commit();
  L.Append(10);
  EXPECT_EQ(L.Items(), (TItems{9, 10}));
  L.Rollback();
  EXPECT_EQ(L.Items(), (TItems{1, 2, 3}));

  // Outer clear, then inner clear committed: the inner full backup is discarded.
  L.InitTrans();
  L.Clear();
  L.Append(5);
  L.InitTrans();
  L.Append(6);
  L.Clear();
  L.Append(7);
  L.Commit();
  EXPECT_EQ(L.Items(), (TItems{7}));
  L.Rollback();
  EXPECT_EQ(L.Items(), (TItems{1, 2, 3}));

  // Inner clear rolled back, outer committed.
  L.InitTrans();
  L.Append(4);
  L.InitTrans();
  L.Clear();
  L.Rollback();
  EXPECT_EQ(L.Items(), (TItems{1, 2, 3, 4}));
  L.Commit();
  EXPECT_EQ(L.Items(), (TItems{1, 2, 3, 4}));
  EXPECT_EQ(L.NiveauTransaction(), 0);
}

// A list that keeps its free room where it last changed, as an index's sorted list does.
class TListeAvecTrou : public TListe_Transactionnelle {
 public:
  TListeAvecTrou() { PermettreTrou(); }
};

// The items read by position (across the gap, which stays where it is) and, one step in
// sixteen, as one array (the gap closed).
TItems Lire(const TCollection_Transactionnelle_Cardinal& AListe, int AEtape) {
  if (AEtape % 16 == 0) return AListe.Items();
  TItems R;
  for (Integer I = 0; I < AListe.Count(); ++I) R.push_back(AListe[I]);
  const auto LVue = AListe.Vue();
  for (Integer I = 0; I < AListe.Count(); ++I)
    if (LVue[I] != R[static_cast<size_t>(I)]) ADD_FAILURE() << "vue " << I;
  return R;
}

// Random changes of a list (with and without a gap) and of a set (with its gap) in up to three
// nested levels, against plain vectors.
TEST(CollectionTransactionnelle, NiveauxImbriquesContreUnModele) {
  for (unsigned LGraine : {11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u}) {
    SCOPED_TRACE(testing::Message() << "graine " << LGraine);
    std::mt19937 LAlea(LGraine);
    auto Tirer = [&](int N) { return static_cast<int>(LAlea() % static_cast<unsigned>(std::max(N, 1))); };
    TListeAvecTrou LAvecTrou;
    TListe_Transactionnelle LSansTrou;
    TListe_Transactionnelle& L = LGraine > 14 ? LAvecTrou : LSansTrou;
    TEnsemble_Transactionnel E;
    TItems ML, ME;
    std::vector<std::pair<TItems, TItems>> LPile;
    for (int LEtape = 0; LEtape < 4000; ++LEtape) {
      const int C = Tirer(100);
      const Cardinal V = static_cast<Cardinal>(Tirer(50));
      const int N = static_cast<int>(ML.size());
      if (C < 25) {
        const int P = Tirer(N + 1);
        L.Insert(P, V);
        ML.insert(ML.begin() + P, V);
      } else if (C < 35 && N > 0) {
        const int P = Tirer(N);
        EXPECT_EQ(L.Delete(P), ML[static_cast<size_t>(P)]);
        ML.erase(ML.begin() + P);
      } else if (C < 42 && N > 0) {
        const int A = Tirer(N), B = Tirer(N);
        L.MovePos(A, B);
        const Cardinal X = ML[static_cast<size_t>(A)];
        ML.erase(ML.begin() + A);
        ML.insert(ML.begin() + B, X);
      } else if (C < 48 && N > 0) {
        const int P = Tirer(N);
        L.Put(P, V);
        ML[static_cast<size_t>(P)] = V;
      } else if (C < 51) {
        EXPECT_EQ(L.RemoveAll(V), static_cast<Integer>(std::erase(ML, V)));
      } else if (C < 66) {
        EXPECT_EQ(E.Add(V), !std::binary_search(ME.begin(), ME.end(), V));
        if (!std::binary_search(ME.begin(), ME.end(), V)) ME.insert(std::lower_bound(ME.begin(), ME.end(), V), V);
      } else if (C < 74) {
        EXPECT_EQ(E.Remove(V), std::erase(ME, V) == 1);
      } else if (C < 76) {
        L.Clear();
        ML.clear();
        if (Tirer(2)) {
          E.Clear();
          ME.clear();
        }
      } else if (C < 77) {
        TItems LValeurs = {V, V + 3, V + 3, V + 9};
        E.AssignSorted(LValeurs);
        ME = {V, V + 3, V + 9};
        L.Assign(LValeurs);
        ML = LValeurs;
      } else if (C < 87) {
        if (LPile.size() < 3) {
          L.InitTrans();
          E.InitTrans();
          LPile.emplace_back(ML, ME);
        }
      } else if (!LPile.empty()) {
        if (C < 93) {
          L.Commit();
          E.Commit();
        } else {
          L.Rollback();
          E.Rollback();
          ML = LPile.back().first;
          ME = LPile.back().second;
        }
        LPile.pop_back();
      }
      ASSERT_EQ(Lire(L, LEtape), ML) << "étape " << LEtape;
      ASSERT_EQ(Lire(E, LEtape), ME) << "étape " << LEtape;
      // The search reads across the gap without closing it: present, absent inside, before and
      // after every value.
      for (const Cardinal X : {V, V + 1, Cardinal{0}, Cardinal{60}}) {
        const auto P = std::lower_bound(ME.begin(), ME.end(), X);
        const auto LPos = static_cast<Integer>(P - ME.begin());
        ASSERT_EQ(E.Find(X), P != ME.end() && *P == X ? LPos : -(LPos + 1)) << "étape " << LEtape << ", valeur " << X;
      }
      ASSERT_EQ(L.NiveauTransaction(), static_cast<Integer>(LPile.size()));
    }
  }
}

}  // namespace
}  // namespace qv
