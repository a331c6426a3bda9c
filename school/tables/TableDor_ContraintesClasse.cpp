/*
 * Defines the class constraints table as the TXiContraintes template applied to
 * TypeContraintesClasse, with its table factory; behaviour comes from the template.
 */
#include "school/tables/TableDor_ContraintesClasse.h"

#include "school/tables/FabriqueTablesVlt.h"
#include "tables/ParametresDor_Grille.h"
#include "school/tables/TableDor_Contraintes.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiContraintesClasse, TXiContraintes<TypeContraintesClasse>)

QV_FABRIQUE_TABLE_VLT(TXiContraintesClasse)

}  // namespace qv
