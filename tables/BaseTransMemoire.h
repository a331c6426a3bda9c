// The transaction manager of an in-memory base that has no store behind it: its levels are
// in-memory transactions of that base (tables/TransactionBaseMemoire.h), each opened above the
// current one. Installed as the base's manager (TSetupBaseXi::SetGestionnaireTransactions), it
// lets the ordinary services run on that base, each in its nested level.
//
//   TBaseTransMemoire Transactions(Base.get());
//   TSetupBaseXi::SetGestionnaireTransactions(Base.get(), &Transactions);
//
// Not self-destroying: the owner of the base frees it with the base; it does not free the base.
// It holds only the current level; the chain of parents is held by the levels.
#pragma once

#include <vector>

#include "core/objets/ObjetInterfacable.h"
#include "tables/BaseXi.h"
#include "tables/I_TransactionBase.h"

namespace qv {

class TNiveauBaseTransMemoire;

class TBaseTransMemoire : public TObjetInterfacable, public virtual IBaseTrans {
  QV_INTERFACES(TObjetInterfacable, IBaseTrans)
 public:
  // No current transaction.
  explicit TBaseTransMemoire(TBaseXi* ABaseXi);
  // The levels kept for reuse go first.
  ~TBaseTransMemoire() override;

  // A new level above the current one, made current; a simulation when AMode asks for one or
  // when its parent is one.
  TRef<ITransactionBase> DebuterTransaction(Integer AMode) override;
  TRef<ITransactionBase> GetTransactionCourante() override { return FTransactionCourante; }
  // The levels call it to give their parent back when they end; final: the manager's own new
  // levels take the slot without this call (DebuterTransaction).
  void SetTransactionCourante(const TRef<ITransactionBase>& ATransaction) final {
    FTransactionCourante = ATransaction;
  }
  // A current level exists and simulates.
  bool EstEnSimulation() override;

  TBaseXi* BaseXi() const { return FBaseXi; }

 private:
  TBaseXi* FBaseXi;
  TRef<ITransactionBase> FTransactionCourante;
  // Levels that ended cleanly and were let go by every holder, kept (a few) to serve as the
  // next new levels without a level object made and freed each time.
  static constexpr size_t CNiveauxLibres = 8;
  std::vector<TRef<TNiveauBaseTransMemoire>> FNiveauxLibres;
  bool FFermeture = false;

  friend class TNiveauBaseTransMemoire;
};

}  // namespace qv
