// What a document's external link designates: a URL, or a file kept beside the base.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeNatureLienExterne, DJ_URL, DJ_Fichier)

}  // namespace qv
