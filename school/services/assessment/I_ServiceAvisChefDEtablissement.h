// The remote service of the head teacher's opinions for the diploma (assessment services):
// IServiceAvisChefDEtablissement, its operations in wire order (a client sends 3 + the position)
// and the parameters that carry an article.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceAvisChefDEtablissement(M)                                                     \
  M(void, CreerSurModele, (Const, TypeAvisChefDEtablissement, AAvisChefDEtablissement),                  \
    (Out, Cardinal, ANumeroCree))                                                                         \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroAvisChefDEtablissement),                          \
    (Const, TypeAvisChefDEtablissement, AAvisChefDEtablissement))                                         \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroAvisChefDEtablissement), (Const, String, ALibelle))  \
  M(void, ModifierOrdre, (Valeur, Cardinal, ANumeroAvisChefDEtablissement), (Valeur, Integer, AOrdre))    \
  M(void, ModifierActivation, (Valeur, Cardinal, ANumeroAvisChefDEtablissement), (Valeur, Boolean, AActiver)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroAvisChefDEtablissement))                                  \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauAvisChefDEtablissement),       \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceAvisChefDEtablissement, "{5D18714C-9716-4007-B111-768B5349A1A9}")

#define QV_CONVERSIONS_IServiceAvisChefDEtablissement(D)                           \
  D(Enregistrement, AAvisChefDEtablissement, TXiAvisChefDEtablissement)            \
  D(Numero, ANumeroCree, TXiAvisChefDEtablissement)                                \
  D(Numero, ANumeroAvisChefDEtablissement, TXiAvisChefDEtablissement)              \
  D(Numero, ATableauAvisChefDEtablissement.Elements, TXiAvisChefDEtablissement)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceAvisChefDEtablissement> GetServiceAvisChefDEtablissement(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
