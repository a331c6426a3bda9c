// The ciphered password of the users base's supervisor, which the base file manager compares
// after a base is opened.
#pragma once

#include "core/systeme/Type_MotDePasseCrypte.h"

namespace qv {

// The 28 ciphered bytes of the supervisor's password in the published users base; the ciphered
// empty password when there is no users base or it has no supervisor.
void GetMotDePasseCrypteSuperviseur(TypeMotDePasseCrypte& AMotDePasse);

}  // namespace qv
