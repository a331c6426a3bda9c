/*
 * Only registers the instantiator of the course-label links under the stored name
 * RELATIONCOURSETIQUETTE; no conversion is written by hand here.
 */
#include "school/stored/timetable/NetTableDor_RelationCoursEtiquette.h"

#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(RELATIONCOURSETIQUETTE, &TInstanciateurRelationCoursEtiquette::Instancier)

}  // namespace qv
