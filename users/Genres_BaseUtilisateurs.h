// The enumerations of the users base's records. Enumerations are one byte in memory; files and
// orders carry them as their ordinal.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

// The kind of a user: the supervisor (login "SPR"), the guest (login "INV"), a user of a digital
// workspace, of a single sign-on, or a standard user.
QV_ENUMERATION(TypeGenreUtilisateur, GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO, GU_Standard)

// The kind of authorisation that a group gives its members.
QV_ENUMERATION(TypeGenreAutorisation, GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult)

// The kind of change that a modification order of the users base carries.
QV_ENUMERATION(TypeGenreModif, GM_Creation, GM_Modification, GM_Suppression)

}  // namespace qv
