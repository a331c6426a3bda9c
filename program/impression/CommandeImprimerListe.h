// The administration command's printed lists, in a library of their own since they need Qt's
// printing, which the server and the other commands do without:
//
//   quorvale-admin imprimer-liste compteurs <base> (--pdf <fichier.pdf> | --imprimante [<nom>]) [--oui]
//
// prints the counters of the base's tables (one row per table: class, identifier counter,
// largest identifier, record count), portrait, under the job "Compteurs" with the base's file
// name in the header, on a print queue of the system (the default one without <nom>) or into a
// PDF file, written whole or not at all. The base is read, never written. The warning on a
// large page count is a question answered yes only with --oui. The box messages are written on
// the error output.
#pragma once

#include <vector>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(SImprimerListeInconnue, u"Liste inconnue : %s (listes imprimables : compteurs).")
QV_RESOURCESTRING(SImprimerListePDFExtension, u"Le fichier PDF doit avoir l'extension .pdf : %s")
QV_RESOURCESTRING(SImprimerListeImprimanteInconnue, u"Imprimante inconnue : %s")
QV_RESOURCESTRING(SImprimerListePDFEcrit, u"Valeur des compteurs écrite dans %s")
QV_RESOURCESTRING(SImprimerListeImprime, u"Valeur des compteurs imprimée sur %s")
QV_RESOURCESTRING(SImprimerListeNonImprime, u"Les compteurs n'ont pas été imprimés.")

// AArguments: what follows "imprimer-liste" on the command line. 0 printed, 1 not printed (said
// on the error output), 2 for a wrong command line (the caller shows the usage).
int ExecuterImprimerListe(const std::vector<String>& AArguments);

}  // namespace qv
