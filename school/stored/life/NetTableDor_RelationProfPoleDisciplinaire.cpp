#include "school/stored/life/NetTableDor_RelationProfPoleDisciplinaire.h"

#include "school/tables/core/TableDor_PoleDisciplinaire.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_RelationProfPoleDisciplinaire.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONPROFPOLEDISCIPLINAIRE, &TInstanciateurRelationProfPoleDisciplinaire::Instancier)

}  // namespace qv
