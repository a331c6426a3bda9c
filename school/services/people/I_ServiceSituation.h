// The guardians' family situations' remote service, IServiceSituation: its operations in wire
// order and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/contacts/TableDor_Situation.enregistrement.h"

namespace qv {

// Declares how family situations are created, relabelled and deleted, one article at a time. Both
// creations give back a number in ANumeroCree, which the later calls take as ANumeroSituation.
// There is no array form, hence no IResultat in the signatures.
class TListeProxiesServicesInvocables;

// Creer takes the long label before the short one, both String, so a swap compiles unnoticed. It
// has no CodeSconet: set that afterwards with ModifierCodeSconet, or pass a whole record to
// CreerSurModele.
#define QV_METHODES_IServiceSituation(M)                                                                     \
  M(void, CreerSurModele, (Const, TypeSituation, ASituation), (Out, Cardinal, ANumeroCree))                  \
  M(void, Creer, (Const, String, ALibelleLong), (Const, String, ALibelleCourt), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierLibelleLong, (Valeur, Cardinal, ANumeroSituation), (Const, String, ALibelleLong))          \
  M(void, ModifierLibelleCourt, (Valeur, Cardinal, ANumeroSituation), (Const, String, ALibelleCourt))        \
  M(void, ModifierCodeSconet, (Valeur, Cardinal, ANumeroSituation), (Const, String, ACodeSconet))            \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSituation))
// The record ASituation is declared below as Enregistrement, the plain numbers as Numero.
QV_INTERFACE_SERVICE(IServiceSituation, "{B651A87C-3CB6-4DE4-93E2-0FCE97EE2BC5}")

#define QV_CONVERSIONS_IServiceSituation(D)      \
  D(Enregistrement, ASituation, TXiSituation)    \
  D(Numero, ANumeroCree, TXiSituation)           \
  D(Numero, ANumeroSituation, TXiSituation)

TRef<IServiceSituation> GetServiceSituation(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
