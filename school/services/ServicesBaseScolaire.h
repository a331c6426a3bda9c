// What the school base's services share: declaring to a service's proxy which parameters carry
// an article of its table, and deleting an array of articles one by one with a partial result.
#pragma once

#include <functional>
#include <vector>

#include "core/base/Types.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TInfosInterfaceService;
class TListeProxiesServicesInvocables;
class TServicesBaseTransactionnel;
class TXiClientServeur_;

// On the proxy of AInterface in AListe: every parameter whose name begins with "ANumero" is an
// article number of ATable (sent as its ident), every element of a parameter whose name begins
// with "ATableau" too, and the parameter named ANomEnregistrement a whole article of ATable.
void DeclarerArticlesService(TListeProxiesServicesInvocables* AListe, const TInfosInterfaceService& AInterface,
                             TXiClientServeur_* ATable, const String& ANomEnregistrement);

// ASupprimer for each number in order, inside one nested transaction of AService: a failure (an Exception)
// goes into the partial result with its number; under OOT_AnnulerSiErreur the first one raises
// it and everything is undone. Any other exception object is re-raised. Gives the result the
// option asks for (none when all succeeded, unless OOT_ContinuerSiErreurRetourSucces).
TRef<IResultat> SupprimerTableauArticles(TServicesBaseTransactionnel* AService, TXiClientServeur_* ATable, const std::vector<Cardinal>& ANumeros,
                                         TypeOptionOperationTableau AOption,
                                         const std::function<void(Cardinal)>& ASupprimer);

// The service of AListe registered under I's GUID; none when the list (or the entry) is missing.
template <class I>
TRef<I> ServiceDeListe(const TListeProxiesServicesInvocables* AListe) {
  if (!AListe || !AListe->ProxyRecense(I::IID)) return {};
  return Supports<I>(AListe->GetService(I::IID));
}

// ATravail inside one nested transaction of AService: committed when it returns, rolled back
// when it raises (the exception going on).
void DansTransaction(TServicesBaseTransactionnel* AService, const std::function<void()>& ATravail);

}  // namespace qv
