// A teacher-edition base merged into a stopped server's base, as the server merges the one a
// teacher sends (imports/bases/dastrel/VltImportDastrel.h), the operator acting as the
// supervisor:
//   quorvale-admin fusionner-edition-professeur <base> <fichier>
// reads the teacher edition's base file (never written), merges it inside one base transaction,
// prints the per-table counts and the result tree, and writes the base as the other commands do
// when no node of the result is an error; otherwise nothing is written.
#pragma once

#include <functional>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(SFusionTableCompteurs, u"%s : %d dans la base de l'édition professeur, %d créé(s), %d modifié(s), %d supprimé(s)")
QV_RESOURCESTRING(SFusionAucunResultat, u"Fusion sans erreur ni avertissement.")
QV_RESOURCESTRING(SFusionAnnulee, u"La fusion a été annulée : la base n'a pas été modifiée.")
QV_RESOURCESTRING(SFusionInterrompue, u"Fusion interrompue : la base n'a pas été modifiée.")
QV_RESOURCESTRING(SFusionBaseEcrite, u"Base %s écrite (l'ancienne conservée sous %s).")
QV_RESOURCESTRING(SFusionFichierTropGrand, u"Le fichier %s est trop grand pour une base de l'édition professeur.")

// The largest teacher-edition file taken (the stream the network would carry at most).
inline constexpr Int64 CTailleMaxFichierEditionProfesseur = Int64{1} << 30;

// AArguments: what follows the subcommand. 0 merged and written, 1 refused or rolled back (said
// through ADire), 2 for a wrong command line.
int FusionnerEditionProfesseurHorsLigne(const std::vector<String>& AArguments,
                                        const std::function<void(const String&)>& ADire);

}  // namespace qv
