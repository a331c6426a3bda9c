// The internship sessions' resources' remote service, IServiceRelationSessionDeStageRessource
// (follow-up services): its operations in wire order (a client sends 3 + the position) and the
// parameters that carry an article (the resources' numbers travel by their genre, which the
// service's constructor declares). The service is declared in
// school/services/followup/ServiceRelationSessionDeStageRessource.service, whose operations are
// these, in this order; the sessions' deletion and the classes' and groups' deletions reach it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/TableDor_RelationSessionDeStageRessource.enregistrement.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationSessionDeStageRessource(M)                                                  \
  M(void, CreerSurModele, (Const, TypeRelationSessionDeStageRessource, ARelationSessionDeStageRessource),       \
    (Out, Cardinal, ANumeroCree))                                                                               \
  M(void, Creer, (Valeur, Cardinal, ANumeroSessionDeStage), (Valeur, TypeGenreRessource, AGenreRessource),      \
    (Valeur, Cardinal, ANumeroRessource), (Out, Cardinal, ANumeroCree))                                         \
  M(TRef<IResultat>, CreerTableau, (Valeur, Cardinal, ANumeroSessionDeStage),                                   \
    (Valeur, TypeGenreRessource, AGenreRessource), (Const, TCardinalDynArray, ATableauRessources),              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                              \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationSessionDeStageRessource))                                \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsSessionDeStageRessource),    \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationSessionDeStageRessource, "{B39B54F8-9420-4375-98F2-F6719B12E2B6}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceRelationSessionDeStageRessource(D)                                   \
  D(Enregistrement, ARelationSessionDeStageRessource, TXiRelationSessionDeStageRessource)           \
  D(Numero, ANumeroCree, TXiRelationSessionDeStageRessource)                                        \
  D(Numero, ANumeroRelationSessionDeStageRessource, TXiRelationSessionDeStageRessource)             \
  D(Numero, ATableauRelationsSessionDeStageRessource.Elements, TXiRelationSessionDeStageRessource)  \
  D(Numero, ANumeroSessionDeStage, TXiSessionDeStage)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationSessionDeStageRessource> GetServiceRelationSessionDeStageRessource(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
