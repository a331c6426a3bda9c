// The media a letter was sent by, one byte on the wire.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeMediaMessage, MLE_Lettre, MLE_Courriel)
// Bit n for the medium of rank n: 1 is { MLE_Lettre }.
using TypeMediaLettreEnvoyee = TEnsemble<TypeMediaMessage>;

}  // namespace qv
