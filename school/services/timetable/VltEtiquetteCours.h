// The served base's load step of the course labels that an older base of this product set aside:
// on a base read below 12, the users' labels whose reason is one of the older standard texts
// ("Absence") are deleted with the labels by week that carry them, through the conversion
// services; each refused deletion is journalled and the next label goes on.
#pragma once

#include "core/objets/Version.h"
#include "store/NetBase.h"

namespace qv {

// The step's work: the number of labels deleted.
Integer EcarterEtiquettesCoursReconnues(TNetBase& ABase);
// Installs it as ECS_EtiquettesCoursEcartees.
void InstallerTraitementApresChargementEtiquettesCours();

}  // namespace qv
