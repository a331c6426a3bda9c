// The establishments' remote services: IServiceEtablissement (every establishment the base knows)
// and the first-language links of an establishment, IServiceRelationEtablissementLV1, written from
// their declarations; the conversions of IServiceEtablissementBase (the establishments the base
// holds) and the local-only IServiceIntegriteEtablissement, its operations in wire order.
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

// Whether an establishment may be deleted (the result), and whether students or history rows,
// which its deletion clears or removes, name it (AReferenceParElevesOuHistorique). Reached only by
// the server's own code.
#define QV_METHODES_IServiceIntegriteEtablissement(M)                                 \
  M(Boolean, EstSupprimable, (Valeur, Cardinal, ANumeroEtablissement),                \
    (Out, Boolean, AReferenceParElevesOuHistorique))
QV_INTERFACE_SERVICE(IServiceIntegriteEtablissement, "{8855B2A4-5B74-4EF4-AA0E-1E84C6F020DF}")

TRef<IServiceEtablissementBase> GetServiceEtablissementBase(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceIntegriteEtablissement> GetServiceIntegriteEtablissement(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
