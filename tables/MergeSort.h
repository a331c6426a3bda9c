// Stable natural merge sort of a range of an array: it finds the runs already in order (a
// strictly descending run is reversed in place), extends short runs by binary insertion to a
// minimum length, keeps the runs on a stack whose lengths it balances, and merges neighbouring
// runs with galloping, so that merging runs of very different lengths is logarithmic in the
// shorter one, and sorted or reverse-sorted input costs one pass.
//
//   TMergeSort<TArticleXi_*, TComparateur>::Sort(LArticles, LComparateur);
//
// The comparer is any callable (const T& A, const T& B) -> int: negative, 0 or positive; its
// data is whatever it holds. Equal elements keep their order.
//
// Merges of up to 256 elements use a buffer kept in the sort state on the stack; a larger merge
// replaces it with a heap buffer, freed at the end of the sort.
//
// Failures: a range outside the array raises before anything moves; a comparer that is not a
// consistent order may raise "Comparison method violates its general contract!". In both cases,
// and when the comparer itself raises, the array holds every one of its elements, partly sorted.
#pragma once

#include <algorithm>
#include <array>
#include "core/base/Verification.h"
#include <cstddef>
#include <limits>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

#include "core/base/Types.h"

namespace qv {

namespace detail {
[[noreturn]] void LeverTriDebutApresFin();
[[noreturn]] void LeverTriDebutNegatif();
[[noreturn]] void LeverTriFinApresLongueur();
[[noreturn]] void LeverTriContratComparaisonViole();
}  // namespace detail

template <typename T, typename TComparateur>
class TMergeSort {
  static_assert(std::is_nothrow_move_assignable_v<T> && std::is_nothrow_move_constructible_v<T>,
                "the sort moves elements and must not fail half-way through a move");
  static_assert(std::is_default_constructible_v<T>, "the work buffer is made of default elements");

 public:
  using TIndice = std::ptrdiff_t;

  static constexpr TIndice CMinMerge = 32;
  static constexpr Integer CMinGallop = 7;
  static constexpr TIndice CTailleTamponInitiale = 256;
  static constexpr int CTaillePile = 85;

  // Sorts the whole array.
  static void Sort(std::span<T> ATableau, TComparateur ACompare) {
    SortRange(ATableau, std::move(ACompare), 0, static_cast<TIndice>(ATableau.size()));
  }

  // Sorts positions ALo to AHi - 1.
  static void SortRange(std::span<T> ATableau, TComparateur ACompare, TIndice ALo, TIndice AHi) {
    if (AHi < ALo) detail::LeverTriDebutApresFin();
    if (ALo < 0) detail::LeverTriDebutNegatif();
    if (AHi > static_cast<TIndice>(ATableau.size())) detail::LeverTriFinApresLongueur();

    TIndice LReste = AHi - ALo;
    if (LReste < 2) return;
    T* A = ATableau.data();
    if (LReste < CMinMerge) {
      const TIndice LSequence = CountRunAndMakeAscending(A, ALo, AHi, ACompare);
      BinarySort(A, ALo, AHi, ALo + LSequence, ACompare);
      return;
    }

    TEtat LEtat(A, ACompare);
    const TIndice LMinRun = MinRunLength(LReste);
    do {
      TIndice LSequence = CountRunAndMakeAscending(A, ALo, AHi, ACompare);
      if (LSequence < LMinRun) {
        const TIndice LForce = LReste <= LMinRun ? LReste : LMinRun;
        BinarySort(A, ALo, ALo + LForce, ALo + LSequence, ACompare);
        LSequence = LForce;
      }
      LEtat.PushRun(ALo, LSequence);
      LEtat.MergeCollapse();
      ALo += LSequence;
      LReste -= LSequence;
    } while (LReste != 0);
    LEtat.MergeForceCollapse();
  }

 private:
  // Sorts [ALo, AHi) whose prefix [ALo, ADebut) is sorted, by binary insertion: each element goes
  // after every element it is not less than. The comparer is only called while nothing is moved.
  static void BinarySort(T* A, TIndice ALo, TIndice AHi, TIndice ADebut, TComparateur& ACompare) {
    if (ADebut == ALo) ++ADebut;
    for (; ADebut < AHi; ++ADebut) {
      TIndice LGauche = ALo, LDroite = ADebut;
      while (LGauche < LDroite) {
        const TIndice LMilieu = LGauche + (LDroite - LGauche) / 2;
        if (ACompare(A[ADebut], A[LMilieu]) < 0)
          LDroite = LMilieu;
        else
          LGauche = LMilieu + 1;
      }
      if (LGauche == ADebut) continue;
      T LPivot = std::move(A[ADebut]);
      std::move_backward(A + LGauche, A + ADebut, A + ADebut + 1);
      A[LGauche] = std::move(LPivot);
    }
  }

  // The length of the run starting at ALo; a strictly descending run is reversed, so that equal
  // elements never change order.
  static TIndice CountRunAndMakeAscending(T* A, TIndice ALo, TIndice AHi, TComparateur& ACompare) {
    TIndice LFin = ALo + 1;
    if (LFin == AHi) return 1;
    if (ACompare(A[LFin++], A[ALo]) < 0) {
      while (LFin < AHi && ACompare(A[LFin], A[LFin - 1]) < 0) ++LFin;
      std::reverse(A + ALo, A + LFin);
    } else {
      while (LFin < AHi && ACompare(A[LFin], A[LFin - 1]) >= 0) ++LFin;
    }
    return LFin - ALo;
  }

  // N halved until below the minimum merge length, plus 1 when any bit shifted out was set.
  static TIndice MinRunLength(TIndice N) {
    TIndice R = 0;
    while (N >= CMinMerge) {
      R |= N & 1;
      N >>= 1;
    }
    return N + R;
  }

  // The position in the sorted A[ABase, ABase + ALongueur) before every element equal to AClef,
  // searched from ABase + AIndice outwards by offsets 1, 3, 7, 15... then by halves.
  static TIndice GallopLeft(const T& AClef, const T* A, TIndice ABase, TIndice ALongueur, TIndice AIndice,
                            TComparateur& ACompare) {
    QV_DCHECK(ALongueur > 0 && AIndice >= 0 && AIndice < ALongueur);
    TIndice LDernier = 0, LDecalage = 1;
    if (ACompare(AClef, A[ABase + AIndice]) > 0) {
      const TIndice LMax = ALongueur - AIndice;
      while (LDecalage < LMax && ACompare(AClef, A[ABase + AIndice + LDecalage]) > 0) {
        LDernier = LDecalage;
        LDecalage = LDecalage * 2 + 1;
      }
      if (LDecalage > LMax) LDecalage = LMax;
      LDernier += AIndice;
      LDecalage += AIndice;
    } else {
      const TIndice LMax = AIndice + 1;
      while (LDecalage < LMax && ACompare(AClef, A[ABase + AIndice - LDecalage]) <= 0) {
        LDernier = LDecalage;
        LDecalage = LDecalage * 2 + 1;
      }
      if (LDecalage > LMax) LDecalage = LMax;
      const TIndice LTemp = LDernier;
      LDernier = AIndice - LDecalage;
      LDecalage = AIndice - LTemp;
    }
    // A[ABase + LDernier] < AClef <= A[ABase + LDecalage]: finish by halves.
    ++LDernier;
    while (LDernier < LDecalage) {
      const TIndice M = LDernier + (LDecalage - LDernier) / 2;
      if (ACompare(AClef, A[ABase + M]) > 0)
        LDernier = M + 1;
      else
        LDecalage = M;
    }
    return LDecalage;
  }

  // As GallopLeft, but the position after every element equal to AClef.
  static TIndice GallopRight(const T& AClef, const T* A, TIndice ABase, TIndice ALongueur, TIndice AIndice,
                             TComparateur& ACompare) {
    QV_DCHECK(ALongueur > 0 && AIndice >= 0 && AIndice < ALongueur);
    TIndice LDecalage = 1, LDernier = 0;
    if (ACompare(AClef, A[ABase + AIndice]) < 0) {
      const TIndice LMax = AIndice + 1;
      while (LDecalage < LMax && ACompare(AClef, A[ABase + AIndice - LDecalage]) < 0) {
        LDernier = LDecalage;
        LDecalage = LDecalage * 2 + 1;
      }
      if (LDecalage > LMax) LDecalage = LMax;
      const TIndice LTemp = LDernier;
      LDernier = AIndice - LDecalage;
      LDecalage = AIndice - LTemp;
    } else {
      const TIndice LMax = ALongueur - AIndice;
      while (LDecalage < LMax && ACompare(AClef, A[ABase + AIndice + LDecalage]) >= 0) {
        LDernier = LDecalage;
        LDecalage = LDecalage * 2 + 1;
      }
      if (LDecalage > LMax) LDecalage = LMax;
      LDernier += AIndice;
      LDecalage += AIndice;
    }
    // A[ABase + LDernier] <= AClef < A[ABase + LDecalage]: finish by halves.
    ++LDernier;
    while (LDernier < LDecalage) {
      const TIndice M = LDernier + (LDecalage - LDernier) / 2;
      if (ACompare(AClef, A[ABase + M]) < 0)
        LDecalage = M;
      else
        LDernier = M + 1;
    }
    return LDecalage;
  }

  // The state of one sort: the comparer, the gallop threshold, the work buffer and the run stack.
  class TEtat {
   public:
    TEtat(T* A, TComparateur& ACompare) : FA(A), FCompare(ACompare) {}
    TEtat(const TEtat&) = delete;
    TEtat& operator=(const TEtat&) = delete;

    void PushRun(TIndice ABase, TIndice ALongueur) {
      // Balanced run lengths grow at least like Fibonacci numbers: 85 runs are far more than an
      // array in memory can make.
      QV_DCHECK(FTaillePile < CTaillePile);
      FBase[FTaillePile] = ABase;
      FLongueur[FTaillePile] = ALongueur;
      ++FTaillePile;
    }

    // Merges while the top three runs do not satisfy L[n-1] > L[n] + L[n+1] and L[n] > L[n+1].
    void MergeCollapse() {
      while (FTaillePile > 1) {
        int N = FTaillePile - 2;
        if (N > 0 && FLongueur[N - 1] <= FLongueur[N] + FLongueur[N + 1]) {
          if (FLongueur[N - 1] < FLongueur[N + 1]) --N;
          MergeAt(N);
        } else if (FLongueur[N] <= FLongueur[N + 1]) {
          MergeAt(N);
        } else {
          break;
        }
      }
    }

    void MergeForceCollapse() {
      while (FTaillePile > 1) {
        int N = FTaillePile - 2;
        if (N > 0 && FLongueur[N - 1] < FLongueur[N + 1]) --N;
        MergeAt(N);
      }
    }

   private:
    // Merges runs I and I + 1 (run I + 2, when present, moves down).
    void MergeAt(int I) {
      TIndice LBase1 = FBase[I], LLongueur1 = FLongueur[I];
      const TIndice LBase2 = FBase[I + 1];
      TIndice LLongueur2 = FLongueur[I + 1];
      FLongueur[I] = LLongueur1 + LLongueur2;
      if (I == FTaillePile - 3) {
        FBase[I + 1] = FBase[I + 2];
        FLongueur[I + 1] = FLongueur[I + 2];
      }
      --FTaillePile;

      // The elements of run 1 before run 2's first, and of run 2 after run 1's last, are in place.
      const TIndice K = GallopRight(FA[LBase2], FA, LBase1, LLongueur1, 0, FCompare);
      LBase1 += K;
      LLongueur1 -= K;
      if (LLongueur1 == 0) return;
      LLongueur2 = GallopLeft(FA[LBase1 + LLongueur1 - 1], FA, LBase2, LLongueur2, LLongueur2 - 1, FCompare);
      if (LLongueur2 == 0) return;

      if (LLongueur1 <= LLongueur2)
        MergeLo(LBase1, LLongueur1, LBase2, LLongueur2);
      else
        MergeHi(LBase1, LLongueur1, LBase2, LLongueur2);
    }

    // Merges from the start, run 1 in the buffer. Between two steps the free places of the array,
    // [LDest, LCurseur2), are exactly as many as the LLongueur1 elements left in the buffer, which
    // go back there when the comparer raises.
    void MergeLo(TIndice ABase1, TIndice ALongueur1, TIndice ABase2, TIndice ALongueur2) {
      T* A = FA;
      T* LTampon = ReserverTampon(ALongueur1);
      std::move(A + ABase1, A + ABase1 + ALongueur1, LTampon);
      TIndice LCurseur1 = 0, LCurseur2 = ABase2, LDest = ABase1;
      TIndice LLongueur1 = ALongueur1, LLongueur2 = ALongueur2;

      A[LDest++] = std::move(A[LCurseur2++]);
      if (--LLongueur2 == 0) {
        std::move(LTampon + LCurseur1, LTampon + LCurseur1 + LLongueur1, A + LDest);
        return;
      }
      if (LLongueur1 == 1) {
        std::move(A + LCurseur2, A + LCurseur2 + LLongueur2, A + LDest);
        A[LDest + LLongueur2] = std::move(LTampon[LCurseur1]);
        return;
      }

      Integer LMinGallop = FMinGallop;
      try {
        for (;;) {
          Integer LCompte1 = 0, LCompte2 = 0;  // consecutive wins of each run
          // One element at a time, until one run wins often enough.
          do {
            if (FCompare(A[LCurseur2], LTampon[LCurseur1]) < 0) {
              A[LDest++] = std::move(A[LCurseur2++]);
              ++LCompte2;
              LCompte1 = 0;
              if (--LLongueur2 == 0) goto Fin;
            } else {
              A[LDest++] = std::move(LTampon[LCurseur1++]);
              ++LCompte1;
              LCompte2 = 0;
              if (--LLongueur1 == 1) goto Fin;
            }
          } while ((LCompte1 | LCompte2) < LMinGallop);

          // Galloping, while either run moves blocks of at least CMinGallop elements.
          do {
            LCompte1 = static_cast<Integer>(GallopRight(A[LCurseur2], LTampon, LCurseur1, LLongueur1, 0, FCompare));
            if (LCompte1 != 0) {
              std::move(LTampon + LCurseur1, LTampon + LCurseur1 + LCompte1, A + LDest);
              LDest += LCompte1;
              LCurseur1 += LCompte1;
              LLongueur1 -= LCompte1;
              if (LLongueur1 <= 1) goto Fin;
            }
            A[LDest++] = std::move(A[LCurseur2++]);
            if (--LLongueur2 == 0) goto Fin;

            LCompte2 = static_cast<Integer>(GallopLeft(LTampon[LCurseur1], A, LCurseur2, LLongueur2, 0, FCompare));
            if (LCompte2 != 0) {
              std::move(A + LCurseur2, A + LCurseur2 + LCompte2, A + LDest);
              LDest += LCompte2;
              LCurseur2 += LCompte2;
              LLongueur2 -= LCompte2;
              if (LLongueur2 == 0) goto Fin;
            }
            A[LDest++] = std::move(LTampon[LCurseur1++]);
            if (--LLongueur1 == 1) goto Fin;
            --LMinGallop;
          } while (LCompte1 >= CMinGallop || LCompte2 >= CMinGallop);
          if (LMinGallop < 0) LMinGallop = 0;
          LMinGallop += 2;  // penalty for leaving the galloping mode
        }
      } catch (...) {
        std::move(LTampon + LCurseur1, LTampon + LCurseur1 + LLongueur1, A + LDest);
        throw;
      }
    Fin:
      FMinGallop = LMinGallop < 1 ? 1 : LMinGallop;
      if (LLongueur1 == 1) {
        std::move(A + LCurseur2, A + LCurseur2 + LLongueur2, A + LDest);
        A[LDest + LLongueur2] = std::move(LTampon[LCurseur1]);
      } else if (LLongueur1 == 0) {
        // Run 1 is used up though its last element was known to be above run 2's last: the
        // comparer is not a consistent order. Every element is in the array.
        detail::LeverTriContratComparaisonViole();
      } else {
        std::move(LTampon + LCurseur1, LTampon + LCurseur1 + LLongueur1, A + LDest);
      }
    }

    // The mirror image of MergeLo, from the ends, run 2 in the buffer. Between two steps the free
    // places of the array, (LCurseur1, LDest], are as many as the LLongueur2 elements left in the
    // buffer, LTampon[0, LLongueur2).
    void MergeHi(TIndice ABase1, TIndice ALongueur1, TIndice ABase2, TIndice ALongueur2) {
      T* A = FA;
      T* LTampon = ReserverTampon(ALongueur2);
      std::move(A + ABase2, A + ABase2 + ALongueur2, LTampon);
      TIndice LCurseur1 = ABase1 + ALongueur1 - 1, LCurseur2 = ALongueur2 - 1, LDest = ABase2 + ALongueur2 - 1;
      TIndice LLongueur1 = ALongueur1, LLongueur2 = ALongueur2;

      A[LDest--] = std::move(A[LCurseur1--]);
      if (--LLongueur1 == 0) {
        std::move(LTampon, LTampon + LLongueur2, A + LDest - (LLongueur2 - 1));
        return;
      }
      if (LLongueur2 == 1) {
        LDest -= LLongueur1;
        LCurseur1 -= LLongueur1;
        std::move_backward(A + LCurseur1 + 1, A + LCurseur1 + 1 + LLongueur1, A + LDest + 1 + LLongueur1);
        A[LDest] = std::move(LTampon[LCurseur2]);
        return;
      }

      Integer LMinGallop = FMinGallop;
      try {
        for (;;) {
          Integer LCompte1 = 0, LCompte2 = 0;
          do {
            if (FCompare(LTampon[LCurseur2], A[LCurseur1]) < 0) {
              A[LDest--] = std::move(A[LCurseur1--]);
              ++LCompte1;
              LCompte2 = 0;
              if (--LLongueur1 == 0) goto Fin;
            } else {
              A[LDest--] = std::move(LTampon[LCurseur2--]);
              ++LCompte2;
              LCompte1 = 0;
              if (--LLongueur2 == 1) goto Fin;
            }
          } while ((LCompte1 | LCompte2) < LMinGallop);

          do {
            LCompte1 = static_cast<Integer>(
                LLongueur1 - GallopRight(LTampon[LCurseur2], A, ABase1, LLongueur1, LLongueur1 - 1, FCompare));
            if (LCompte1 != 0) {
              LDest -= LCompte1;
              LCurseur1 -= LCompte1;
              LLongueur1 -= LCompte1;
              std::move_backward(A + LCurseur1 + 1, A + LCurseur1 + 1 + LCompte1, A + LDest + 1 + LCompte1);
              if (LLongueur1 == 0) goto Fin;
            }
            A[LDest--] = std::move(LTampon[LCurseur2--]);
            if (--LLongueur2 == 1) goto Fin;

            LCompte2 = static_cast<Integer>(
                LLongueur2 - GallopLeft(A[LCurseur1], LTampon, 0, LLongueur2, LLongueur2 - 1, FCompare));
            if (LCompte2 != 0) {
              LDest -= LCompte2;
              LCurseur2 -= LCompte2;
              LLongueur2 -= LCompte2;
              std::move(LTampon + LCurseur2 + 1, LTampon + LCurseur2 + 1 + LCompte2, A + LDest + 1);
              if (LLongueur2 <= 1) goto Fin;
            }
            A[LDest--] = std::move(A[LCurseur1--]);
            if (--LLongueur1 == 0) goto Fin;
            --LMinGallop;
          } while (LCompte1 >= CMinGallop || LCompte2 >= CMinGallop);
          if (LMinGallop < 0) LMinGallop = 0;
          LMinGallop += 2;
        }
      } catch (...) {
        std::move(LTampon, LTampon + LLongueur2, A + LDest - (LLongueur2 - 1));
        throw;
      }
    Fin:
      FMinGallop = LMinGallop < 1 ? 1 : LMinGallop;
      if (LLongueur2 == 1) {
        LDest -= LLongueur1;
        LCurseur1 -= LLongueur1;
        std::move_backward(A + LCurseur1 + 1, A + LCurseur1 + 1 + LLongueur1, A + LDest + 1 + LLongueur1);
        A[LDest] = std::move(LTampon[LCurseur2]);
      } else if (LLongueur2 == 0) {
        detail::LeverTriContratComparaisonViole();
      } else {
        std::move(LTampon, LTampon + LLongueur2, A + LDest - (LLongueur2 - 1));
      }
    }

    // A buffer of at least AMinimum elements: the smallest power of two above it (AMinimum itself
    // when that overflows), the previous heap buffer freed first.
    T* ReserverTampon(TIndice AMinimum) {
      if (FCapacite < AMinimum) {
        TIndice LCapacite = 1;
        while (LCapacite <= AMinimum && LCapacite <= std::numeric_limits<TIndice>::max() / 2) LCapacite *= 2;
        if (LCapacite <= AMinimum) LCapacite = AMinimum;
        FTamponTas.reset();
        FTamponTas = std::make_unique<T[]>(static_cast<size_t>(LCapacite));
        FTampon = FTamponTas.get();
        FCapacite = LCapacite;
      }
      return FTampon;
    }

    T* FA;
    TComparateur& FCompare;
    Integer FMinGallop = CMinGallop;
    std::array<T, CTailleTamponInitiale> FTamponLocal{};
    std::unique_ptr<T[]> FTamponTas;
    T* FTampon = FTamponLocal.data();
    TIndice FCapacite = CTailleTamponInitiale;
    TIndice FBase[CTaillePile]{};
    TIndice FLongueur[CTaillePile]{};
    int FTaillePile = 0;
  };
};

}  // namespace qv
