/*
 * Supplies the factory for the table relating events to their public; the headers included are
 * those of classes, groups, teachers, staff and inspectors.
 */
#include "school/tables/contacts/TableDor_InternetRelationEvenementPublic.h"

#include "school/tables/contacts/TableDor_InternetEvenement.h"
#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Groupe.h"
#include "school/tables/core/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiInternetRelationEvenementPublic)

}  // namespace qv
