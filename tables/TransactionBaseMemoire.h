// One level of a base transaction over the in-memory base: it opens a level on each table of
// the base at the table's first change in it (tables/XiObj.h, TNiveauxALaDemande), one on its
// transactional singletons at once, and carries the extra participants that
// roll back what the tables do not hold. Used as it is by managers without a store, and through
// TNetTransaction (store/NetBaseTrans.h) by the stored base.
//
// Opening a level makes it the manager's current transaction, above the one that was current
// (its parent). Each level is ended exactly once, innermost first, by Annuler or Valider; a
// level ended while inner levels are still open rolls them back, rolls itself back and raises
// "GestionOubliFinTransaction".
#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "core/objets/ObjetInterfacable.h"
#include "core/base/ResourceString.h"
#include "tables/BaseXi.h"
#include "tables/I_TransactionBase.h"

namespace qv {

QV_RESOURCESTRING(SGestionOubliFinTransaction, u"GestionOubliFinTransaction")
QV_RESOURCESTRING(SEchecAnnulationNiveau, u"Échec de l'annulation d'un niveau de transaction")

// Rolls back, innermost first, the levels of AGestionnaire's current-transaction slot whose
// level is above ANiveau (every level for -1). Each failure is journalled (category "Base",
// priority "Anomalie") and the walk goes on; the first one is given back, for the caller to
// raise once its own levels are closed. A level that cannot end leaves the slot as it was: the
// walk stops there rather than loop.
std::exception_ptr AnnulerNiveauxOuverts(IBaseTrans* AGestionnaire, Integer ANiveau);

// Self-destroying: the manager's current-transaction slot and the callers hold it.
class TTransactionBaseMemoire : public TObjetInterfacable, public virtual ITransactionBase {
  QV_INTERFACES(TObjetInterfacable, ITransactionBase)
 public:
  // AMode non-zero asks for a simulation; otherwise the level simulates when its parent does.
  // The level becomes current by Ouvrir, once built (a query made by the constructor would not
  // see the interfaces of a derived level): use Debuter.
  TTransactionBaseMemoire(IBaseTrans* AGestionnaire, Integer AMode, TBaseXi* ABase);
  template <class T = TTransactionBaseMemoire, class... A>
  static TRef<T> Debuter(A&&... AArguments) {
    TRef<T> Transaction = Creer<T>(std::forward<A>(AArguments)...);
    Transaction->Ouvrir();
    return Transaction;
  }
  // Makes the level the manager's current transaction.
  void Ouvrir();
  // The level, ended, can be opened again as a new level of AGestionnaire would be opened now,
  // above ACourante, its current level: it has that manager and that parent, it ended cleanly
  // (its tables and participants all gone), and only one reference counts it, its holder's.
  bool PeutRouvrir(const IBaseTrans* AGestionnaire, const ITransactionBase* ACourante) const noexcept;
  // Takes again the state of a new level (as the constructor gives it, with the parent it
  // keeps); Ouvrir then makes it current.
  virtual void Rouvrir(Integer AMode, TBaseXi* ABase);
  // The level ended cleanly (its tables and participants all gone) and is held by nothing but
  // its containerless self: it can wait, its parent let go (Attendre), to be taken again as a
  // new level of its manager (Reprendre).
  bool PeutAttendre() const noexcept;
  // Lets go of the parent while the level waits.
  void Attendre() noexcept { FParent = nullptr; }
  // Takes the state of a new level of its manager opened now, above the manager's current
  // level ACourante (given by the manager, which holds it); Ouvrir then makes it current.
  virtual void Reprendre(Integer AMode, TBaseXi* ABase, TRef<ITransactionBase> ACourante);
  // Forgets the per-table state without committing or rolling back.
  ~TTransactionBaseMemoire() override;

  // ITransactionBase
  Integer Niveau() override { return FNiveau; }
  void Annuler() override;
  void Valider() override;
  TRef<ITransactionBase> DebuterSousTransaction(Integer AMode) override;
  void AjouterInfosSupplementaires(std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> AInfos) override;
  TInfosTransactionSupplementaire* GetInfosSupplementaires(const String& ANom) override;
  TRef<ITransactionBase> GetParent() override { return FParent; }
  bool EstSimulation() override { return FSimulation; }

 protected:
  // Rolls back (commits) the tables, then each extra participant in the order added.
  virtual void AnnulerNiveau();
  virtual void ValiderNiveau();
  // Gives the current-transaction slot back to the parent.
  virtual void Terminer();

  IBaseTrans* Gestionnaire() const { return FGestionnaire.get(); }
  const TRef<ITransactionBase>& Parent() const noexcept { return FParent; }
  // Whether the level is known, without asking the manager, to be its current one: a level that
  // sees its manager's slot itself answers; false sends the end through the manager's answer.
  virtual bool EstCouranteConnue() const noexcept { return false; }

 private:
  // The level must be the current one; otherwise the inner levels and this one are rolled back
  // and "GestionOubliFinTransaction" is raised, or, when an inner level's rollback failed, that
  // failure (journalled). Then the step, and Terminer in every case.
  void Finir(bool AValider);
  // The step, then Terminer even when the step raised.
  void FinirNiveau(bool AValider);
  // The constructor's state from the parent on.
  void Initialiser(Integer AMode, TBaseXi* ABase);

  Integer FNiveau = 0;
  TRef<IBaseTrans> FGestionnaire;
  TRef<ITransactionBase> FParent;
  TypeTransactionBaseXi FTransactionTables;
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> FInfosSupplementaires;
  bool FSimulation = false;
  bool FTermine = false;
};

}  // namespace qv
