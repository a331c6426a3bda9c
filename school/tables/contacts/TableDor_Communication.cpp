#include "school/tables/contacts/TableDor_Communication.h"

#include "school/tables/contacts/TableDor_LettreEnvoyee.h"
#include "school/tables/contacts/TableDor_Media.h"
#include "school/tables/contacts/TableDor_SMSType.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_Personnel.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiCommunication)

}  // namespace qv
