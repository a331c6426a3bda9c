// The services of the students' absences, their follow-ups and lateness, whose whole interfaces
// are declared here, as the list their stand-ins share (ServicesAbsencesProvisoires.h): each
// given to S.
#pragma once

#include "school/services/people/I_ServiceAbsenceEleve.h"
#include "school/services/people/I_ServiceRetard.h"
#include "school/services/people/I_ServiceSuiviAbsenceRetard.h"

#define QV_SERVICES_ABSENCES_PROVISOIRES_(S) \
  S(IServiceSuiviAbsenceRetard) S(IServiceAbsenceEleve) S(IServiceRetard)
