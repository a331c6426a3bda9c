// The three lists of reasons: the students' absence reasons (TServiceMotifAbsenceEleve), the
// resources' absence reasons (TServiceMotifAbsenceRessource) and the lateness reasons
// (TServiceMotifRetard), as their declarations write them. A reason in use may always be
// deleted: the students' absences, national-format absence lines, boarding absences and lateness
// keep their record with the unknown reason 0; the resources' absences go with their reason.
#pragma once

#include "school/services/life/ServiceMotifAbsenceEleve.service.h"
#include "school/services/life/ServiceMotifAbsenceRessource.service.h"
#include "school/services/life/ServiceMotifRetard.service.h"
