// The bases of the services that work on a base of tables.
//
// TServicesBase keeps the base (not owned: the base outlives its proxy list and so its
// services) and checks, before an operation, that an article exists and may be changed or
// deleted. TServicesBaseTransactionnel opens the nested base transactions of operations that
// change several articles or call other services:
//
//   TRef<ITransactionBase> T = DebuterTransaction();
//   TRef<IResultat> Resultat;
//   try {
//     ... the work, which may set Resultat ...
//   } catch (...) {
//     if (T) T->Annuler();
//     throw;
//   }
//   TerminerTransaction(T, Resultat.get());   // rolled back for an error result, else committed
//
// The call itself already runs inside one base transaction (GestionDonneesAnnexesBaseXi.h);
// inside a dry run every nested level is a simulation too.
#pragma once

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

}  // namespace qv
