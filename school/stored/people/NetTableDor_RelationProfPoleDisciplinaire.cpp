/*
 * Registers the instantiator of the teachers' pole links under their stored name; no conversion is
 * written by hand here.
 */
#include "school/stored/people/NetTableDor_RelationProfPoleDisciplinaire.h"

#include "school/tables/people/TableDor_PoleDisciplinaire.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_RelationProfPoleDisciplinaire.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONPROFPOLEDISCIPLINAIRE, &TInstanciateurRelationProfPoleDisciplinaire::Instancier)

}  // namespace qv
