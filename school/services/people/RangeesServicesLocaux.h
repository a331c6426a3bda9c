// How a row of the local service lists (ListeServicesLocaux.inc) makes its service, and the
// rows a folder's own code can make: a folder's expansion keeps the rows of its folder tag and
// drops the others.
//
//   #define QV_SERVICE_DOR_REEL(N, C, K, D) QV_RANGEE_SERVICE_##D(CreerServiceDeRangee<K>(L, N, B);)
#pragma once

#include <type_traits>

#include "core/objets/ObjetInterfacable.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

class TNetBase;

// Makes the service of class K, which registers itself in AListe: with TServiceDorvan's arguments
// when K takes them, otherwise with the list and the school base.
template <class K>
void CreerServiceDeRangee(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor) {
  if constexpr (std::is_constructible_v<K, TListeProxiesServicesInvocables*, TNetBase*, TBaseXiDor*>)
    Creer<K>(AListe, ANetBase, ABaseXiDor);
  else
    Creer<K>(AListe, static_cast<TBaseXi*>(ABaseXiDor));
}
using TCreationServiceDeRangee = void (*)(TListeProxiesServicesInvocables*, TNetBase*, TBaseXiDor*);

// The folder tags of the rows, kept (X) or dropped by the people folder's expansion.
#define QV_RANGEE_SERVICE_PERSONNES_personnes(X) X
#define QV_RANGEE_SERVICE_PERSONNES_enseignement(X)
#define QV_RANGEE_SERVICE_PERSONNES_emploidutemps(X)
#define QV_RANGEE_SERVICE_PERSONNES_evaluation(X)
#define QV_RANGEE_SERVICE_PERSONNES_suivi(X)

// The rows of the people folder, in row order, then the registrations not yet moved into their
// row (CreerServicesPersonnesProvisoires): what the tests below the full list work with.
void CreerServicesPersonnes(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

}  // namespace qv
