// The kinds of post's remote service, IServiceNatureSupport: its operations in wire order and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/core/TableDor_NatureSupport.enregistrement.h"

namespace qv {

// Offers the kinds of post to a holder of a proxy list, each article having a single label where
// the neighbouring services split it into a long and a short one. A creation gives out the
// article's number, which the label change and the deletion expect back.
class TListeProxiesServicesInvocables;

// M is itself a macro, applied once per operation: result type, name, then one (mode, type, name)
// group per parameter. A type containing a bare comma would break its group.
#define QV_METHODES_IServiceNatureSupport(M)                                                                  \
  M(void, CreerSurModele, (Const, TypeNatureSupport, ANatureSupport), (Out, Cardinal, ANumeroCree))                        \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))                                                    \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroNatureSupport), (Const, String, ALibelle))                       \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroNatureSupport))
// Must stay above the getter, whose return type names the interface declared here.
QV_INTERFACE_SERVICE(IServiceNatureSupport, "{A607533C-82B3-4EB5-A15F-4F9F8F0F952D}")

#define QV_CONVERSIONS_IServiceNatureSupport(D) \
  D(Enregistrement, ANatureSupport, TXiNatureSupport)       \
  D(Numero, ANumeroCree, TXiNatureSupport)      \
  D(Numero, ANumeroNatureSupport, TXiNatureSupport)

TRef<IServiceNatureSupport> GetServiceNatureSupport(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
