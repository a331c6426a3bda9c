// The meal absences' service over the school base's meal absences, as its declaration
// (ServiceAbsenceRepas.service) writes it: one absence per student and date, the states of its
// midday and evening meals; a creation or a deletion moves the date's half-board counts and
// brings or takes the absence's follow-ups; the forecasts of a student's absence planned or
// withdrawn over its places. A meal other than midday or evening is refused ("Modification
// impossible"), nothing written.
#pragma once

#include "school/services/life/ServiceAbsenceRepas.service.h"
