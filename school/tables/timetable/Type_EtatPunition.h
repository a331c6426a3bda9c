// Whether a punishment was done (one byte stored).
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeEtatPunition, EP_NonDetermine, EP_Effectuee, EP_NonEffectuee)

}  // namespace qv
