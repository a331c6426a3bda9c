// The machine's client certificates, as the server keeps them: a private folder of PEM files,
// each holding one certificate (its first) and that certificate's private key, not encrypted.
// A file is private when it is a regular file of the process's user that neither the group nor
// the others may read or write; any other file of the folder is passed over.
#pragma once

#include "core/systeme/ClientHttp.h"

namespace qv {

// The first private file of the folder, in name order, whose certificate has that SHA-1
// thumbprint (hexadecimal, any case, spaces ignored; an empty or invalid thumbprint matches none);
// failing that, when ADomaine is not empty, the first whose subject contains ADomaine without
// regard to ASCII case. True when one is found, ACertificat then naming it for both the
// certificate and the key.
bool ChercherCertificatClient(const String& ADossier, StringView AEmpreinteSha1, StringView ADomaine,
                              TypeCertificatClient& ACertificat);

}  // namespace qv
