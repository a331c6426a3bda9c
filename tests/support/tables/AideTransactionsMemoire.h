// A base's transaction manager without a store, for the tests: its levels are in-memory
// transactions of the base (tables/TransactionBaseMemoire.h), nested under the current one.
//
//   test::TGestionnaireTransactionsMemoire Transactions(Base.get());
//   TSetupBaseXi::SetGestionnaireTransactions(Base.get(), &Transactions);
#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "tables/BaseXi.h"
#include "tables/TransactionBaseMemoire.h"

namespace qv {
namespace test {

class TGestionnaireTransactionsMemoire : public TObjetInterfacable, public virtual IBaseTrans {
  QV_INTERFACES(TObjetInterfacable, IBaseTrans)
 public:
  explicit TGestionnaireTransactionsMemoire(TBaseXi* ABase) : TObjetInterfacable(false), FBase(ABase) {}
  TRef<ITransactionBase> DebuterTransaction(Integer AMode) override {
    return TRef<ITransactionBase>(TTransactionBaseMemoire::Debuter(this, AMode, FBase).get());
  }
  TRef<ITransactionBase> GetTransactionCourante() override { return FCourante; }
  void SetTransactionCourante(const TRef<ITransactionBase>& A) override { FCourante = A; }
  bool EstEnSimulation() override { return FCourante && FCourante->EstSimulation(); }
  TBaseXi* FBase;
  TRef<ITransactionBase> FCourante;
};

}  // namespace test
}  // namespace qv
