// The kinds of person whose login a digital workspace's identifier is matched with.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeGenreRessourceCorrespondanceENT, GRCE_Personnel, GRCE_Eleve, GRCE_Professeur, GRCE_Responsable)

}  // namespace qv
