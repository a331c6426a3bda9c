/*
 * Defines the teacher constraints table as the TXiContraintes template applied to
 * TypeContraintesProfesseur, with its table factory; the template carries the behaviour.
 */
#include "school/tables/TableDor_ContraintesProfesseur.h"

#include "school/tables/FabriqueTablesVlt.h"
#include "tables/ParametresDor_Grille.h"
#include "school/tables/TableDor_Contraintes.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiContraintesProfesseur, TXiContraintes<TypeContraintesProfesseur>)

QV_FABRIQUE_TABLE_VLT(TXiContraintesProfesseur)

}  // namespace qv
