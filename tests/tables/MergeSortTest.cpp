#include "tables/MergeSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"

namespace qv {
namespace {

// Articles are sorted through pointers, as the indexes do; FOrdre is the original position.
struct TArticleTrie {
  int FCle;
  int FOrdre;
};

// Orders by key only, so that equal keys show whether the order is kept; counts its calls.
struct TComparateurCle {
  long* FAppels;
  int operator()(const TArticleTrie* A, const TArticleTrie* B) const {
    ++*FAppels;
    return A->FCle < B->FCle ? -1 : A->FCle > B->FCle ? 1 : 0;
  }
};

using TTriArticles = TMergeSort<const TArticleTrie*, TComparateurCle>;

std::vector<const TArticleTrie*> Pointeurs(const std::vector<TArticleTrie>& AArticles) {
  std::vector<const TArticleTrie*> LPointeurs;
  for (const auto& A : AArticles) LPointeurs.push_back(&A);
  return LPointeurs;
}

std::vector<TArticleTrie> Articles(const std::vector<int>& ACles) {
  std::vector<TArticleTrie> L;
  for (size_t I = 0; I < ACles.size(); ++I) L.push_back({ACles[I], static_cast<int>(I)});
  return L;
}

long Trier(std::vector<const TArticleTrie*>& ATableau) {
  long LAppels = 0;
  TTriArticles::Sort(ATableau, TComparateurCle{&LAppels});
  return LAppels;
}

// (key, original position) of each element, to compare with the standard stable sort.
std::vector<std::pair<int, int>> Paires(const std::vector<const TArticleTrie*>& ATableau) {
  std::vector<std::pair<int, int>> L;
  for (const TArticleTrie* A : ATableau) L.emplace_back(A->FCle, A->FOrdre);
  return L;
}

std::string MessageDe(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& E) {
    return StringVersUtf8(E.Message());
  }
  return "(pas d'exception)";
}

TEST(MergeSort, BornesRefuseesAvantToutDeplacement) {
  const auto LArticles = Articles({3, 2, 1});
  auto LTableau = Pointeurs(LArticles);
  const auto LAvant = LTableau;
  long LAppels = 0;
  const TComparateurCle LComparateur{&LAppels};
  EXPECT_EQ(MessageDe([&] { TTriArticles::SortRange(LTableau, LComparateur, 2, 1); }), "fromIndex > toIndex");
  EXPECT_EQ(MessageDe([&] { TTriArticles::SortRange(LTableau, LComparateur, -1, -2); }), "fromIndex > toIndex");
  EXPECT_EQ(MessageDe([&] { TTriArticles::SortRange(LTableau, LComparateur, -1, 2); }), "fromIndex < 0");
  EXPECT_EQ(MessageDe([&] { TTriArticles::SortRange(LTableau, LComparateur, 0, 4); }), "toIndex > arrayLen");
  EXPECT_EQ(LTableau, LAvant);
  EXPECT_EQ(LAppels, 0);
}

TEST(MergeSort, PlagesVidesEtPartielles) {
  const auto LArticles = Articles({5, 4, 3, 2, 1});
  auto LTableau = Pointeurs(LArticles);
  const auto LAvant = LTableau;
  long LAppels = 0;
  TTriArticles::SortRange(LTableau, TComparateurCle{&LAppels}, 2, 2);
  TTriArticles::SortRange(LTableau, TComparateurCle{&LAppels}, 4, 5);
  TTriArticles::Sort(std::span<const TArticleTrie*>(LTableau.data(), 0), TComparateurCle{&LAppels});
  EXPECT_EQ(LTableau, LAvant);
  EXPECT_EQ(LAppels, 0);
  // Only positions 1 to 3 move.
  TTriArticles::SortRange(LTableau, TComparateurCle{&LAppels}, 1, 4);
  EXPECT_EQ(Paires(LTableau), (std::vector<std::pair<int, int>>{{5, 0}, {2, 3}, {3, 2}, {4, 1}, {1, 4}}));
}

// Every size around the thresholds (one run and binary insertion below 32, the 256-entry buffer,
// the heap buffer) and every shape of input give the standard stable sort's order.
TEST(MergeSort, CommeLeTriStableStandard) {
  std::mt19937 LAlea(20110905);
  const int LTailles[] = {2, 3, 31, 32, 33, 64, 65, 255, 256, 257, 513, 1000, 4097, 100000};
  const char* LFormes[] = {"doublons", "distincts", "trie", "inverse", "dents de scie", "runs inverses avec egaux",
                           "presque trie"};
  for (int N : LTailles)
    for (const char* LForme : LFormes) {
      const std::string F = LForme;
      std::vector<int> LCles(N);
      for (int I = 0; I < N; ++I) {
        if (F == "doublons") LCles[I] = static_cast<int>(LAlea() % (N / 8 + 1));
        else if (F == "distincts") LCles[I] = I;
        else if (F == "trie") LCles[I] = I / 3;
        else if (F == "inverse") LCles[I] = N - I;
        else if (F == "dents de scie") LCles[I] = I % 37;
        else if (F == "runs inverses avec egaux") LCles[I] = -(I / 2) + (I / 100) * 1000;
        else LCles[I] = I;
      }
      if (F == "distincts") std::shuffle(LCles.begin(), LCles.end(), LAlea);
      if (F == "presque trie")
        for (int K = 0; K < N / 50 + 1; ++K) std::swap(LCles[LAlea() % N], LCles[LAlea() % N]);

      const auto LArticles = Articles(LCles);
      auto LTableau = Pointeurs(LArticles);
      auto LReference = LTableau;
      std::stable_sort(LReference.begin(), LReference.end(),
                       [](const TArticleTrie* A, const TArticleTrie* B) { return A->FCle < B->FCle; });
      Trier(LTableau);
      ASSERT_EQ(Paires(LTableau), Paires(LReference)) << N << " " << F;
    }
}

TEST(MergeSort, EntreeTrieeOuInverseeEnUnePasse) {
  for (int N : {31, 100000}) {
    std::vector<int> LCroissantes(N), LDecroissantes(N);
    std::iota(LCroissantes.begin(), LCroissantes.end(), 0);
    for (int I = 0; I < N; ++I) LDecroissantes[I] = N - I;

    const auto LTriees = Articles(LCroissantes);
    auto LTableau = Pointeurs(LTriees);
    const auto LAvant = LTableau;
    EXPECT_EQ(Trier(LTableau), N - 1);
    EXPECT_EQ(LTableau, LAvant);

    // Strictly decreasing: one run, reversed in place.
    const auto LInversees = Articles(LDecroissantes);
    LTableau = Pointeurs(LInversees);
    EXPECT_EQ(Trier(LTableau), N - 1);
    for (int I = 0; I < N; ++I) ASSERT_EQ(LTableau[I]->FOrdre, N - 1 - I);
  }
}

TEST(MergeSort, SequencesDecroissantesAvecEgauxRestentStables) {
  const auto LArticles = Articles({3, 3, 2, 2, 1, 1, 0});
  auto LTableau = Pointeurs(LArticles);
  Trier(LTableau);
  EXPECT_EQ(Paires(LTableau), (std::vector<std::pair<int, int>>{{0, 6}, {1, 4}, {1, 5}, {2, 2}, {2, 3}, {3, 0}, {3, 1}}));
}

// A long run and a short one spread over it: galloping finds each place in a few comparisons,
// where an element-by-element merge would need one per element of the long run.
TEST(MergeSort, GalopSurDesSequencesDeLongueursTresDifferentes) {
  const int LLong = 100000, LCourt = 40;
  std::vector<int> LCles;
  for (int I = 0; I < LLong; ++I) LCles.push_back(2 * I);
  for (int I = 0; I < LCourt; ++I) LCles.push_back(2 * (I * (LLong / LCourt)) + 1);
  const auto LArticles = Articles(LCles);
  auto LTableau = Pointeurs(LArticles);
  const long LAppels = Trier(LTableau);
  EXPECT_TRUE(std::is_sorted(LTableau.begin(), LTableau.end(),
                             [](const TArticleTrie* A, const TArticleTrie* B) { return A->FCle < B->FCle; }));
  EXPECT_LT(LAppels, LLong + 3000);  // finding the two runs costs LLong + LCourt - 1
}

// Elements that own memory: a lost or duplicated element would show as an empty or a freed one
// (the sanitizer build checks the second).
struct TPossede {
  int FCle = 0;
  std::unique_ptr<int> FOrdre;
};

std::vector<TPossede> ElementsPossedes(int N, std::mt19937& AAlea) {
  std::vector<TPossede> L(N);
  for (int I = 0; I < N; ++I) {
    L[I].FCle = static_cast<int>(AAlea() % 500);
    L[I].FOrdre = std::make_unique<int>(I);
  }
  return L;
}

void VerifierPermutation(const std::vector<TPossede>& ATableau) {
  std::vector<int> LOrdres;
  for (const auto& E : ATableau) {
    ASSERT_TRUE(E.FOrdre);
    LOrdres.push_back(*E.FOrdre);
  }
  std::sort(LOrdres.begin(), LOrdres.end());
  for (int I = 0; I < static_cast<int>(LOrdres.size()); ++I) ASSERT_EQ(LOrdres[I], I);
}

TEST(MergeSort, ComparateurQuiLeveNePerdAucunElement) {
  struct TComparateurFragile {
    long* FReste;
    int operator()(const TPossede& A, const TPossede& B) const {
      if (--*FReste == 0) throw Exception(u"panne du comparateur");
      return A.FCle - B.FCle;
    }
  };
  std::mt19937 LAlea(7);
  // The full sort of 5000 elements makes about 55000 comparisons; stop it all along the way,
  // inside runs, binary insertions, low and high merges and galloping.
  for (long LLimite = 1; LLimite < 60000; LLimite = LLimite * 3 / 2 + 1) {
    auto LTableau = ElementsPossedes(5000, LAlea);
    long LReste = LLimite;
    try {
      TMergeSort<TPossede, TComparateurFragile>::Sort(LTableau, TComparateurFragile{&LReste});
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"panne du comparateur");
    }
    VerifierPermutation(LTableau);
  }
}

TEST(MergeSort, ComparateurIncoherentNeCorromptPas) {
  struct TComparateurAleatoire {
    std::mt19937* FAlea;
    int operator()(const TPossede&, const TPossede&) const { return static_cast<int>((*FAlea)() % 3) - 1; }
  };
  std::mt19937 LAlea(11);
  for (int LEssai = 0; LEssai < 20; ++LEssai) {
    auto LTableau = ElementsPossedes(3000, LAlea);
    try {
      TMergeSort<TPossede, TComparateurAleatoire>::Sort(LTableau, TComparateurAleatoire{&LAlea});
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"Comparison method violates its general contract!");
    }
    VerifierPermutation(LTableau);
  }
}

}  // namespace
}  // namespace qv
