// The teacher meta-subject/level links' remote service, IServiceRelationProfMetaMatiere: its
// operations in wire order and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationProfMetaMatiere(M)                                                            \
  M(void, CreerSurModele, (Const, TypeRelationProfMetaMatiere, ARelationProfMetaMatiere),                        \
    (Out, Cardinal, ANumeroCree))                                                                                \
  M(void, Creer, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroMetaMatiere),                  \
    (Valeur, Cardinal, ANumeroNiveau), (Out, Cardinal, ANumeroCree))                                             \
  M(void, Modifier, (Valeur, Cardinal, ANumeroRelationProfMetaMatiere),                                          \
    (Const, TypeRelationProfMetaMatiere, ARelationProfMetaMatiere))                                              \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationProfMetaMatiere))                                         \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsProfMetaMatiere),             \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationProfMetaMatiere, "{854A3583-72A5-4450-9B35-7572B7058703}")

#define QV_CONVERSIONS_IServiceRelationProfMetaMatiere(D)                        \
  D(Enregistrement, ARelationProfMetaMatiere, TXiRelationProfMetaMatiere)        \
  D(Numero, ANumeroCree, TXiRelationProfMetaMatiere)                             \
  D(Numero, ANumeroRelationProfMetaMatiere, TXiRelationProfMetaMatiere)          \
  D(Numero, ATableauRelationsProfMetaMatiere.Elements, TXiRelationProfMetaMatiere) \
  D(Numero, ANumeroProfesseur, TXiProfesseur)                                    \
  D(Numero, ANumeroMetaMatiere, TXiMetaMatiere)                                  \
  D(Numero, ANumeroNiveau, TXiNiveau)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationProfMetaMatiere> GetServiceRelationProfMetaMatiere(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
