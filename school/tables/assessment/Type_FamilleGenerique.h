// The kind of a generic family, whose record TableDor_FamilleGenerique.schema declares: one
// byte, its values belong to the school tables.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeGenreFamilleGenerique, Comportement, Progression, Conseil, Assiduite, Autonomie, Globale, Demande, Avis,
               Decision, CPE, FG_Annuelle)

}  // namespace qv
