// The fields of an import that hold a login or a password, and the mask their values get: such a
// value is never shown, journalled, reported nor put into a message.
#pragma once

#include <vector>

#include "core/base/Types.h"
#include "core/base/ResourceString.h"

namespace qv {

class TChampImportExport;

QV_RESOURCESTRING(SMasqueSecretImport, u"***")

// Whether a field of that name holds a login or a password: the last part of a composite field's
// path (after its last "~"), upper-cased, begins with MDP, UID, LOGIN, LOGENT, CAS, M_LOGIN, M_MDP
// or M_CAS, or holds MOTDEPASSE or LOGIN.
Boolean EstChampSecretImport(StringView ANomChamp);
// The same for a field (nil: no).
Boolean EstChampSecretImport(const TChampImportExport* AChamp);
// ATexte with each of the values, as given, trimmed and upper-cased, replaced by AMasque.
String MasquerSecretsImport(String ATexte, const std::vector<String>& AValeurs,
                            const String& AMasque = Texte(SMasqueSecretImport));

}  // namespace qv
