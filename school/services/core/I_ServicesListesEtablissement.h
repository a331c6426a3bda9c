// The stand-ins of the national-import groups' and divisions' services that a contract's deletion
// calls. The remote services of the lists that describe establishments and what they offer (the
// kinds of establishment, the contracts, the first modern languages, the options, the streams,
// and the links between a speciality and an option, a speciality/option link and an
// establishment, a speciality and a host establishment) are written from their declarations.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/TableDor_LV1.enregistrement.h"
#include "school/tables/contacts/TableDor_Option.enregistrement.h"
#include "school/tables/contacts/TableDor_RelationOptionEtablissement.enregistrement.h"
#include "school/tables/contacts/TableDor_RelationSpecialiteEtablissement.enregistrement.h"
#include "school/tables/contacts/TableDor_RelationSpecialiteOption.enregistrement.h"
#include "school/tables/core/TableDor_Contrat.enregistrement.h"
#include "school/tables/core/TableDor_Filiere.enregistrement.h"
#include "school/tables/core/TableDor_GenreEtablissement.enregistrement.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/core/ServiceGenreEtablissement.interface.h"
#include "school/services/core/ServiceContrat.interface.h"
#include "school/services/core/ServiceLV1.interface.h"
#include "school/services/core/ServiceOption.interface.h"
#include "school/services/core/ServiceFiliere.interface.h"
#include "school/services/core/ServiceRelationSpecialiteOption.interface.h"
#include "school/services/core/ServiceRelationOptionEtablissement.interface.h"
#include "school/services/core/ServiceRelationSpecialiteEtablissement.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

// Stand-ins (server only) of the national-import groups' and divisions' services: the contract
// of each given article set, through the table's checks.
#define QV_METHODES_IServiceGroupeGEP(M)                                                                  \
  M(TRef<IResultat>, ModifierContratTableau, (Const, TCardinalDynArray, ATableauGroupes),                  \
    (Valeur, Cardinal, ANumeroContrat), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceGroupeGEP, "{F1366307-9674-4B7D-BBCC-BFC2B83F7459}")
#define QV_METHODES_IServiceDivisionGEP(M)                                                                \
  M(TRef<IResultat>, ModifierContratTableau, (Const, TCardinalDynArray, ATableauDivisions),                \
    (Valeur, Cardinal, ANumeroContrat), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceDivisionGEP, "{F1EDFFAF-3E72-428F-AFDC-5D57C63BEC5C}")

TRef<IServiceGroupeGEP> GetServiceGroupeGEP(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceDivisionGEP> GetServiceDivisionGEP(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
