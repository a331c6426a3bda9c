/*
 * Tracks nested transaction levels as a pending counter plus a chain of saved copies, newest
 * first. A level costs only a count until AvantChangement turns the innermost pending one into a
 * copy; Commit and Rollback use up pending levels before they touch a copy. The collection relays
 * each call to its singletons in creation order.
 */
#include "tables/ObjetTransactionnel.h"

namespace qv {

QV_DEFINIR_CLASSE(TObjetTransactionnel, TObjIntf)

TObjetTransactionnel::~TObjetTransactionnel() {
  // Rolling back while in a transaction: the saved copies are freed, newest first. Their state
  // is not copied back into an object being destroyed (its subclass part is already gone).
  FNbDemandesTransactions = 0;
  while (FBackup) {
    // Each copy is unlinked before it dies, so its own destructor finds an empty chain and does
    // not recurse.
    std::unique_ptr<TObjetTransactionnel> LCopie = std::move(FBackup);
    FBackup = std::move(LCopie->FBackup);
    LCopie->AvantLiberationSauvegarde();
  }
}

Integer TObjetTransactionnel::NiveauTransaction() const noexcept {
  Integer N = FNbDemandesTransactions;
  // Three InitTransaction calls and one change give 0 + (2 + 1) = 3.
  for (const TObjetTransactionnel* B = FBackup.get(); B; B = B->FBackup.get()) N += B->FNbDemandesTransactions + 1;
  return N;
}

void TObjetTransactionnel::Initialiser() {}
void TObjetTransactionnel::RollbackSansSauvegarde() {}
void TObjetTransactionnel::AvantLiberationSauvegarde() {}

void TObjetTransactionnel::AvantChangement() {
  if (FNbDemandesTransactions == 0) return;
  std::unique_ptr<TObjetTransactionnel> LCopie = CreerCopie();
  // The copy takes one level and keeps the older pending ones: 3 pending become 2 on the copy and
  // 0 here.
  LCopie->FNbDemandesTransactions = FNbDemandesTransactions - 1;
  LCopie->FBackup = std::move(FBackup);
  FBackup = std::move(LCopie);
  FNbDemandesTransactions = 0;
}

void TObjetTransactionnel::Commit() {
  if (FNbDemandesTransactions > 0) {
    --FNbDemandesTransactions;
    return;
  }
  if (!FBackup) return;
  // The copy is also the image of the next outer level, so it stays and only its count drops.
  if (FBackup->FNbDemandesTransactions > 0) {
    --FBackup->FNbDemandesTransactions;
    return;
  }
  std::unique_ptr<TObjetTransactionnel> LCopie = std::move(FBackup);
  FBackup = std::move(LCopie->FBackup);
  LCopie->AvantLiberationSauvegarde();
}

void TObjetTransactionnel::Rollback() {
  if (FNbDemandesTransactions > 0) {
    --FNbDemandesTransactions;
    return;
  }
  if (!FBackup) {
    RollbackSansSauvegarde();
    return;
  }
  std::unique_ptr<TObjetTransactionnel> LCopie = std::move(FBackup);
  CopierEtat(*LCopie);
  // CopierEtat never carries the counters, so the outer pending levels are taken back here.
  FNbDemandesTransactions = LCopie->FNbDemandesTransactions;
  FBackup = std::move(LCopie->FBackup);
  LCopie->AvantLiberationSauvegarde();
}

TObjetTransactionnel* TCollectionSingletonsTransactionnels::Trouver(const TClasse& AClasse) const noexcept {
  for (const auto& L : FSingletons)
    if (&L->ClasseObjet() == &AClasse) return L.get();
  return nullptr;
}

void TCollectionSingletonsTransactionnels::Initialiser() {
  for (auto& L : FSingletons) L->Initialiser();
}
void TCollectionSingletonsTransactionnels::InitTransaction() {
  for (auto& L : FSingletons) L->InitTransaction();
}
void TCollectionSingletonsTransactionnels::Commit() {
  for (auto& L : FSingletons) L->Commit();
}
void TCollectionSingletonsTransactionnels::Rollback() {
  for (auto& L : FSingletons) L->Rollback();
}

}  // namespace qv
