// The orders of the competence framework's articles (stages, pillars, a stage's pillars,
// elements, competences, sub-items), each unique among its siblings: a swap of two through a
// temporary order, and the renumbering of siblings 1, 2, 3 and so on.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

// In one level of AService: A then B must be changeable; B is written with ATemporaire, A with
// B's order, then B with A's former order.
template <class TTable, class TRecord, class TOrdre>
void EchangerOrdresArticles(TServicesBaseTransactionnel* AService, TTable* ATable, Cardinal A, Cardinal B,
                            TOrdre TRecord::*AChamp, TOrdre ATemporaire) {
  DansTransaction(AService, [&] {
    TServicesBase::VerifierArticleModifiable(ATable, A);
    TServicesBase::VerifierArticleModifiable(ATable, B);
    TRecord RA, RB;
    ATable->LireArticleExistant(A, RA);
    ATable->LireArticleExistant(B, RB);
    const TOrdre T = RA.*AChamp;
    const TOrdre OrdreB = RB.*AChamp;
    RB.*AChamp = ATemporaire;
    ATable->Modifier(B, RB);
    ATable->LireArticleExistant(A, RA);
    RA.*AChamp = OrdreB;
    ATable->Modifier(A, RA);
    RB.*AChamp = T;
    ATable->Modifier(B, RB);
  });
}

// The articles (order, number) given the places 1, 2, 3 and so on in increasing order, AEcrire
// called for each whose order changes (for each when ATous), in an order that never has two of
// them on one place.
void RenumeroterOrdres(std::vector<std::pair<Integer, Cardinal>> AOrdres, bool ATous,
                       const std::function<void(Cardinal, Integer)>& AEcrire);

// The siblings of ATable renumbered so, every one of them rewritten.
template <class TTable, class TRecord>
void RenumeroterFreres(TTable* ATable, const TCardinalDynArray& AFreres, Integer TRecord::*AChamp) {
  std::vector<std::pair<Integer, Cardinal>> Ordres;
  for (const Cardinal N : AFreres) Ordres.emplace_back(ATable->Lire(N).*AChamp, N);
  RenumeroterOrdres(std::move(Ordres), true, [&](Cardinal N, Integer AOrdre) {
    ModifierArticleExistant(ATable, N, [&](TRecord& R) { R.*AChamp = AOrdre; });
  });
}

}  // namespace qv
