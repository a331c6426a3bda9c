// The averages of a previous year brought into a stopped server's base, the operator acting as
// the supervisor (imports/bases/administration/VltChoixBaseImport.h):
//   quorvale-admin importer-moyennes <base> <ancienne.vlt> [--confirmer]
// reads the other base file beside the base (read-only, never written), prints the seven rows of
// what it holds and, with --confirmer only, builds the base's history from it and writes the base
// as the other commands do. A base of the same school year or a later one is refused with its
// message; a file that is not a readable base with the failure message.
#pragma once

#include <functional>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(SMoyennesNonConfirmees, u"Aucune moyenne n'a été importée : relancer avec --confirmer pour les importer.")
QV_RESOURCESTRING(SMoyennesImportees, u"Les moyennes ont été importées dans l'historique de la base.")
QV_RESOURCESTRING(SMoyennesInterrompues, u"Import interrompu : la base n'a pas été modifiée.")
QV_RESOURCESTRING(SMoyennesBaseEcrite, u"Base %s écrite (l'ancienne conservée sous %s).")

// AArguments: what follows the subcommand. 0 done (imported and written, or shown without
// --confirmer), 1 refused (said through ADire), 2 for a wrong command line.
int ImporterMoyennesHorsLigne(const std::vector<String>& AArguments, const std::function<void(const String&)>& ADire);

}  // namespace qv
