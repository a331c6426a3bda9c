// The article numbers that travel with a genre choosing their table (an availability's article,
// a priority's or a relaxation's resource): declared on the service's proxy, for each operation
// and parameter given, against the tables that the base's genre map gives the enumeration E.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "services/SerialisateursArticles.h"
#include "tables/BaseXi.h"

namespace qv {

template <class E>
void DeclarerNumerosParGenre(TListeProxiesServicesInvocables* AListe, const TGUID& AIID, TBaseXi* ABase,
                             std::initializer_list<std::pair<const char16_t*, const char16_t*>> AOperationsParametres,
                             const char16_t* AParametreGenre) {
  auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListe->GetProxy(AIID).get());
  if (!Proxy) return;
  const std::vector<TXiClientServeur_*>* Tables = ABase->AssocGenre().Tables(InfoType<E>());
  const std::vector<TXiClientServeur_*> ParGenre = Tables ? *Tables : std::vector<TXiClientServeur_*>{};
  for (const auto& [Operation, Parametre] : AOperationsParametres)
    DeclarerParametreNumeroEtGenreArticle(Proxy, Operation, Parametre, ParGenre, AParametreGenre);
}

}  // namespace qv
