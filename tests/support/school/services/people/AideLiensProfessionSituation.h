// The profession-situation links' service as its tests drive it, for the hand-written service and
// its declared twin alike: a pair created once, both ends required, deleted by array.
#pragma once

#include <gtest/gtest.h>

#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_RelationProfessionSituation.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/core/BaseXiVlt.h"
#include "tables/ResultatOperationTableau.h"
#include "tables/XiObj.h"

namespace qv {
namespace test {

template <class TService>
void VerifierLiensProfessionSituation(TBaseXiVlt& ABase, const TRef<TService>& AService) {
  TypeProfession P{};
  P.Ident = 700;
  const Cardinal Profession = ABase.Table<TXiProfession>()->CreerArticleSansControle(P);
  TypeSituation S{};
  S.Ident = 701;
  const Cardinal Situation = ABase.Table<TXiSituation>()->CreerArticleSansControle(S);
  auto& Liens = *ABase.Table<TXiRelationProfessionSituation>();
  Cardinal N = 0;
  AService->Creer(Situation, Profession, N);
  EXPECT_EQ(Liens.Lire(N).NumeroProfession, Profession);
  EXPECT_EQ(Liens.Lire(N).NumeroSituation, Situation);
  Cardinal Autre = 0;
  EXPECT_ANY_THROW(AService->Creer(Situation, Profession, Autre));
  EXPECT_THROW(AService->Creer(0, Profession, Autre), EExceptionArticleInexistant);
  EXPECT_THROW(AService->Creer(Situation, 0, Autre), EExceptionArticleInexistant);
  EXPECT_EQ(Liens.NombreArticles(), 1u);
  const TRef<IResultat> R = AService->SupprimerTableau({N}, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbSucces(), 1);
  EXPECT_EQ(Liens.NombreArticles(), 0u);
}

}  // namespace test
}  // namespace qv
