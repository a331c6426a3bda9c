// The options of a cleaning started from the window: the cleaning screen (EcnNettoyage.h), its
// answers handed to the cleaning (admin/cleaning/NettoyageBase.h). The command line gives its own.
#pragma once

#include "admin/cleaning/NettoyageBase.h"
#include "ui/screens/EcnNettoyage.h"

namespace qv {

// True when the operator validated; AOptions then holds the screen's answers.
bool DemanderOptionsNettoyage(const TypeBaseANettoyer& ABase, TOptionsNettoyage& AOptions);

}  // namespace qv
