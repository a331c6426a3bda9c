// Work inside one transaction level already opened: the steps every nested level of a service
// takes around its work.
#pragma once

#include "core/base/Interface.h"
#include "services/ServicesBase.h"
#include "tables/I_TransactionBase.h"

namespace qv {

// ATravail inside ANiveau, just opened: the level ended (TServicesBaseTransactionnel::
// TerminerTransaction) when the work returns, rolled back when it raises, the exception going
// on. The work is called as it is, without a std::function of its own.
template <class TTravail>
void DansNiveauOuvert(const TRef<ITransactionBase>& ANiveau, const TTravail& ATravail) {
  try {
    ATravail();
  } catch (...) {
    if (ANiveau) ANiveau->Annuler();
    throw;
  }
  TServicesBaseTransactionnel::TerminerTransaction(ANiveau, nullptr);
}

}  // namespace qv
