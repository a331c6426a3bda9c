#include "tests/support/school/tables/core/AideTableEleves.h"

#include "school/tables/core/TableDor_Eleve.h"

namespace qv {
namespace test {

TXiEleve_Base* TableEleves(const TBaseXiVlt& ABase) { return ABase.Table<TXiEleve>(); }

Cardinal ChercherEleveParNomPrenomNaissance(const TBaseXiVlt& ABase, const String& ANom, const String& APrenom,
                                            TDateTime ADateNaissance) {
  return ABase.Table<TXiEleve>()->ChercherParNomPrenomNaissance(ANom, APrenom, ADateNaissance);
}

}  // namespace test
}  // namespace qv
