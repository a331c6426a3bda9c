// The boarding absences' service over the school base's boarding absences, as its declaration
// (ServiceAbsenceInternat.service) writes it: counted in whole dates, each new absence given one
// follow-up, a deletion taking them, the spans re-aligned on the open days and holidays.
#pragma once

#include "school/services/life/ServiceAbsenceInternat.service.h"
