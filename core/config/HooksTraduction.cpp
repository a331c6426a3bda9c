#include "core/config/HooksTraduction.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/base/GenerationTraductions.h"
#include "core/config/ChangementDeLangue.h"
#include "core/config/Traduction.h"
#include "core/base/Unicode.h"

namespace qv {

namespace {

// The dictionary's answers this thread had, by key, under one generation of the translations
// (GenerationTraductions): every change of language, of translations or of dictionary moves it,
// and the answers are then asked again. Only a dictionary's answers are kept: without one (on
// another thread before it exists, while it is created) each call asks again. A thread's last
// texts can be asked after its kept answers are destroyed (the main thread's finalisers run after
// its thread-local objects): they are then asked of the dictionary each time.
struct TTraductionsDuThread {
  ~TTraductionsDuThread() { Detruites = true; }

  struct THachage {
    using is_transparent = void;
    size_t operator()(std::string_view ACle) const { return std::hash<std::string_view>()(ACle); }
  };
  Cardinal Generation = 0;
  bool Valide = false;
  std::unordered_map<std::string, String, THachage, std::equal_to<>> ParCle;
  // Trivially destroyed: still readable once the object above is gone.
  static inline thread_local bool Detruites = false;
};

// The dictionary's answer without keeping it.
bool DemanderAuDictionnaire(std::string_view ACle, String& ATraduction) {
  const TRef<IDictionnaireTraductions> Dictionnaire = TSingletonDictionnaireTraductions::GetDictionnaire();
  if (!Dictionnaire) return false;
  ATraduction = Dictionnaire->TraductionParCle(Utf8VersString(ACle));
  return true;
}

}  // namespace

bool TraduireChaineRessource(const TResourceString& ARessource, String& ATraduction) {
  try {
    const std::string_view Cle(ARessource.FCle);
    if (TTraductionsDuThread::Detruites) return DemanderAuDictionnaire(Cle, ATraduction) && !ATraduction.empty();
    thread_local TTraductionsDuThread LGardees;
    // Read before the dictionary is asked: a change made meanwhile moves it again.
    const Cardinal Generation = GenerationTraductions();
    if (!LGardees.Valide || LGardees.Generation != Generation) {
      LGardees.ParCle.clear();
      LGardees.Generation = Generation;
      LGardees.Valide = true;
    }
    if (const auto Gardee = LGardees.ParCle.find(Cle); Gardee != LGardees.ParCle.end()) {
      ATraduction = Gardee->second;
      return !ATraduction.empty();
    }
    if (!DemanderAuDictionnaire(Cle, ATraduction)) return false;
    LGardees.ParCle.emplace(std::string(Cle), ATraduction);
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
