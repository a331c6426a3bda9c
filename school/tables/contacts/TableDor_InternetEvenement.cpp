#include "school/tables/contacts/TableDor_InternetEvenement.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiInternetEvenement)

}  // namespace qv
