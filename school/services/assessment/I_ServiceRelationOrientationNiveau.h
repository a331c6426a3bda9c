// The orientation catalogue's levels, IServiceRelationOrientationNiveau: which levels an
// orientation is open to, with the nature of passage of each. Its operations in wire order (a
// client sends 3 + the position) and the parameters that carry an article. Written here, where a
// level's deletion (school/services/teaching) and an orientation's find it; the service is
// declared by ServiceRelationOrientationNiveau.service, whose operations are these, in this order.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/TableDor_RelationOrientationNiveau.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationOrientationNiveau(M)                                                      \
  M(void, Creer, (Valeur, Cardinal, ANumeroOrientation), (Valeur, Cardinal, ANumeroNiveau),                   \
    (Valeur, Cardinal, ANumeroNature), (Out, Cardinal, ANumeroCree))                                          \
  M(void, Modifier, (Valeur, Cardinal, ANumeroRelationOrientationNiveau),                                     \
    (Const, TypeRelationOrientationNiveau, ARelation))                                                        \
  M(void, ModifierNature, (Valeur, Cardinal, ANumeroRelationOrientationNiveau), (Valeur, Cardinal, ANumeroNature)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationOrientationNiveau))                                    \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationOrientationNiveau),         \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationOrientationNiveau, "{5650693F-D055-4DB6-A604-268DDE2B32B3}")

#define QV_CONVERSIONS_IServiceRelationOrientationNiveau(D)                           \
  D(Numero, ANumeroOrientation, TXiOrientation)                                       \
  D(Numero, ANumeroNiveau, TXiNiveau)                                                 \
  D(Numero, ANumeroNature, TXiNature)                                                 \
  D(Numero, ANumeroCree, TXiRelationOrientationNiveau)                                \
  D(Numero, ANumeroRelationOrientationNiveau, TXiRelationOrientationNiveau)           \
  D(Enregistrement, ARelation, TXiRelationOrientationNiveau)                          \
  D(Numero, ATableauRelationOrientationNiveau.Elements, TXiRelationOrientationNiveau)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationOrientationNiveau> GetServiceRelationOrientationNiveau(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
