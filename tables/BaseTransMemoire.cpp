#include "tables/BaseTransMemoire.h"

#include "tables/TransactionBaseMemoire.h"

namespace qv {

TRef<ITransactionBase> TBaseTransMemoire::DebuterTransaction(Integer AMode) {
  return TRef<ITransactionBase>(TTransactionBaseMemoire::Debuter(this, AMode, FBaseXi).get());
}

bool TBaseTransMemoire::EstEnSimulation() {
  return FTransactionCourante && FTransactionCourante->EstSimulation();
}

}  // namespace qv
