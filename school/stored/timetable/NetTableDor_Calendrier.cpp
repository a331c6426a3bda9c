/*
 * Registers the instantiator of the calendars' layouts under the name CALENDRIER.
 */
#include "school/stored/timetable/NetTableDor_Calendrier.h"

#include "school/tables/timetable/TableDor_Calendrier.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(CALENDRIER, &TInstanciateurCalendrier::Instancier)

}  // namespace qv
