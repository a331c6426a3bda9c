// What the domain helpers over the current school base share: the base of a number (the current
// one by default), a wrapper's call of a service of its list, and a table change made as one
// base transaction.
#pragma once

#include <functional>
#include <type_traits>

#include "core/base/Exception.h"
#include "core/base/Types.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "core/serial/Resultat.h"
#include "school/stored/core/BasesXiVlt.h"
#include "store/ListeNetBases.h"

namespace qv {

// The school base of that number; of the current base number when ANumero is negative.
inline TBaseXiDor* BaseXiDorHelpers(Integer ANumero = -1) {
  return GetBaseXiDor(ANumero < 0 ? GetNumeroBaseCourante() : ANumero);
}

// The table T of the current base; nil without base or table.
template <class T>
T* TableCourante(Integer ANumero = -1) {
  TBaseXiDor* B = BaseXiDorHelpers(ANumero);
  return B ? B->template ChercherTable<T>() : nullptr;
}

// A wrapper's call: AAppel receives the service I of the current base's list. False when there
// is no base, list or service, when the call raises, or when it answers an error result.
template <class I, class F>
bool AppelServiceVlt(F&& AAppel) {
  try {
    TBaseXiDor* B = BaseXiDorHelpers();
    const TListeProxiesServicesInvocables* L = B ? B->Services() : nullptr;
    const TRef<I> S = L ? Supports<I>(L->GetService(I::IID)) : TRef<I>();
    if (!S) return false;
    if constexpr (std::is_void_v<decltype(AAppel(*S))>) {
      AAppel(*S);
      return true;
    } else {
      const TRef<IResultat> R = AAppel(*S);
      return !(R && R->EstErreur());
    }
  } catch (const Exception&) {
    return false;
  }
}

// ATravail in one base transaction of ABase: committed, or rolled back and passed on.
void DansTransactionBase(TBaseXi* ABase, const std::function<void()>& ATravail);

}  // namespace qv
