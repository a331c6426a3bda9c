/*
 * Expands the table-factory macro for the homework-to-pupil relation, with the headers of both
 * related tables included.
 */
#include "school/tables/core/TableDor_RelationTravailAFaireEleve.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_TravailAFaire.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiRelationTravailAFaireEleve)

}  // namespace qv
