// The remote service of the school exams (assessment services): IServiceExamenScolaire, its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/core/TableDor_ExamenScolaire.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceExamenScolaire(M)                                                              \
  M(void, Creer, (Valeur, TypeOrigineCreationExamenScolaire, AOrigineCreation), (Const, String, AAbreviation), \
    (Const, String, ALibelleCourt), (Const, String, ALibelleLong), (Const, String, ALibelleOption),         \
    (Out, Cardinal, ANumeroCree))                                                                           \
  M(void, ModifierOrigineCreation, (Valeur, Cardinal, ANumeroExamenScolaire),                               \
    (Valeur, TypeOrigineCreationExamenScolaire, AOrigineCreation))                                          \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroExamenScolaire))                                             \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauExamenScolaire),                  \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceExamenScolaire, "{D824167E-1FB7-4536-ADF8-97A9C9BB9196}")

#define QV_CONVERSIONS_IServiceExamenScolaire(D)                       \
  D(Numero, ANumeroCree, TXiExamenScolaire)                            \
  D(Numero, ANumeroExamenScolaire, TXiExamenScolaire)                  \
  D(Numero, ATableauExamenScolaire.Elements, TXiExamenScolaire)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceExamenScolaire> GetServiceExamenScolaire(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
