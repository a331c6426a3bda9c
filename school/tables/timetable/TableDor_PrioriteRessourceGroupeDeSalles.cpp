/*
 * Supplies the class definition and table factory through macros; the defaults of a new priority
 * and the lookup by resource are inline in the header.
 */
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Groupe.h"
#include "school/tables/core/TableDor_PartieDeClasse.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiPrioriteRessourceGroupeDeSalles, TXiPrioriteRessourceGroupeDeSalles_Base)
QV_FABRIQUE_TABLE_VLT(TXiPrioriteRessourceGroupeDeSalles)

}  // namespace qv
