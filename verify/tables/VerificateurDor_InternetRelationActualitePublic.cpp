// The school base's verifier of the table TXiInternetRelationActualitePublic is the publics' verifier of the web
// content (its two deleting correctors and its two checks): its row's factory.
#include "school/stored/people/VerificateursDor_InternetRelationsPublics.h"
#include "school/tables/communication/TableDor_InternetRelationActualitePublic.h"
#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_TABLE(TVerificateurInternetRelationActualitePublic, TXiInternetRelationActualitePublic)

}  // namespace qv
