// Objects that follow transaction levels by saving a copy of themselves, and the collection of
// a base's transactional singletons.
//
// InitTransaction only counts a pending level. A subclass calls AvantChangement before each
// change of its state: the first change after pending levels saves a copy of the object (the
// innermost real level), which keeps the remaining pending count and the previous saved copy.
// Rollback copies the saved state back; Commit drops the saved copy (or, while it still
// stands for outer pending levels, only counts one of them down).
//
// A subclass derives from TObjetTransactionnelDe<TSubclass>, which copies and restores its
// state through its copy constructor and copy assignment (the transaction counters themselves
// are never copied).
#pragma once

#include <memory>
#include <vector>

#include "tables/ObjIntf.h"

namespace qv {

class TObjetTransactionnel : public TObjIntf {
  QV_CLASSE(TObjetTransactionnel)
 public:
  TObjetTransactionnel() = default;
  // Rolls back while in a transaction (the saved copies are freed).
  ~TObjetTransactionnel() override;

  void InitTransaction() noexcept { ++FNbDemandesTransactions; }
  void Commit();
  void Rollback();
  // Pending levels or a saved copy.
  bool EnTransaction() const noexcept { return FNbDemandesTransactions > 0 || FBackup != nullptr; }
  // Along the chain of saved copies, the pending levels plus one per saved copy.
  Integer NiveauTransaction() const noexcept;
  virtual void Initialiser();

 protected:
  TObjetTransactionnel(const TObjetTransactionnel&) : TObjIntf() {}
  TObjetTransactionnel& operator=(const TObjetTransactionnel&) { return *this; }

  // Called before each change of the object's state.
  void AvantChangement();

  // Called by Rollback when there is nothing to roll back.
  virtual void RollbackSansSauvegarde();
  // Called on a saved copy just before it is freed.
  virtual void AvantLiberationSauvegarde();
  // A new object holding a copy of this one's state.
  virtual std::unique_ptr<TObjetTransactionnel> CreerCopie() const = 0;
  // Copies the state of another instance of the same class.
  virtual void CopierEtat(const TObjetTransactionnel& ASource) = 0;

 private:
  Integer FNbDemandesTransactions = 0;
  std::unique_ptr<TObjetTransactionnel> FBackup;
};

template <class TDerive, class TBase = TObjetTransactionnel>
class TObjetTransactionnelDe : public TBase {
 protected:
  std::unique_ptr<TObjetTransactionnel> CreerCopie() const override {
    return std::unique_ptr<TObjetTransactionnel>(new TDerive(static_cast<const TDerive&>(*this)));
  }
  void CopierEtat(const TObjetTransactionnel& ASource) override {
    static_cast<TDerive&>(*this) = static_cast<const TDerive&>(ASource);
  }
};

// A base's transactional singletons, one per class, owned.
class TCollectionSingletonsTransactionnels {
 public:
  TCollectionSingletonsTransactionnels() = default;
  TCollectionSingletonsTransactionnels(const TCollectionSingletonsTransactionnels&) = delete;
  TCollectionSingletonsTransactionnels& operator=(const TCollectionSingletonsTransactionnels&) = delete;

  // The singleton of class T, created on first use.
  template <class T>
  T& Obtenir() {
    if (TObjetTransactionnel* L = Trouver(T::Classe())) return static_cast<T&>(*L);
    auto LNouveau = std::make_unique<T>();
    T& R = *LNouveau;
    FSingletons.push_back(std::move(LNouveau));
    return R;
  }
  // The singleton of that class, or none.
  TObjetTransactionnel* Trouver(const TClasse& AClasse) const noexcept;
  Integer Count() const noexcept { return static_cast<Integer>(FSingletons.size()); }

  // Each applied to every singleton, in creation order.
  void Initialiser();
  void InitTransaction();
  void Commit();
  void Rollback();

 private:
  std::vector<std::unique_ptr<TObjetTransactionnel>> FSingletons;
};

}  // namespace qv
