#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "school/tables/people/TableDor_Eleve.h"

namespace qv {
namespace test {

Cardinal EleveStockeEssai(TBaseXiVlt& X) {
  auto& Logins = *X.Table<TXiAuthentifiant>();
  TypeAuthentifiant A;
  Logins.InitialiserAuthentifiant(GAut_Dorvan, GConnex_Eleves, A);
  A.Ident = 41;
  TypeEleve E;
  X.Table<TXiEleve>()->InitialiserContenu(E);
  E.NumeroAuthentifiant = Logins.CreerArticleSansControle(A);
  A.Ident = 42;
  A.GenreAuthentifiant = GAut_ENT;
  E.NumeroAuthentifiantENT = Logins.CreerArticleSansControle(A);
  E.ScolariteActive.NumeroRegimeSortie = X.Table<TXiRegimeSortie>()->CreerArticleSansControle({43, u"R", u"Libre"});
  E.Ident = 40;
  E.Nom = u"Durand";
  return X.Table<TXiEleve>()->CreerArticleSansControle(E);
}

}  // namespace test
}  // namespace qv
