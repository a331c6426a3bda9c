#include "tests/support/school/tables/core/AideTableEleves.h"

#include "school/tables/core/TableDor_Eleve.h"

namespace qv {
namespace test {

TXiEleve_Base* TableEleves(const TBaseXiVlt& ABase) { return ABase.Table<TXiEleve>(); }

}  // namespace test
}  // namespace qv
