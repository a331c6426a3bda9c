// The students' origins' remote service,
// IServiceProvenance: its operations in wire order and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/core/TableDor_Provenance.enregistrement.h"

namespace qv {

// Keeps the list of students' origins editable from a proxy list: an origin is created from a
// record or from its long label, then changed field by field under the number received. Each
// setter carries one field, so changing both labels and the code takes three calls.
class TListeProxiesServicesInvocables;

// The backslashes join these lines into one before comments are removed, so a line comment placed
// inside would swallow the operations after it.
#define QV_METHODES_IServiceProvenance(M)                                                                          \
  M(void, CreerSurModele, (Const, TypeProvenance, AProvenance), (Out, Cardinal, ANumeroCree))                                \
  M(void, Creer, (Const, String, ALibelleLong), (Out, Cardinal, ANumeroCree))                                                            \
  M(void, ModifierLibelleLong, (Valeur, Cardinal, ANumeroProvenance), (Const, String, ALibelleLong))                       \
  M(void, ModifierLibelleCourt, (Valeur, Cardinal, ANumeroProvenance), (Const, String, ALibelleCourt))                     \
  M(void, ModifierCodeSconet, (Valeur, Cardinal, ANumeroProvenance), (Const, String, ACodeSconet))                         \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroProvenance))
// Changing the GUID would cut off clients that look the service up by the former one.
QV_INTERFACE_SERVICE(IServiceProvenance, "{74AB300D-6720-4244-BC72-70A89D51FD9F}")

#define QV_CONVERSIONS_IServiceProvenance(D)   \
  D(Enregistrement, AProvenance, TXiProvenance)         \
  D(Numero, ANumeroCree, TXiProvenance)        \
  D(Numero, ANumeroProvenance, TXiProvenance)

TRef<IServiceProvenance> GetServiceProvenance(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
