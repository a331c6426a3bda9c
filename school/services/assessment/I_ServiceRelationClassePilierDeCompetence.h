// The remote service of the classes' links to the competence framework's pillars (assessment
// services): IServiceRelationClassePilierDeCompetence, its operations in wire order (a client sends
// 3 + the position) and the parameters that carry an article. The class service's deletion calls
// it (ServicesPaliersPiliers.h).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

#define QV_METHODES_IServiceRelationClassePilierDeCompetence(M) \
  M(void, Creer, (Valeur, Cardinal, ANumeroClasse), (Valeur, Cardinal, ANumeroPilierDeCompetence), \
    (Valeur, Cardinal, ANumeroPalier), (Out, Cardinal, ANumeroCree)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationClassePilierDeCompetence)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsClassePilierDeCompetence), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationClassePilierDeCompetence, "{5D0FC770-8DA8-408B-8CD1-D801FAB7906D}")

#define QV_CONVERSIONS_IServiceRelationClassePilierDeCompetence(D)                                      \
  D(Numero, ANumeroCree, TXiRelationClassePilierDeCompetence)                                           \
  D(Numero, ANumeroRelationClassePilierDeCompetence, TXiRelationClassePilierDeCompetence)               \
  D(Numero, ATableauRelationsClassePilierDeCompetence.Elements, TXiRelationClassePilierDeCompetence)    \
  D(Numero, ANumeroClasse, TXiClasse)                                                                   \
  D(Numero, ANumeroPilierDeCompetence, TXiPilierDeCompetence)                                           \
  D(Numero, ANumeroPalier, TXiPalier)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationClassePilierDeCompetence> GetServiceRelationClassePilierDeCompetence(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
