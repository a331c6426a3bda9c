// The students' absences' service over the school base's absences, as its declaration
// (ServiceAbsenceEleve.service) writes it; its creation with the reason's statuses, its follow-up
// and meal forecasts, the end's, reason's and closing's recomputations, the merging of absences
// that follow each other, the re-alignment on the calendar and the deletion with what names the
// absence are written in ServiceAbsenceEleve.cpp.
#pragma once

#include "school/services/life/ServiceAbsenceEleve.service.h"
