// The internships (TServiceStage), their tutor and teacher links (TServiceRelationStageMaitreDeStage,
// TServiceRelationStageProfesseur) and their follow-up (TServiceSuiviStage), as their declarations
// write them. An internship's date ranges plan the student's meal absences of the days he spends
// in the company and withdraw them by the same test; its state and interruption date keep each
// other consistent; a new link takes the next rank among the internship's links; an internship's
// deletion takes its ranges (their forecasts withdrawn), its links and its follow-up.
#pragma once

#include "school/services/life/ServiceRelationStageMaitreDeStage.service.h"
#include "school/services/life/ServiceRelationStageProfesseur.service.h"
#include "school/services/life/ServiceStage.service.h"
#include "school/services/life/ServiceSuiviStage.service.h"
