// The follow-ups' service over the school base's follow-ups of absences and lateness, as its
// declaration (ServiceSuiviAbsenceRetard.service) writes it; its whole change is written in
// ServiceSuiviAbsenceRetard.cpp.
#pragma once

#include "school/services/life/ServiceSuiviAbsenceRetard.service.h"
