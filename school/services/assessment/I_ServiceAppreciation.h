// The students' appraisals per period (assessment services): the named rights IServiceAppreciation
// checks, and its interface (written from ServiceAppreciation.service).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_Appreciation.enregistrement.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"

namespace qv {

// The rights the service checks before each change, by the appraisal's kind (its service's
// named rights, services/ControleDroitsAppels.h): a general appraisal (no teaching service: the
// main teacher's or the council's), a teacher's appraisal of a teaching service.
inline constexpr const char* CDroitAppreciationGenerale = "#AppreciationGenerale";
inline constexpr const char* CDroitAppreciationProfesseur = "#AppreciationProfesseur";

}  // namespace qv
