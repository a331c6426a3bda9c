/*
 * Checks the spelling of an archive identifier and finds two published services in the extension
 * dictionary, each by its interface's GUID.
 */
#include "app/I_GestionBasesAnneesPrecedentes.h"

#include "core/objets/DictionnaireExtensions.h"

namespace qv {

bool EstIdentifiantBaseAnneePrecedente(StringView AIdentifiant) {
  if (AIdentifiant.size() != 38 || AIdentifiant.front() != u'{' || AIdentifiant.back() != u'}') return false;
  for (size_t I = 1; I < 37; ++I) {
    const char16_t C = AIdentifiant[I];
    // With the opening brace at index 0, groups of 8, 4, 4, 4 and 12 digits put the hyphens at 9,
    // 14, 19 and 24, and the closing brace at 37.
    if (I == 9 || I == 14 || I == 19 || I == 24) {
      if (C != u'-') return false;
    } else if (!((C >= u'0' && C <= u'9') || (C >= u'a' && C <= u'f') || (C >= u'A' && C <= u'F'))) {
      return false;
    }
  }
  return true;
}

TRef<IGestionBasesAnneesPrecedentes> GetGestionBasesAnneesPrecedentes() {
  return Supports<IGestionBasesAnneesPrecedentes>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionBasesAnneesPrecedentes::IID));
}

TRef<IGestionBasePreparationAnneeSuivante> GetGestionBasePreparationAnneeSuivante() {
  return Supports<IGestionBasePreparationAnneeSuivante>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionBasePreparationAnneeSuivante::IID));
}

}  // namespace qv
