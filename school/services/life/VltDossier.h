// The dossiers' corrections of the current base: the duplicated dossiers of the punishments, the
// correction of the bases read below 9.0.0.11 (CorrigerDossiersAvant9_0_0_11, VltVieScolaire.h).
#pragma once

#include "core/base/Types.h"

namespace qv {

// For every punishment, by article number, that more than one dossier element names: when each of
// its elements sits alone in its dossier, every such dossier but the one of the highest-numbered
// element is deleted; when some element shares its dossier with others, every single-element
// dossier of the punishment is. Each through the dossiers' service (IServiceDossier.SupprimerTableau,
// one dossier a call, its elements with it), once a copy of the file as read exists, each deletion
// journalled; nothing without the copy, nor without the service. The number of dossiers deleted.
Integer SupprimerDossiersEnDoubleDesPunitions();

// Installs it as the correction of the dossiers of the bases read below 9.0.0.11, which the
// served base's post-load step ECC_MotifsAbsence runs with the version read.
void InstallerSuppressionDossiersEnDoubleDesPunitions();

}  // namespace qv
