#include "tables/CollectionTransactionnelle.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SListeNonTriee, u"Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted")

// ---------------------------------------------------------------------------------------------
// TListe_Transactionnelle

bool TListe_Transactionnelle::Contains(Cardinal AValeur) const {
  const Cardinal* E = Elements();
  return std::find(E, E + Count(), AValeur) != E + Count();
}

Integer TListe_Transactionnelle::RemoveAll(Cardinal AValeur) {
  Integer N = 0;
  for (Integer I = Count() - 1; I >= 0; --I)
    if (Elements()[I] == AValeur) {
      Delete(I);
      ++N;
    }
  return N;
}

void TListe_Transactionnelle::Assign(TTableauOuvert<Cardinal> AValeurs) {
  Clear();
  AjouterTousApresClear(AValeurs.begin(), static_cast<Integer>(AValeurs.size()));
}

// ---------------------------------------------------------------------------------------------
// TEnsemble_Transactionnel

Integer TEnsemble_Transactionnel::Find(Cardinal AValeur) const {
  const Integer C = Count();
  // Numbers are mostly added in increasing order: above the last, no search.
  if (C == 0 || Item(C - 1) < AValeur) return -(C + 1);
  // The values before the gap, then those after it: the side that holds the bound is searched.
  const TVue V = Vue();
  const Integer T = std::min(V.Trou(), C);
  Integer LDebut = 0, LFin = T;
  if (T == 0 || V[T - 1] < AValeur) {
    LDebut = T;
    LFin = C;
  }
  const Cardinal* E = V.Suite(LDebut);
  const Integer LPos = LDebut + static_cast<Integer>(std::lower_bound(E, E + (LFin - LDebut), AValeur) - E);
  if (LPos < C && V[LPos] == AValeur) return LPos;
  return -(LPos + 1);
}

Integer TEnsemble_Transactionnel::FindDepuis(Cardinal AValeur, Integer ADepuis) const {
  const Integer C = Count();
  if (ADepuis < 0 || ADepuis >= C) return Find(AValeur);
  // The values from ADepuis that lie one after another in memory: up to the gap, or to the end
  // from past it (where a deletion left the gap: at ADepuis itself).
  const TVue V = Vue();
  const Integer LFin = ADepuis < V.Trou() ? std::min(V.Trou(), C) : C;
  const Cardinal* const E = V.Suite(ADepuis);
  if (E[0] >= AValeur) return E[0] == AValeur ? ADepuis : Find(AValeur);
  // The values are distinct and ascending, so that E[K] >= E[0] + K: AValeur lies at most
  // AValeur - E[0] places on, and just there where the numbers run without a hole (a pending
  // set of a whole table's articles), which one read then finds.
  Integer N = LFin - ADepuis;
  bool LBorne = false;
  if (const Cardinal LEcart = AValeur - E[0]; LEcart < static_cast<Cardinal>(N)) {
    const auto K = static_cast<Integer>(LEcart);
    if (E[K] == AValeur) return ADepuis + K;
    // E[K] is above AValeur: its lower bound lies before K, or is K.
    N = K;
    LBorne = true;
  }
  // E[0, P) are below AValeur; runs of 16, 32, 64... values each passed on their last one.
  Integer P = 1;
  for (Integer LPas = 16; P < N; LPas = LPas < N / 2 ? LPas * 2 : N) {
    const Integer L = std::min(LPas, N - P);
    if (E[P + L - 1] < AValeur) {
      P += L;
      continue;
    }
    P = static_cast<Integer>(std::lower_bound(E + P, E + P + L, AValeur) - E);
    return E[P] == AValeur ? ADepuis + P : -(ADepuis + P + 1);
  }
  if (LBorne) return -(ADepuis + N + 1);
  // Every value up to the gap is below: the values past it are searched.
  return LFin == C ? -(C + 1) : Find(AValeur);
}

bool TEnsemble_Transactionnel::Add(Cardinal AValeur) {
  // Numbers are mostly added in increasing order (a table read from its file): above the last,
  // appended.
  if (Count() == 0 || Item(Count() - 1) < AValeur) {
    AjouterEnFin(AValeur);
    return true;
  }
  const Integer LPos = Find(AValeur);
  if (LPos >= 0) return false;
  Inserer(-(LPos + 1), AValeur);
  return true;
}

bool TEnsemble_Transactionnel::Remove(Cardinal AValeur) {
  const Integer LPos = Find(AValeur);
  if (LPos < 0) return false;
  Delete(LPos);
  return true;
}

void TEnsemble_Transactionnel::AssignSorted(TTableauOuvert<Cardinal> AValeurs) {
  // Strictly ascending (the usual case: numbers listed in order) is taken whole.
  const Cardinal* V = AValeurs.begin();
  const size_t N = AValeurs.size();
  size_t LCroissants = N == 0 ? 0 : 1;
  while (LCroissants < N && V[LCroissants - 1] < V[LCroissants]) ++LCroissants;
  if (LCroissants == N) {
    Clear();
    AjouterTousApresClear(V, static_cast<Integer>(N));
    return;
  }
  for (size_t I = LCroissants; I < N; ++I)
    if (V[I] < V[I - 1]) throw ERangeError(Texte(SListeNonTriee));
  Clear();
  Reserver(static_cast<Integer>(AValeurs.size()));
  for (size_t I = 0; I < AValeurs.size(); ++I)
    if (I == 0 || AValeurs[I] != AValeurs[I - 1]) AjouterApresClear(AValeurs[I]);
}

void TEnsemble_Transactionnel::AssignIntervalle(Cardinal APremier, Cardinal ADernier) {
  Clear();
  if (ADernier < APremier) return;
  // (A collection's positions are Integers: so is the count.)
  Reserver(static_cast<Integer>(ADernier - APremier + 1));
  // Written in place by runs, each appended at once.
  constexpr uint64_t CRun = 4096;
  for (uint64_t LDebut = APremier; LDebut <= ADernier;) {
    const auto N = static_cast<Integer>(std::min<uint64_t>(CRun, uint64_t{ADernier} - LDebut + 1));
    const auto LPremier = static_cast<Cardinal>(LDebut);
    AjouterCalculesApresClear(N, [LPremier](Integer I) { return LPremier + static_cast<Cardinal>(I); });
    LDebut += static_cast<uint64_t>(N);
  }
}

}  // namespace qv
