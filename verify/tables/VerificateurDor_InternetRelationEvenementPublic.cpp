// The school base's verifier of the table TXiInternetRelationEvenementPublic is the publics' verifier of the web
// content (its two deleting correctors and its two checks): its row's factory.
#include "school/stored/people/VerificateursDor_InternetRelationsPublics.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementPublic.h"
#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_TABLE(TVerificateurInternetRelationEvenementPublic, TXiInternetRelationEvenementPublic)

}  // namespace qv
