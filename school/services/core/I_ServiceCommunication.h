// The stand-in's declaration of the communications' service, IServiceCommunication (communication
// services): the operations that the deletions of students and staff and the dossiers' deletion
// call (not at the full interface's positions, so for the server's own code only). Declared here,
// below the people's and follow-up's folders whose cascades call it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

#define QV_METHODES_IServiceCommunication(M) \
  QV_MODIFIER_PERSONNEL_PROVISOIRE_(M, ModifierPersonnel) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceCommunication, "{757D564F-6E98-44B4-84F6-220B9E46F888}")

}  // namespace qv
