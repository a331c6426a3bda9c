#include "core/config/HooksTraduction.h"

#include "core/config/ChangementDeLangue.h"
#include "core/config/Traduction.h"
#include "core/base/Unicode.h"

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

THandleModule LoadResourceModuleModifiee(const String& ANomModule, TCustomTraceur* ATraceur) {
  try {
    TChangementDeLangue::ChargerModuleDeRessources(0, ATraceur);
    for (const TModuleCharge& Module : ModulesCharges())
      if (NomFichierModule(Module.Instance) == ANomModule)
        return Module.ResInstance == Module.Instance ? 0 : Module.ResInstance;
  } catch (const std::exception& E) {
    if (ATraceur) {
      const auto* Q = dynamic_cast<const Exception*>(&E);
      ATraceur->TracerChaine(Q ? Q->Message() : S(E.what()));
    }
  }
  return 0;
}

}  // namespace qv
