// The towns' remote service, IServiceVille (written from ServiceVille.service), and beside it
// the server's own IServiceIntegriteVille, which counts a town's uses: its operations in wire order.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/core/TableDor_Ville.enregistrement.h"
#include "school/services/people/ServiceVille.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

// The uses of a town, in this order: students born there, staged students born there, in-memory
// addresses, students', guardians' and teachers' addresses in that town, staff members,
// inspectors and establishments of that town; the answer is whether the town may be deleted.
#define QV_METHODES_IServiceIntegriteVille(M)                                                                 \
  M(Boolean, CompterUtilisationsVille, (Valeur, Cardinal, ANumeroVille), (Out, Cardinal, ANbElevesNes),       \
    (Out, Cardinal, ANbElevesGEPNes), (Out, Cardinal, ANbCoordonneesMemoire), (Out, Cardinal, ANbElevesAdresse), \
    (Out, Cardinal, ANbResponsablesAdresse), (Out, Cardinal, ANbProfesseursAdresse), (Out, Cardinal, ANbPersonnels), \
    (Out, Cardinal, ANbInspecteurs), (Out, Cardinal, ANbEtablissements))
QV_INTERFACE_SERVICE(IServiceIntegriteVille, "{E33DDAB6-B04F-493B-AEC5-C64233D44A81}")

TRef<IServiceIntegriteVille> GetServiceIntegriteVille(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
