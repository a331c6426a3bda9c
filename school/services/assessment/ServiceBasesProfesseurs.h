// The teacher-edition bases' log (TServiceBasesProfesseurs), as its declaration
// (ServiceBasesProfesseurs.service) writes it: a record per teacher and base generation, with the
// counts, date and author of its last export and import; it decides nothing about the exchanges.
#pragma once

#include "school/services/assessment/ServiceBasesProfesseurs.service.h"
