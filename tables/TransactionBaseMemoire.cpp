#include "tables/TransactionBaseMemoire.h"

#include "core/config/JournalEvenements.h"
#include "core/base/Unicode.h"
#include "core/base/Verification.h"

namespace qv {

std::exception_ptr AnnulerNiveauxOuverts(IBaseTrans* AGestionnaire, Integer ANiveau) {
  std::exception_ptr Premier;
  TRef<ITransactionBase> Courante;
  while ((Courante = AGestionnaire->GetTransactionCourante()) && Courante->Niveau() > ANiveau) {
    try {
      Courante->Annuler();
    } catch (...) {
      const std::exception_ptr Echec = std::current_exception();
      if (!Premier) Premier = Echec;
      AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), Texte(SEchecAnnulationNiveau),
                               Utf8VersString(MessageException(Echec, "?")), 1);
      if (AGestionnaire->GetTransactionCourante() == Courante) break;
    }
  }
  return Premier;
}

TTransactionBaseMemoire::TTransactionBaseMemoire(IBaseTrans* AGestionnaire, Integer AMode, TBaseXi* ABase)
    : TObjetInterfacable(true), FGestionnaire(AGestionnaire) {
  FParent = FGestionnaire->GetTransactionCourante();
  Initialiser(AMode, ABase);
}

void TTransactionBaseMemoire::Initialiser(Integer AMode, TBaseXi* ABase) {
  FNiveau = FParent ? FParent->Niveau() + 1 : 0;
  FSimulation = AMode != 0 || (FParent && FParent->EstSimulation());
  FTermine = false;
  if (ABase) TSetupBaseXi::DebuterTransactionTablesALaDemande(ABase, FTransactionTables);
}

void TTransactionBaseMemoire::Ouvrir() { FGestionnaire->SetTransactionCourante(TRef<ITransactionBase>(this)); }

bool TTransactionBaseMemoire::PeutAttendre() const noexcept {
  return FTermine && CompteReferences() == 1 && !Conteneur() && !EstEnDestruction() && FInfosSupplementaires.empty() &&
         !FTransactionTables.FNiveaux && FTransactionTables.FTransactionsXi.empty() && !FTransactionTables.FSingletons;
}

bool TTransactionBaseMemoire::PeutRouvrir(const IBaseTrans* AGestionnaire, const ITransactionBase* ACourante) const noexcept {
  return PeutAttendre() && FGestionnaire.get() == AGestionnaire && FParent.get() == ACourante;
}

void TTransactionBaseMemoire::Rouvrir(Integer AMode, TBaseXi* ABase) { Initialiser(AMode, ABase); }

void TTransactionBaseMemoire::Reprendre(Integer AMode, TBaseXi* ABase, TRef<ITransactionBase> ACourante) {
  // The manager's current level, or (its reference passed on) the level the slot held.
  QV_DCHECK(!FGestionnaire->GetTransactionCourante() || ACourante == FGestionnaire->GetTransactionCourante());
  FParent = std::move(ACourante);
  Initialiser(AMode, ABase);
}

TTransactionBaseMemoire::~TTransactionBaseMemoire() { TSetupBaseXi::OublierTransactionTables(FTransactionTables); }

void TTransactionBaseMemoire::Annuler() { Finir(false); }

void TTransactionBaseMemoire::Valider() { Finir(true); }

void TTransactionBaseMemoire::Finir(bool AValider) {
  const TRef<ITransactionBase> Garde(this);  // ending the level releases the manager's reference
  if (FTermine) throw Exception(Texte(SGestionOubliFinTransaction));
  // Nearly every end: the level is the current one, ended without a reference on the slot's.
  if (EstCouranteConnue()) {
    FinirNiveau(AValider);
    return;
  }
  TRef<ITransactionBase> Courante = FGestionnaire->GetTransactionCourante();
  if (Courante && Courante->Niveau() == FNiveau) {
    FinirNiveau(AValider);
    return;
  }
  // Inner levels were left open: they go, innermost first, then this level is rolled back; a
  // failure of theirs is raised once this level is closed too.
  const std::exception_ptr Echec = AnnulerNiveauxOuverts(FGestionnaire.get(), FNiveau);
  FinirNiveau(false);
  if (Echec) std::rethrow_exception(Echec);
  throw Exception(Texte(SGestionOubliFinTransaction));
}

void TTransactionBaseMemoire::FinirNiveau(bool AValider) {
  FTermine = true;
  try {
    if (AValider)
      ValiderNiveau();
    else
      AnnulerNiveau();
  } catch (...) {
    Terminer();
    throw;
  }
  Terminer();
}

void TTransactionBaseMemoire::AnnulerNiveau() {
  TSetupBaseXi::AnnulerTransactionTables(FTransactionTables);
  for (const auto& Infos : FInfosSupplementaires) Infos->Rollback();
}

void TTransactionBaseMemoire::ValiderNiveau() {
  TSetupBaseXi::ValiderTransactionTables(FTransactionTables);
  for (const auto& Infos : FInfosSupplementaires) Infos->Commit();
}

void TTransactionBaseMemoire::Terminer() { FGestionnaire->SetTransactionCourante(FParent); }

TRef<ITransactionBase> TTransactionBaseMemoire::DebuterSousTransaction(Integer AMode) {
  return FGestionnaire->DebuterTransaction(AMode);
}

void TTransactionBaseMemoire::AjouterInfosSupplementaires(
    std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> AInfos) {
  for (auto& Infos : AInfos)
    if (Infos) FInfosSupplementaires.push_back(std::move(Infos));
}

TInfosTransactionSupplementaire* TTransactionBaseMemoire::GetInfosSupplementaires(const String& ANom) {
  for (const auto& Infos : FInfosSupplementaires)
    if (Infos->FNom == ANom) return Infos.get();
  return nullptr;
}

}  // namespace qv
