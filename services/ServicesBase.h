// The bases of the services that work on a base of tables.
//
// TServicesBase keeps the base (not owned: the base outlives its proxy list and so its
// services) and checks, before an operation, that an article exists and may be changed or
// deleted. TServicesBaseTransactionnel opens the nested base transactions of operations that
// change several articles or call other services, through DansTransaction (below).
//
// The call itself already runs inside one base transaction (GestionDonneesAnnexesBaseXi.h);
// inside a dry run every nested level is a simulation too.
#pragma once

#include <functional>

#include "core/serial/Resultat.h"
#include "core/ordres/ServiceInvocable.h"
#include "tables/I_TransactionBase.h"

namespace qv {

class TBaseXi;
class TXi_;

class TServicesBase : public TServiceInvocable {
  QV_CLASSE(TServicesBase)
 public:
  TServicesBase(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABaseXi);

  TBaseXi* BaseXi() const { return FBaseXi; }

  // The article must exist (EExceptionArticleInexistant otherwise); a built-in article that
  // the table does not let delete (or modify) raises TResultatBaseArticleParDefaut naming the
  // table's stored form.
  static void VerifierArticleSupprimable(TXi_* ATable, Cardinal ANumero);
  static void VerifierArticleModifiable(TXi_* ATable, Cardinal ANumero);
  [[noreturn]] static void LeverArticleParDefaut(TXi_* ATable);

 private:
  TBaseXi* FBaseXi;
};

class TServicesBaseTransactionnel : public TServicesBase {
  QV_CLASSE(TServicesBaseTransactionnel)
 public:
  using TServicesBase::TServicesBase;

  // A new level on the base's transaction manager, a simulation when asked; none when the base
  // has no manager.
  TRef<ITransactionBase> DebuterTransaction(bool ASimulation = false);
  // The same level (not a simulation), in the object of AFini, a level this caller ended and
  // holds alone, when the manager can open it again (IBaseTrans::RouvrirTransaction); AFini is
  // left empty.
  TRef<ITransactionBase> RouvrirTransaction(TRef<ITransactionBase>& AFini);
  // Nothing without a transaction; rolled back when the result is an error, committed
  // otherwise (no result included).
  static void TerminerTransaction(const TRef<ITransactionBase>& ATransaction, IResultat* AResultat);

  // The special authorisations of a method (sent with each call): true when every bit of the
  // mask is in them.
  static bool AutorisationsContiennent(Integer AAutorisations, Integer AMasque) {
    return (AAutorisations & AMasque) == AMasque;
  }
  // Allowed, in exclusive mode, to the clients that do not hold it (bit 4) / to the one that
  // holds it (bit 8).
  static bool AutoriseHorsDetenteurModeExclusif(Integer AAutorisations) { return AutorisationsContiennent(AAutorisations, 4); }
  static bool AutoriseDetenteurModeExclusif(Integer AAutorisations) { return AutorisationsContiennent(AAutorisations, 8); }
};

// The one way a feature changes the base: its work inside one new nested level of the base's
// transactions, committed when the work returns, rolled back when it raises (the exception going
// on); without a base or a transaction manager the work runs as it is.
//
//   DansTransaction(this, [&] {
//     ... the changes, and the other services' operations they call ...
//   });
//
// The base's own form serves the features that hold a base and no service.
void DansTransaction(TServicesBaseTransactionnel* AService, const std::function<void()>& ATravail);
void DansTransaction(TBaseXi* ABase, const std::function<void()>& ATravail);
// The same when ANiveauPropre; otherwise ATravail is called as it is, in the caller's level (a
// caller already in a level of its own that lets every failure through, or a work of one change).
void DansTransaction(TServicesBaseTransactionnel* AService, bool ANiveauPropre, const std::function<void()>& ATravail);
// The same for a work that answers whether its changes stay: the level is committed when it
// answers true, rolled back when it answers false (a refusal answered rather than raised) or
// raises. Gives the work's answer (true without a manager when the work answers true).
bool DansTransactionSi(TServicesBaseTransactionnel* AService, const std::function<bool()>& ATravail);
bool DansTransactionSi(TBaseXi* ABase, const std::function<bool()>& ATravail);

}  // namespace qv
