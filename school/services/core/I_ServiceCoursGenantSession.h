// The courses that hinder a council session: IServiceCoursGenantSession, under its service's GUID,
// holding only the array deletion that a course's deletion calls (its position is not the full
// interface's, so its stand-in, ServiceCoursGenantSessionProvisoire.h, is registered for the
// server's own code only). Declared here because the course cascade below the timetable reaches it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

#define QV_METHODES_IServiceCoursGenantSession(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceCoursGenantSession, "{B11146B5-9BF3-4B85-BC26-09D38896437C}")

}  // namespace qv
