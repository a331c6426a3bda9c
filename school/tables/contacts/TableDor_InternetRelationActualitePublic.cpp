/*
 * Supplies the factory for the table relating news items to their public. The included headers
 * cover the possible kinds of public: guardians, students, classes, groups, teachers, staff and
 * inspectors.
 */
#include "school/tables/contacts/TableDor_InternetRelationActualitePublic.h"

#include "school/tables/contacts/TableDor_InternetInfosDiverses.h"
#include "school/tables/contacts/TableDor_Responsable.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_Groupe.h"
#include "school/tables/core/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiInternetRelationActualitePublic)

}  // namespace qv
