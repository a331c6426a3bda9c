// Guarded calls: the server's own features (web data entry, the cleaning of a base for a new
// year, the imports) call one operation of one service of the current school base and get a
// Boolean; nothing is raised to them.
//
// Every call takes the school base of the current base number, fetches the service from that
// base's list through the interface's getter, and runs the operation inside one nested
// transaction level of that base (DansTransactionSi): committed when the operation returns, rolled
// back when anything is raised (the call then answers false), so a failing operation leaves
// nothing half-done while the caller's own transaction goes on. A refusal (an exception of the
// server's own classes: a result raised, an article missing, a value refused) is what such a
// call expects; anything else is a fault, also written to the event journal ("Base",
// "Anomalie"). The kinds of call:
//
//   P   AppelGarde(&GetServiceX, [&](IServiceX& S) { S.ModifierNom(N, Nom); })
//   C   AppelGardeCreation<TXiX>(&GetServiceX, [&](IServiceX& S, Cardinal& N) { S.Creer(Nom, N); })
//         the new article becomes the current one of the table TXiX (its cursor's answer)
//   T   AppelGardeTableau(&GetServiceX, ATableau, [&](IServiceX& S, const TCardinalDynArray& A,
//                         TypeOptionOperationTableau O) { return S.SupprimerTableau(A, O); })
//         an empty array answers true without fetching anything; elements under
//         OOT_ContinuerSiErreur, false when the result is an error
//   A   AppelGardeToutes(&GetServiceX, [&](IServiceX& S, TypeOptionOperationTableau O) {
//                          return S.SupprimerToutes(O); })
//   S   AppelGardeSpecial(&GetServiceX, [&](IServiceX& S) -> bool { ... })
//   R   AppelGardeResultat(&GetServiceX, [&](IServiceX& S) { return S.Creer(Nom, N); })
//         false when the operation answers an error result, its level then rolled back
#pragma once

#include <functional>
#include <type_traits>

#include "core/base/Types.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/BaseXiVlt.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// The school base of the current base number; nil when none.
TBaseXiDor* BaseXiDorAppelsGardes();

// The common steps around AAppel (given the current school base, which has a list): one nested
// level, committed when AAppel answers, rolled back when anything is raised (or, with
// AAnnulerSiFaux, when it answers false); false without a base or a list, or when anything is
// raised (journalled unless a refusal).
bool AppelGardeDansNiveau(const std::function<bool(TBaseXiDor&)>& AAppel, bool AAnnulerSiFaux = false);

// The answer of an array operation: true without a result or with one that is not an error.
inline bool ResultatSansErreur(const TRef<IResultat>& AResultat) { return !(AResultat && AResultat->EstErreur()); }

template <class I>
using TGetterService = TRef<I> (*)(const TListeProxiesServicesInvocables*);

// Kind S: AOperation's own answer.
template <class I, class F>
bool AppelGardeSpecial(TGetterService<I> AGetter, F&& AOperation) {
  return AppelGardeDansNiveau([&](TBaseXiDor& ABase) -> bool {
    const TRef<I> S = AGetter(ABase.Services());
    return S && AOperation(*S);
  });
}

// Kind P: true when the operation returns.
template <class I, class F>
bool AppelGarde(TGetterService<I> AGetter, F&& AOperation) {
  return AppelGardeSpecial(AGetter, [&](I& S) {
    AOperation(S);
    return true;
  });
}

// Kind C: the number the operation created made current in the table T of the base.
template <class T, class I, class F>
bool AppelGardeCreation(TGetterService<I> AGetter, F&& AOperation) {
  return AppelGardeDansNiveau([&](TBaseXiDor& ABase) -> bool {
    const TRef<I> S = AGetter(ABase.Services());
    if (!S) return false;
    Cardinal Cree = 0;
    AOperation(*S, Cree);
    TGestionCourant_* Courant = ABase.Table<T>()->GetGestionCourant();
    return Courant && Courant->Acceder(Cree);
  });
}

// Kind R.
template <class I, class F>
bool AppelGardeResultat(TGetterService<I> AGetter, F&& AOperation) {
  return AppelGardeDansNiveau(
      [&](TBaseXiDor& ABase) -> bool {
        const TRef<I> S = AGetter(ABase.Services());
        return S && ResultatSansErreur(AOperation(*S));
      },
      true);
}

// Kind T.
template <class I, class F>
bool AppelGardeTableau(TGetterService<I> AGetter, const TCardinalDynArray& ATableau, F&& AOperation) {
  if (ATableau.empty()) return true;
  return AppelGardeSpecial(AGetter, [&](I& S) { return ResultatSansErreur(AOperation(S, ATableau, OOT_ContinuerSiErreur)); });
}

// Kind A.
template <class I, class F>
bool AppelGardeToutes(TGetterService<I> AGetter, F&& AOperation) {
  return AppelGardeSpecial(AGetter, [&](I& S) { return ResultatSansErreur(AOperation(S, OOT_ContinuerSiErreur)); });
}

}  // namespace qv
