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

// A search from a place finds what Find finds, from any place (before the value, at it, after
// it, outside the set), on sets whose free room lies anywhere (deletions and insertions leave it
// where they happen).
TEST(CollectionTransactionnelle, EnsembleChercheDepuisUnePlace) {
  std::mt19937 G(7);
  // Values 3 apart, or running without a hole but where a few went out.
  for (const Cardinal LEcart : {3u, 1u}) {
    for (const int LTaille : {0, 1, 2, 7, 40, 300}) {
      TEnsemble_Transactionnel E;
      TItems M;
      for (int I = 0; I < LTaille; ++I) {
        const auto V = static_cast<Cardinal>(10 + LEcart * static_cast<Cardinal>(I));
        E.Add(V);
        M.push_back(V);
      }
      // The gap moved into the set: a value out, another in, at random places.
      for (int K = 0; K < 3 && !M.empty(); ++K) {
        const auto I = static_cast<size_t>(G() % M.size());
        EXPECT_TRUE(E.Remove(M[I]));
        M.erase(M.begin() + static_cast<std::ptrdiff_t>(I));
        const auto V = static_cast<Cardinal>(11 + K + LEcart * (G() % static_cast<Cardinal>(LTaille)));
        const auto LPlace = std::lower_bound(M.begin(), M.end(), V);
        EXPECT_EQ(E.Add(V), LPlace == M.end() || *LPlace != V);
        if (LPlace == M.end() || *LPlace != V) M.insert(LPlace, V);
      }
      ASSERT_EQ(E.Items(), M);
      const auto C = static_cast<Integer>(M.size());
      for (Cardinal V = 0; V <= 14 + LEcart * static_cast<Cardinal>(LTaille); ++V) {
        const auto LBorne = static_cast<Integer>(std::lower_bound(M.begin(), M.end(), V) - M.begin());
        const Integer LAttendu = LBorne < C && M[static_cast<size_t>(LBorne)] == V ? LBorne : -(LBorne + 1);
        for (Integer D = -1; D <= C; ++D) {
          SCOPED_TRACE(std::to_string(LEcart) + " " + std::to_string(LTaille) + " " + std::to_string(V) + " " + std::to_string(D));
          EXPECT_EQ(E.FindDepuis(V, D), LAttendu);
        }
      }
    }
  }
}

// A range is taken whole, across the runs it is written by (an empty one clears the set); the
// set then changes as any, and a level rolled back gives back the set of before.
TEST(CollectionTransactionnelle, EnsembleDUnIntervalle) {
  TEnsemble_Transactionnel E;
  E.AssignSorted({3, 9});
  for (const auto& [P, D] : std::vector<std::pair<Cardinal, Cardinal>>{{1, 1}, {7, 9000}, {0xFFFFFFF0u, 0xFFFFFFFFu}, {5, 4}}) {
    SCOPED_TRACE(P);
    E.InitTrans();
    E.AssignIntervalle(P, D);
    TItems L;
    for (uint64_t V = P; V <= D; ++V) L.push_back(static_cast<Cardinal>(V));
    EXPECT_EQ(E.Items(), L);
    if (!L.empty()) {
      EXPECT_EQ(E.Find(D), static_cast<Integer>(L.size()) - 1);
    }
    EXPECT_TRUE(E.Add(2));
    EXPECT_FALSE(E.Remove(0));
    EXPECT_EQ(E.Item(0), P > 2 || L.empty() ? 2u : P);
    E.Rollback();
    EXPECT_EQ(E.Items(), (TItems{3, 9}));
  }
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

// Levels whose journals hold many thousands of operations (a transaction deleting a whole
// table), a full backup recorded far into them: undone newest first, a backup adopted by the
// outer level, each level brought back to where it began.
TEST(CollectionTransactionnelle, LongsJournauxDefaitsDansLOrdre) {
  std::mt19937 LAlea(5);
  TListe_Transactionnelle L;
  TItems M;
  for (Cardinal I = 0; I < 100; ++I) M.push_back(I);
  L.Assign(M);
  const TItems LDebut = M;

  // Appends and overwrites, then, in an inner level, deletions and a clear 10,000 operations in.
  L.InitTrans();
  for (Cardinal I = 0; I < 5000; ++I) L.Append(1000 + I);
  for (Integer P = 0; P < 3000; ++P) L.Put(P, 7);
  L.InitTrans();
  for (int I = 0; I < 2000; ++I) L.Delete(0);
  L.Clear();
  for (Cardinal I = 1; I <= 3; ++I) L.Append(I);
  L.Commit();
  EXPECT_EQ(L.Items(), (TItems{1, 2, 3}));
  L.Rollback();
  EXPECT_EQ(L.Items(), LDebut);

  // Insertions, deletions and moves at random places in two levels, each rolled back.
  L.InitTrans();
  const auto Changer = [&](int ANombre) {
    for (int K = 0; K < ANombre; ++K) {
      const auto N = static_cast<Integer>(M.size());
      const unsigned C = LAlea() % 4;
      if (C < 2 || N < 2) {
        const auto P = static_cast<Integer>(LAlea() % static_cast<unsigned>(N + 1));
        const auto V = static_cast<Cardinal>(LAlea());
        L.Insert(P, V);
        M.insert(M.begin() + P, V);
      } else if (C == 2) {
        const auto P = static_cast<Integer>(LAlea() % static_cast<unsigned>(N));
        ASSERT_EQ(L.Delete(P), M[static_cast<size_t>(P)]);
        M.erase(M.begin() + P);
      } else {
        const auto A = static_cast<Integer>(LAlea() % static_cast<unsigned>(N));
        const auto B = static_cast<Integer>(LAlea() % static_cast<unsigned>(N));
        L.MovePos(A, B);
        const Cardinal X = M[static_cast<size_t>(A)];
        M.erase(M.begin() + A);
        M.insert(M.begin() + B, X);
      }
    }
  };
  Changer(9000);
  const TItems LMilieu = M;
  L.InitTrans();
  Changer(6000);
  ASSERT_EQ(L.Items(), M);
  L.Rollback();
  EXPECT_EQ(L.Items(), LMilieu);
  L.Rollback();
  EXPECT_EQ(L.Items(), LDebut);
  EXPECT_EQ(L.NiveauTransaction(), 0);
  EXPECT_EQ(L.NbOperations(), 0);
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

// A list of cardinals kept in blocks, as an index's sorted list is.
class TListeEnBlocs : public TCollection_Transactionnelle<Cardinal, TStockageBlocs<Cardinal>> {
 public:
  void Insert(Integer APos, Cardinal AValeur) { Inserer(APos, AValeur); }
  void Append(Cardinal AValeur) { AjouterEnFin(AValeur); }
  void MovePos(Integer ADe, Integer AVers) { Deplacer(ADe, AVers); }
  void Put(Integer APos, Cardinal AValeur) { Ecraser(APos, AValeur); }
  // The first values one by one, the others at once (into the last block's room, then new ones).
  void Assign(const TItems& AValeurs) {
    Clear();
    const size_t LUnParUn = std::min<size_t>(AValeurs.size(), AValeurs.size() % 700);
    for (size_t I = 0; I < LUnParUn; ++I) AjouterApresClear(AValeurs[I]);
    AjouterTousApresClear(AValeurs.data() + LUnParUn, static_cast<Integer>(AValeurs.size() - LUnParUn));
  }
  using TCollection_Transactionnelle::Stockage;
};

// The blocks tile the positions in order, none empty but a sole or a last one, none above the
// block size but a sole one (a whole array taken back, until its first change), and what they
// hold reads as the model, by position, through the view and copied.
void VerifierBlocs(const TListeEnBlocs& AListe, const TItems& AModele) {
  const auto& S = AListe.Stockage();
  Integer LPos = 0;
  for (Integer B = 0; B < S.NbBlocs(); ++B) {
    const auto& LBloc = S.Bloc(B);
    ASSERT_EQ(S.Debut(B), LPos) << "bloc " << B;
    ASSERT_LE(LBloc.FCount, LBloc.FCapacite) << "bloc " << B;
    if (S.NbBlocs() > 1) {
      ASSERT_LE(LBloc.FCapacite, TStockageBlocs<Cardinal>::CTailleBloc) << "bloc " << B;
    }
    if (LBloc.FCount == 0) {
      ASSERT_TRUE(B == S.NbBlocs() - 1) << "bloc vide " << B;
    }
    LPos += LBloc.FCount;
  }
  ASSERT_EQ(LPos, AListe.Count());
  ASSERT_EQ(AListe.Items(), AModele);
  const auto LVue = AListe.Vue();
  // By position in a scattered order too: the block of the previous read is no guide then.
  for (size_t I = 0; I < AModele.size(); I += 1 + I % 7) {
    ASSERT_EQ(AListe[static_cast<Integer>(I)], AModele[I]) << "position " << I;
    const size_t J = AModele.size() - 1 - I;
    ASSERT_EQ(LVue[static_cast<Integer>(J)], AModele[J]) << "position " << J;
  }
}

// Changes of a list long enough to span many blocks, in up to three nested levels against a
// plain vector: insertions at random places and in runs at the end, removals at random and
// strided across the list (one article's links spread over another's order), moves between
// blocks, overwrites, clears and refills; each level rolled back or committed.
TEST(CollectionTransactionnelle, BlocsContreUnModele) {
  for (unsigned LGraine : {21u, 22u, 23u, 24u}) {
    SCOPED_TRACE(testing::Message() << "graine " << LGraine);
    std::mt19937 LAlea(LGraine);
    auto Tirer = [&](int N) { return static_cast<int>(LAlea() % static_cast<unsigned>(std::max(N, 1))); };
    TListeEnBlocs L;
    TItems M;
    std::vector<TItems> LPile;
    // What the run went through: the most blocks at once, a whole array taken back.
    Integer LMaxBlocs = 0;
    bool LGrandVu = false;
    for (int LEtape = 0; LEtape < 1500; ++LEtape) {
      SCOPED_TRACE(testing::Message() << "étape " << LEtape);
      const int C = Tirer(100);
      const int N = static_cast<int>(M.size());
      const auto V = static_cast<Cardinal>(LAlea());
      bool LRetour = false;
      if (C < 30) {
        for (int K = Tirer(40); K >= 0; --K) {
          const int P = Tirer(static_cast<int>(M.size()) + 1);
          L.Insert(P, V + static_cast<Cardinal>(K));
          M.insert(M.begin() + P, V + static_cast<Cardinal>(K));
        }
      } else if (C < 40) {
        for (int K = Tirer(600); K >= 0; --K) {
          L.Append(V ^ static_cast<Cardinal>(K));
          M.push_back(V ^ static_cast<Cardinal>(K));
        }
      } else if (C < 55 && N > 0) {
        // Every S-th from a start, the last first or the first first.
        const int S = 1 + Tirer(N / 4 + 1), D = Tirer(std::min(N, S));
        std::vector<int> LPlaces;
        for (int P = D; P < N; P += S) LPlaces.push_back(P);
        if (Tirer(2)) {
          for (auto I = LPlaces.rbegin(); I != LPlaces.rend(); ++I) {
            ASSERT_EQ(L.Delete(*I), M[static_cast<size_t>(*I)]);
            M.erase(M.begin() + *I);
          }
        } else {
          for (size_t K = 0; K < LPlaces.size(); ++K) {
            const int P = LPlaces[K] - static_cast<int>(K);
            ASSERT_EQ(L.Delete(P), M[static_cast<size_t>(P)]);
            M.erase(M.begin() + P);
          }
        }
      } else if (C < 63 && N > 0) {
        for (int K = Tirer(20); K >= 0 && !M.empty(); --K) {
          const int P = Tirer(static_cast<int>(M.size()));
          ASSERT_EQ(L.Delete(P), M[static_cast<size_t>(P)]);
          M.erase(M.begin() + P);
        }
      } else if (C < 70 && N > 0) {
        for (int K = Tirer(10); K >= 0; --K) {
          const int A = Tirer(N), B = Tirer(N);
          L.MovePos(A, B);
          const Cardinal X = M[static_cast<size_t>(A)];
          M.erase(M.begin() + A);
          M.insert(M.begin() + B, X);
        }
      } else if (C < 74 && N > 0) {
        const int P = Tirer(N);
        L.Put(P, V);
        M[static_cast<size_t>(P)] = V;
      } else if (C < 76) {
        L.Clear();
        M.clear();
      } else if (C < 78) {
        TItems LValeurs(static_cast<size_t>(Tirer(3000)));
        for (Cardinal& X : LValeurs) X = static_cast<Cardinal>(LAlea());
        L.Assign(LValeurs);
        M = LValeurs;
      } else if (C < 88) {
        if (LPile.size() < 3) {
          L.InitTrans();
          LPile.push_back(M);
        }
      } else if (!LPile.empty()) {
        if (C < 93) {
          L.Commit();
        } else {
          L.Rollback();
          M = LPile.back();
          LRetour = true;
        }
        LPile.pop_back();
      }
      if (LRetour || LEtape % 5 == 0) VerifierBlocs(L, M);
      if (HasFatalFailure()) return;
      LMaxBlocs = std::max(LMaxBlocs, L.Stockage().NbBlocs());
      LGrandVu = LGrandVu || (L.Stockage().NbBlocs() == 1 && L.Stockage().Bloc(0).FCapacite > TStockageBlocs<Cardinal>::CTailleBloc);
      ASSERT_EQ(L.Count(), static_cast<Integer>(M.size()));
      ASSERT_EQ(L.NiveauTransaction(), static_cast<Integer>(LPile.size()));
    }
    while (!LPile.empty()) {
      L.Rollback();
      M = LPile.back();
      LPile.pop_back();
    }
    VerifierBlocs(L, M);
    EXPECT_GE(LMaxBlocs, 8);
    EXPECT_TRUE(LGrandVu);
  }
}

// Positions outside the list are refused before anything changes, in a level or not.
TEST(CollectionTransactionnelle, BlocsPositionsHorsListeRefusees) {
  TListeEnBlocs L;
  TItems M;
  for (Cardinal I = 0; I < 1300; ++I) {
    L.Append(I);
    M.push_back(I);
  }
  L.InitTrans();
  EXPECT_THROW(L.Insert(-1, 0), ERangeError);
  EXPECT_THROW(L.Insert(1301, 0), ERangeError);
  EXPECT_THROW(L.Delete(1300), ERangeError);
  EXPECT_THROW(L.MovePos(0, 1300), ERangeError);
  EXPECT_THROW(L.Put(-1, 0), ERangeError);
  EXPECT_THROW(L[1300], ERangeError);
  EXPECT_EQ(L.NbOperations(), 0);
  L.Rollback();
  VerifierBlocs(L, M);
}

// Removals near a block's beginning move the items before them: the block then needs its room
// back when it fills (growing a small list, inserting into a full block), when the list is
// flattened for a full backup, and when a rollback puts the removed items back. Each case against
// a plain vector, on a sole small block and on a list of many blocks.
TEST(CollectionTransactionnelle, BlocsRetraitsEnTeteDeBloc) {
  for (const Cardinal LTaille : {15u, 20u, 3000u}) {
    SCOPED_TRACE(testing::Message() << "taille " << LTaille);
    for (int LSuite = 0; LSuite < 4; ++LSuite) {
      SCOPED_TRACE(testing::Message() << "suite " << LSuite);
      TListeEnBlocs L;
      TItems M;
      for (Cardinal I = 0; I < LTaille; ++I) {
        L.Append(I);
        M.push_back(I);
      }
      const TItems LAvant = M;
      L.InitTrans();
      // The second item of every run of 100 (of the list when it is small), then the first.
      for (Integer P = static_cast<Integer>(M.size()) - 1; P >= 0; --P)
        if (P % 100 <= 1) {
          ASSERT_EQ(L.Delete(P), M[static_cast<size_t>(P)]);
          M.erase(M.begin() + P);
        }
      VerifierBlocs(L, M);
      if (LSuite == 0) {
        // Filled again at the end, past the room it had.
        for (Cardinal I = 0; I < 40; ++I) {
          L.Append(1000000 + I);
          M.push_back(1000000 + I);
        }
      } else if (LSuite == 1) {
        // Filled again in place, near each beginning.
        for (Integer P = 0; P < static_cast<Integer>(M.size()); P += 97) {
          for (Cardinal K = 0; K < 3; ++K) {
            L.Insert(P, 2000000 + K);
            M.insert(M.begin() + P, 2000000 + K);
          }
        }
      } else if (LSuite == 2) {
        // A full backup, then changes after it.
        L.Clear();
        M.clear();
        L.Append(7);
        M.push_back(7);
      }
      VerifierBlocs(L, M);
      if (LSuite == 3) {
        L.Commit();
        // Without a level, down to nothing, then filled at once.
        while (!M.empty()) {
          ASSERT_EQ(L.Delete(0), M.front());
          M.erase(M.begin());
        }
        VerifierBlocs(L, M);
        L.Assign(LAvant);
        VerifierBlocs(L, LAvant);
      } else {
        L.Rollback();
        VerifierBlocs(L, LAvant);
      }
    }
  }
}

}  // namespace
}  // namespace qv
