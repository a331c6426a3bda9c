/*
 * Holds the current pass in a thread-local pointer, claimed by the constructor only when it is
 * free. Steps gather in two lists under their owner's key until Terminer, called directly or by
 * the destructor, runs them once.
 */
#include "core/base/PasseTraitement.h"

#include <algorithm>

namespace qv {

namespace {
thread_local TPasseTraitement* GPasseCourante = nullptr;
}

TPasseTraitement::TPasseTraitement() {
  if (GPasseCourante) return;
  GPasseCourante = this;
  FActive = true;
}

TPasseTraitement::~TPasseTraitement() {
  if (!FActive || FTerminee) return;
  // An exception leaving a destructor would end the process, so the failure stops here.
  try {
    Terminer();
  } catch (...) {
  }
}

TPasseTraitement* TPasseTraitement::Courante() { return GPasseCourante; }

void TPasseTraitement::AjouterDurabilite(const void* ACle, std::function<void()> AEtape) {
  if (ADurabilite(ACle)) return;
  FDurabilite.push_back({ACle, std::move(AEtape)});
}

bool TPasseTraitement::ADurabilite(const void* ACle) const {
  return std::any_of(FDurabilite.begin(), FDurabilite.end(), [ACle](const TDurabilite& D) { return D.Cle == ACle; });
}

void TPasseTraitement::AjouterEnvoi(const void* ACle, std::function<void(const std::exception_ptr&)> AEtape) {
  if (std::any_of(FEnvois.begin(), FEnvois.end(), [ACle](const TEnvoi& E) { return E.Cle == ACle; })) return;
  FEnvois.push_back({ACle, std::move(AEtape)});
}

void TPasseTraitement::Retirer(const void* ACle) {
  // Emptied rather than erased: Terminer may be walking the lists.
  for (TDurabilite& D : FDurabilite)
    if (D.Cle == ACle) D.Etape = nullptr;
  for (TEnvoi& E : FEnvois)
    if (E.Cle == ACle) E.Etape = nullptr;
}

void TPasseTraitement::Terminer() {
  if (!FActive || FTerminee) return;
  // Set before any step runs, so a step that calls Terminer again returns at once.
  FTerminee = true;
  // What the steps do (a base unloaded, error answers sent) happens outside the pass.
  if (GPasseCourante == this) GPasseCourante = nullptr;
  std::exception_ptr Echec;
  // The size is read again at each turn, so a step added by a running step is run too.
  for (size_t I = 0; I < FDurabilite.size(); ++I) {
    // A copy, because the running step may grow the list or have its own entry emptied by Retirer.
    const std::function<void()> Etape = FDurabilite[I].Etape;
    if (!Etape) continue;
    try {
      Etape();
    } catch (...) {
      if (!Echec) Echec = std::current_exception();
    }
  }
  for (size_t I = 0; I < FEnvois.size(); ++I) {
    const std::function<void(const std::exception_ptr&)> Etape = FEnvois[I].Etape;
    if (Etape) Etape(Echec);
  }
  if (Echec) std::rethrow_exception(Echec);
}

}  // namespace qv
