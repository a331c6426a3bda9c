/*
 * Holds one process-wide correction routine and runs it on request; installing another replaces
 * it, and an empty one uninstalls it.
 */
#include "app/CorrectionBase.h"

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SCorrectionBaseIndisponible, u"Aucune correction de base n'est installée")

namespace {
TCorrectionBase& CorrectionInstallee() {
  static TCorrectionBase C;
  return C;
}
}  // namespace

void DefinirCorrectionBase(TCorrectionBase ACorrection) { CorrectionInstallee() = std::move(ACorrection); }

bool CorrectionBaseDefinie() { return static_cast<bool>(CorrectionInstallee()); }

void CorrigerBaseParProgramme(IVerifiable* AVerificateur, IProgressionEtapes* AProgression, TRef<IErreur>& AErreur) {
  // Cleared before anything can throw, so the caller never mistakes a report from an earlier run
  // for this one's.
  AErreur = nullptr;
  // A copy: the routine may install another while it runs.
  const TCorrectionBase C = CorrectionInstallee();
  if (!C) throw Exception(Texte(SCorrectionBaseIndisponible));
  C(AVerificateur, AProgression, AErreur);
}

}  // namespace qv
