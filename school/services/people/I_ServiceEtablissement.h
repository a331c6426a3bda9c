// The establishments' remote services: IServiceEtablissement (every establishment the base knows)
// and the first-language links of an establishment, IServiceRelationEtablissementLV1, written from
// their declarations, with IServiceEtablissementBase (the establishments the base holds), written
// into the core's folder; and the local-only IServiceIntegriteEtablissement, its operations in
// wire order.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/TableDor_RelationEtablissementLV1.enregistrement.h"
#include "school/tables/core/TableDor_Etablissement.enregistrement.h"
#include "school/tables/core/TableDor_EtablissementBase.enregistrement.h"
#include "school/tables/parameters/Type_CoordonneesEtablissement.h"
#include "school/services/core/ServiceEtablissementBase.interface.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceRelationEtablissementLV1.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

// Whether an establishment may be deleted (the result), and whether students or history rows,
// which its deletion clears or removes, name it (AReferenceParElevesOuHistorique). Reached only by
// the server's own code.
#define QV_METHODES_IServiceIntegriteEtablissement(M)                                 \
  M(Boolean, EstSupprimable, (Valeur, Cardinal, ANumeroEtablissement),                \
    (Out, Boolean, AReferenceParElevesOuHistorique))
QV_INTERFACE_SERVICE(IServiceIntegriteEtablissement, "{8855B2A4-5B74-4EF4-AA0E-1E84C6F020DF}")

TRef<IServiceIntegriteEtablissement> GetServiceIntegriteEtablissement(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
