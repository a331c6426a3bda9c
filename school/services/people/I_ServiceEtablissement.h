// The establishments' remote services: IServiceEtablissement (every establishment the base knows)
// and the first-language links of an establishment, IServiceRelationEtablissementLV1, written from
// their declarations, as the local-only IServiceIntegriteEtablissement; the conversions of
// IServiceEtablissementBase (the establishments the base holds).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/TableDor_RelationEtablissementLV1.enregistrement.h"
#include "school/tables/core/TableDor_Etablissement.enregistrement.h"
#include "school/tables/core/TableDor_EtablissementBase.enregistrement.h"
#include "school/tables/parameters/Type_CoordonneesEtablissement.h"
#include "school/services/core/I_ServiceEtablissementBase.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceRelationEtablissementLV1.interface.h"
#include "school/services/people/ServiceIntegriteEtablissement.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

// IServiceEtablissementBase is declared with the common services (school/services/core/I_ServiceEtablissementBase.h).

#define QV_CONVERSIONS_IServiceEtablissementBase(D)                        \
  D(Numero, ANumeroCree, TXiEtablissementBase)                             \
  D(Numero, ANumeroEtablissementBase, TXiEtablissementBase)                \
  D(Numero, ATableauEtablissements.Elements, TXiEtablissementBase)         \
  D(Numero, ATableauEtablissementsBase.Elements, TXiEtablissementBase)     \
  D(Numero, ANumeroEtablissement, TXiEtablissement)                        \
  D(Numero, ANumeroEntete, TXiEntete)

TRef<IServiceEtablissementBase> GetServiceEtablissementBase(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
