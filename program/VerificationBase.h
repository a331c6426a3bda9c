// The verification of a stopped base from the administration command (quorvale-admin
// verifier-base <base> [--corriger]).
//
// The base is read at rank ANumero without writing; the verifier of the school base runs with
// {OV_AvecMessage, OV_InvocationManuelle} (and OV_AvecCorrection to correct). A correcting run
// first backs the base up (SauvegarderAvantCorrection) and corrects nothing when that fails; its
// corrections are one transaction level of the base, rolled back when an interrupt (SIGINT)
// stops the run between two articles; the corrected base is written as a copy beside the file,
// which is renamed over it only once the run is over, so that a run killed at any moment leaves
// the file as it was. The report is printed, and written to a file of the journal's folder.
#pragma once

#include <functional>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "core/serial/Resultat.h"

namespace qv {

class TNetBase;
struct IErreur;

QV_RESOURCESTRING(SVerificationTitreErreur, u"Erreur base de données (%d ms)")
QV_RESOURCESTRING(SVerificationSansErreur, u"Aucune erreur base de données détectée ! (%d ms)")
QV_RESOURCESTRING(SVerificationTitreCorrection, u"Correction base de données")
QV_RESOURCESTRING(SVerificationSansCorrection, u"Aucune correction nécessaire de la base de données !")

// A dated copy of the loaded base in its backup folder (the folder of its backup settings, else
// "Sauvegardes_<name>" beside its file), never over another file, its files forced to the disk;
// the copy's main file. Raises when it cannot be written.
String SauvegarderAvantCorrection(TNetBase& ANetBase);

// The report's lines: the error's message, then its descendants', depth first, each message's
// line breaks as LF.
String TexteRapportVerification(IErreur* AErreur);

// The run on the base file AFichier (the server stopped): 0 nothing found, 3 something found
// (and corrected with ACorriger), 1 on failure or interrupt (the file then unchanged). AProgression
// is told each pass's tables; ADire prints a line.
int VerifierBaseHorsLigne(const String& AFichier, bool ACorriger, const std::function<void(const String&)>& ADire,
                          const std::function<void(Integer, Integer, Integer, const String&)>& AProgression);

}  // namespace qv
