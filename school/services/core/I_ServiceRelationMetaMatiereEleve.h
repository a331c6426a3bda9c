// The student meta-subject links' remote service, IServiceRelationMetaMatiereEleve: its operations
// in wire order (a client sends 3 + the position) and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationMetaMatiereEleve(M)                                                         \
  M(void, Creer, (Valeur, Cardinal, ANumeroMetaMatiere), (Valeur, Cardinal, ANumeroEleve),                       \
    (Valeur, Cardinal, ANumeroMatiere), (Out, Cardinal, ANumeroCree))                                            \
  M(TRef<IResultat>, CreerTableauPourTableauEleve, (Const, TCardinalDynArray, ATableauEleves),                   \
    (Valeur, Cardinal, ANumeroMetaMatiere), (Valeur, Cardinal, ANumeroMatiere),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  M(void, ModifierMetaMatiere, (Valeur, Cardinal, ANumeroRelationMetaMatiereEleve),                              \
    (Valeur, Cardinal, ANumeroMetaMatiere))                                                                      \
  M(TRef<IResultat>, ModifierMetaMatiereTableau, (Const, TCardinalDynArray, ATableauRelationMetaMatiereEleve),   \
    (Valeur, Cardinal, ANumeroMetaMatiere), (Valeur, TypeOptionOperationTableau, AOption))                       \
  M(void, ModifierMatiere, (Valeur, Cardinal, ANumeroRelationMetaMatiereEleve), (Valeur, Cardinal, ANumeroMatiere)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationMetaMatiereEleve))                                        \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationMetaMatiereEleve),             \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationMetaMatiereEleve, "{1F9C0BFB-AB67-4F5D-A6FB-7E28DD2C3202}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceRelationMetaMatiereEleve(D)                             \
  D(Numero, ANumeroCree, TXiRelationMetaMatiereEleve)                                  \
  D(Numero, ANumeroRelationMetaMatiereEleve, TXiRelationMetaMatiereEleve)              \
  D(Numero, ATableauRelationMetaMatiereEleve.Elements, TXiRelationMetaMatiereEleve)    \
  D(Numero, ANumeroMetaMatiere, TXiMetaMatiere)                                        \
  D(Numero, ANumeroMatiere, TXiMatiere)                                                \
  D(Numero, ANumeroEleve, TXiEleve)                                                    \
  D(Numero, ATableauEleves.Elements, TXiEleve)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationMetaMatiereEleve> GetServiceRelationMetaMatiereEleve(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
