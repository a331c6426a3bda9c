// The students' absences' interface, declared in the follow-up folder with its service.
#pragma once

#include "school/services/core/I_ServiceAbsenceEleve.h"
