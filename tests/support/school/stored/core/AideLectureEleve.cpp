#include "tests/support/school/stored/core/AideLectureEleve.h"

#include "school/tables/people/TableDor_Eleve.h"

namespace qv {
namespace test {

template void RecenserIdentsEssai<TXiEleve>(const char16_t* ANom);

Cardinal LireEleve(TBaseDorEssai& ABase, const TBytes& AOctets, TRef<IErreur>& AErreur) {
  return LireArticleNet<TXiEleve>(ABase, u"ELEVE", AOctets, AErreur);
}

}  // namespace test
}  // namespace qv
