// The pedagogical inspectors' local integrity check, IServiceIntegriteInspecteurPedagogique: its
// operations in wire order. The inspectors' remote service and their disciplines' are written from
// their declarations.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/I_ServicePersonnel.h"  // TypeModeCalculLogin
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "school/tables/core/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/TableDor_RelationInspecteurDiscipline.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/core/ServiceInspecteurPedagogique.interface.h"
#include "school/services/core/ServiceRelationInspecteurDiscipline.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

// For the server's own code only: whether an inspector may be deleted. The first out value is
// true when a teacher names him, the second when his table refuses his deletion; the result is
// true when the table accepts it and no homework-book visa names him.
#define QV_METHODES_IServiceIntegriteInspecteurPedagogique(M)                                               \
  M(Boolean, EstNonUtilisee, (Valeur, Cardinal, ANumeroInspecteurPedagogique),                              \
    (Out, Boolean, AEstReferenceParProfesseur), (Out, Boolean, AEstNonSupprimable))
QV_INTERFACE_SERVICE(IServiceIntegriteInspecteurPedagogique, "{B41E6E95-B7EE-4EF3-A085-762DAB67BD04}")

TRef<IServiceIntegriteInspecteurPedagogique> GetServiceIntegriteInspecteurPedagogique(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
