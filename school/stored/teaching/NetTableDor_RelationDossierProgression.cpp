/*
 * Hands the instantiator of the RELATIONDOSSIERPROGRESSION table to the registration macro, with
 * no conversion written by hand.
 */
#include "school/stored/teaching/NetTableDor_RelationDossierProgression.h"

#include "school/tables/core/TableDor_DossierProgression.h"
#include "school/tables/core/TableDor_RelationDossierProgression.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONDOSSIERPROGRESSION, &TInstanciateurRelationDossierProgression::Instancier)

}  // namespace qv
