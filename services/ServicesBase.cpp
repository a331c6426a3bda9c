/*
 * Protects changes to a base of tables in two ways: checks made on an article before it is changed
 * or deleted, and nested transaction levels opened around the work that makes the changes. The
 * level is opened first, the work runs inside it, and its outcome closes the level. Without a base
 * no level is opened, yet the work still runs. The forms that take a service and those that take a
 * base end in the same helpers, so both close a level by the same rules.
 */
#include "services/ServicesBase.h"

#include "core/base/Verification.h"
#include "services/DansNiveau.h"
#include "store/NetXi.h"
#include "store/ResultatsNetXi.h"
#include "tables/BaseXi.h"
#include "tables/XiCS.h"

namespace qv {

QV_DEFINIR_CLASSE(TServicesBase, TServiceInvocable)
QV_DEFINIR_CLASSE(TServicesBaseTransactionnel, TServicesBase)

TServicesBase::TServicesBase(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABaseXi)
    : TServiceInvocable(AListeProxies), FBaseXi(ABaseXi) {}

void TServicesBase::VerifierArticleSupprimable(TXi_* ATable, Cardinal ANumero) {
  // The existence check comes first because it raises for a missing article, so the table is asked
  // about deletion only for a number that designates one.
  TXi_::VerifierArticle(ATable, ANumero, false);
  if (!ATable->EstSupprimable(ANumero)) LeverArticleParDefaut(ATable);
}

void TServicesBase::VerifierArticleModifiable(TXi_* ATable, Cardinal ANumero) {
  TXi_::VerifierArticle(ATable, ANumero, false);
  if (!ATable->EstModifiable(ANumero)) LeverArticleParDefaut(ATable);
}

void TServicesBase::LeverArticleParDefaut(TXi_* ATable) {
  TNetXi* NetXi = nullptr;
  // NetXi stays null when the table is not a client-server one or its persistence is of another
  // class; the error is then raised without a stored table.
  if (auto* Table = dynamic_cast<TXiClientServeur_*>(ATable))
    NetXi = dynamic_cast<TNetXi*>(Table->GetPersistance().get());
  const TRef<IResultat> Resultat(Construire<TResultatBaseArticleParDefaut>(true, NetXi));
  Resultat->Lever();
  throw EResultat(Resultat);  // not reached: Lever raises
}

TRef<ITransactionBase> TServicesBaseTransactionnel::DebuterTransaction(bool ASimulation) {
  return BaseXi() ? BaseXi()->DebuterTransaction(ASimulation ? cModeTransactionSimulation : cModeTransactionNormal)
                  : TRef<ITransactionBase>();
}

TRef<ITransactionBase> TServicesBaseTransactionnel::RouvrirTransaction(TRef<ITransactionBase>& AFini) {
  if (BaseXi()) return BaseXi()->RouvrirTransaction(AFini, cModeTransactionNormal);
  AFini = nullptr;
  return nullptr;
}

void TServicesBaseTransactionnel::TerminerTransaction(const TRef<ITransactionBase>& ATransaction, IResultat* AResultat) {
  if (!ATransaction) return;
  // A null result counts as success and commits; only a result that says it is an error rolls
  // back.
  if (AResultat && AResultat->EstErreur())
    ATransaction->Annuler();
  else
    ATransaction->Valider();
}

void DansTransaction(TServicesBaseTransactionnel* AService, const std::function<void()>& ATravail) {
  DansNiveauOuvert(AService->DebuterTransaction(), ATravail);
}

void DansTransaction(TBaseXi* ABase, const std::function<void()>& ATravail) {
  DansNiveauOuvert(ABase ? ABase->DebuterTransaction(cModeTransactionNormal) : TRef<ITransactionBase>(), ATravail);
}

void DansTransaction(TServicesBaseTransactionnel* AService, bool ANiveauPropre, const std::function<void()>& ATravail) {
  if (ANiveauPropre)
    DansTransaction(AService, ATravail);
  else
    ATravail();
}

namespace {

// ATravail in ANiveau, just opened: committed when it answers true, rolled back when it answers
// false or raises.
bool DansNiveauSi(const TRef<ITransactionBase>& ANiveau, const std::function<bool()>& ATravail) {
  bool Garde = false;
  try {
    Garde = ATravail();
  } catch (...) {
    if (ANiveau) ANiveau->Annuler();
    throw;
  }
  // The level is closed outside the try block, so an exception raised by Valider goes straight to
  // the caller and does not lead to a call of Annuler on the same level.
  if (ANiveau) Garde ? ANiveau->Valider() : ANiveau->Annuler();
  return Garde;
}

}  // namespace

bool DansTransactionSi(TServicesBaseTransactionnel* AService, const std::function<bool()>& ATravail) {
  return DansNiveauSi(AService->DebuterTransaction(), ATravail);
}

bool DansTransactionSi(TBaseXi* ABase, const std::function<bool()>& ATravail) {
  return DansNiveauSi(ABase ? ABase->DebuterTransaction(cModeTransactionNormal) : TRef<ITransactionBase>(), ATravail);
}

}  // namespace qv
