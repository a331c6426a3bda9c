// The initial password asked when a base being opened carries a school password that is not the
// server's: the current identity, or the school, then the password screen (EcnMotDePasse.h).
//
// The base store does not call it: which school password the server expects is given nowhere,
// so the opening of a base has no such check yet; the caller that has one passes the passwords.
#pragma once

#include "ui/screens/EcnMotDePasse.h"

namespace qv {

// Kind 3 and its number when an identity is logged in on this program; else kind 2 and the
// current staff member (none is ever set on this server); else kind 0 and 0.
void DeterminerIdentiteCourante(Byte& AGenre, Integer& ANumero);
// The school is the first built-in teacher record (number 0). True when the opening may go on.
bool DemanderMotDePasseInitial(const TSourceMotsDePasse& ASource);

}  // namespace qv
