/*
 * Defines the teacher constraints table's class link and supplies its factory.
 */
#include "school/tables/core/TableDor_ContraintesProfesseur.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/ParametresDor_Grille.h"
#include "school/tables/core/TableDor_Contraintes.h"

namespace qv {

// The parent is the shared constraints template, instantiated on the teacher record.
QV_DEFINIR_CLASSE(TXiContraintesProfesseur, TXiContraintes<TypeContraintesProfesseur>)

QV_FABRIQUE_TABLE_VLT(TXiContraintesProfesseur)

}  // namespace qv
