#include "tests/support/school/stored/people/AidePersonnesEssai.h"

#include "school/tables/core/ParametresDor_Contact.h"
#include "school/tables/core/TableDor_EtablissementBase.h"
#include "school/tables/core/TableDor_RegimeSortie.h"

namespace qv {
namespace test {

void PreparerEleves(TBaseXiVlt& ABase, bool AEtablissement) {
  ABase.Parametres<TParametresContact>()->InitialiserValeurs();
  TypeRegimeSortie R{};
  R.Ident = 1;
  ABase.Table<TXiRegimeSortie>()->SetNumeroRegimeSortieParDefaut(ABase.Table<TXiRegimeSortie>()->CreerArticleSansControle(R));
  if (!AEtablissement) return;
  TypeEtablissementBase E{};
  E.Ident = 1;
  ABase.Table<TXiEtablissementBase>()->CreerArticleSansControle(E);
}

}  // namespace test
}  // namespace qv
