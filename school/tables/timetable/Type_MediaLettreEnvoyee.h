// How a message was sent: as a letter or as an e-mail (one byte stored).
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeMediaMessage, MLE_Lettre, MLE_Courriel)

}  // namespace qv
