// Recording stand-ins of the subject relaxations' and national subject links' services, which a
// subject's deletion calls: each records its calls and changes nothing.
#pragma once

#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/core/I_ServiceRelationAssouplissementMatiereRessource.h"
#include "school/services/core/I_ServiceRelationMatiereMatiereGEP.h"

namespace qv {

QV_SERVICE_ENREGISTREUR_(IServiceRelationAssouplissementMatiereRessource)
QV_SERVICE_ENREGISTREUR_(IServiceRelationMatiereMatiereGEP)

}  // namespace qv
