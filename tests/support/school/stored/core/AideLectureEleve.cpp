#include "tests/support/school/stored/core/AideLectureEleve.h"

#include "school/tables/core/TableDor_Eleve.h"

namespace qv {
namespace test {

Cardinal LireEleve(TBaseDorEssai& ABase, const TBytes& AOctets, TRef<IErreur>& AErreur) {
  return LireArticleNet<TXiEleve>(ABase, u"ELEVE", AOctets, AErreur);
}

}  // namespace test
}  // namespace qv
