// The kind of a teacher's post.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeSupport, Principal, Secondaire, Gele)

}  // namespace qv
