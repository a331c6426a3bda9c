#include "verify/tables/VerificateurCP_Entete.h"

#include "school/tables/core/TableCP_Entete.h"

namespace qv {

QV_VERIFICATEUR_TABLE(TVerificateurEnteteCP, TXiEnteteCP)

}  // namespace qv
