// The teaching disciplines' remote service, IServiceDiscipline (written from
// ServiceDiscipline.service), and its local integrity interface for the server's own code,
// IServiceIntegriteDiscipline: its operations in wire order.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_Discipline.enregistrement.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/people/ServiceDiscipline.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

// For the server's own code only: whether a discipline may go (its table accepts its deletion
// and no subject, teacher or inspector link names it).
#define QV_METHODES_IServiceIntegriteDiscipline(M) M(Boolean, EstNonUtilisee, (Valeur, Cardinal, ANumeroDiscipline))
QV_INTERFACE_SERVICE(IServiceIntegriteDiscipline, "{FB24387D-7F20-4B21-8861-585EA78C2DFC}")

TRef<IServiceIntegriteDiscipline> GetServiceIntegriteDiscipline(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
