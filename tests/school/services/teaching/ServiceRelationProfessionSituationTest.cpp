// The profession-situation links' service: a pair created once, both ends required, deletion.
#include "tests/support/school/services/teaching/AideServicesEleves.h"

#include "school/services/people/ServiceRelationProfessionSituation.h"
#include "school/tables/contacts/TableDor_Profession.h"
#include "school/tables/contacts/TableDor_RelationProfessionSituation.h"
#include "school/tables/contacts/TableDor_Situation.h"

namespace qv {
namespace test {
namespace {

using ServiceRelationProfessionSituation = ServicesEleves;

// The profession and the situation are inserted straight into their tables, without control, so
// the link service is the only thing under test here.
TEST_F(ServiceRelationProfessionSituation, UnePaireUneFoisEtSesDeuxBoutsExigent) {
  TypeProfession P{};
  P.Ident = 700;
  const Cardinal Profession = FBase->Table<TXiProfession>()->CreerArticleSansControle(P);
  TypeSituation S{};
  S.Ident = 701;
  const Cardinal Situation = FBase->Table<TXiSituation>()->CreerArticleSansControle(S);
  const TRef<IServiceRelationProfessionSituation> Service = GetServiceRelationProfessionSituation(Liste());
  auto& Liens = *FBase->Table<TXiRelationProfessionSituation>();
  Cardinal N = 0;
  // The arguments go situation first, then profession, the reverse of the order in which the rows
  // were made. N receives the number of the new link, which the later reads and the deletion use.
  Service->Creer(Situation, Profession, N);
  EXPECT_EQ(Liens.Lire(N).NumeroProfession, Profession);
  EXPECT_EQ(Liens.Lire(N).NumeroSituation, Situation);
  Cardinal Autre = 0;
  // The repeated pair may fail with any exception, while a missing end must raise
  // EExceptionArticleInexistant.
  EXPECT_ANY_THROW(Service->Creer(Situation, Profession, Autre));
  EXPECT_THROW(Service->Creer(0, Profession, Autre), EExceptionArticleInexistant);
  EXPECT_THROW(Service->Creer(Situation, 0, Autre), EExceptionArticleInexistant);
  // Still one link: none of the three refused calls left a row behind.
  EXPECT_EQ(Liens.NombreArticles(), 1u);
  const TRef<IResultat> R = Service->SupprimerTableau({N}, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbSucces(), 1);
  EXPECT_EQ(Liens.NombreArticles(), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
