// The correction of a base by hand (the internal menu's "Corriger la base"): the menu command
// hands the base's verifier to the routine the program installs, which backs the base up first,
// corrects nothing when that fails, and runs the correction as one level of the base whose
// changes reach the clients as any others. The progress, when given, is told each table of each
// pass; a wait window's interrupt stops the run between two articles and rolls it back.
//
//   TRef<IErreur> Rapport;
//   CorrigerBaseParProgramme(Verificateur, Patience, Rapport);  // nil: nothing to correct
#pragma once

#include <functional>

#include "core/base/Progression.h"
#include "store/Verificateurs.h"

namespace qv {

using TCorrectionBase =
    std::function<void(IVerifiable* AVerificateur, IProgressionEtapes* AProgression, TRef<IErreur>& AErreur)>;

// Installs the routine (empty: none).
void DefinirCorrectionBase(TCorrectionBase ACorrection);
// Whether one is installed.
bool CorrectionBaseDefinie();
// The installed routine's report in AErreur (nil: nothing to correct); raises Exception when none
// is installed, or with the routine's failure (nothing corrected).
void CorrigerBaseParProgramme(IVerifiable* AVerificateur, IProgressionEtapes* AProgression, TRef<IErreur>& AErreur);

}  // namespace qv
