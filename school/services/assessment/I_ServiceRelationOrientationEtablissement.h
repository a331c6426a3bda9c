// The orientation catalogue's schools, IServiceRelationOrientationEtablissement: which schools
// offer an orientation. Its operations in wire order (a client sends 3 + the position) and the
// parameters that carry an article. Written here, where a school's deletion
// (school/services/people) and the load's clean-up find it; the service is declared by
// ServiceRelationOrientationEtablissement.service, whose operations are these, in this order.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/TableDor_RelationOrientationEtablissement.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationOrientationEtablissement(M)                                              \
  M(void, CreerSurModele, (Const, TypeRelationOrientationEtablissement, ARelation), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroOrientation), (Valeur, Cardinal, ANumeroEtablissement),           \
    (Out, Cardinal, ANumeroCree))                                                                            \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationOrientationEtablissement))                            \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationOrientationEtablissement), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationOrientationEtablissement, "{5E4B68B5-02CE-4DD7-8E29-81C6702F7731}")

#define QV_CONVERSIONS_IServiceRelationOrientationEtablissement(D)                                 \
  D(Enregistrement, ARelation, TXiRelationOrientationEtablissement)                                \
  D(Numero, ANumeroCree, TXiRelationOrientationEtablissement)                                      \
  D(Numero, ANumeroOrientation, TXiOrientation)                                                    \
  D(Numero, ANumeroEtablissement, TXiEtablissement)                                                \
  D(Numero, ANumeroRelationOrientationEtablissement, TXiRelationOrientationEtablissement)          \
  D(Numero, ATableauRelationOrientationEtablissement.Elements, TXiRelationOrientationEtablissement)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationOrientationEtablissement> GetServiceRelationOrientationEtablissement(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
