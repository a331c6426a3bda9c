#include "core/HooksTraduction.h"

#include "core/Traduction.h"
#include "core/Unicode.h"

namespace qv {

bool TraduireChaineRessource(const TResourceString& ARessource, String& ATraduction) {
  try {
    const TRef<IDictionnaireTraductions> Dictionnaire = TSingletonDictionnaireTraductions::GetDictionnaire();
    if (!Dictionnaire) return false;
    ATraduction = Dictionnaire->TraductionParCle(Utf8VersString(ARessource.FCle));
    return !ATraduction.empty();
  } catch (...) {
    return false;
  }
}

void InitialiserHooksTraduction() { DefinirTraducteurRessources(&TraduireChaineRessource); }

}  // namespace qv
