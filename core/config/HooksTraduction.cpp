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
// another thread before it exists, while it is created) each call asks again.
struct TTraductionsDuThread {
  struct THachage {
    using is_transparent = void;
    size_t operator()(std::string_view ACle) const { return std::hash<std::string_view>()(ACle); }
  };
  Cardinal Generation = 0;
  bool Valide = false;
  std::unordered_map<std::string, String, THachage, std::equal_to<>> ParCle;

  ~TTraductionsDuThread() { GFinies = true; }
  // Trivially destroyed, so still read once the answers are gone.
  static inline thread_local bool GFinies = false;
};

// This thread's answers, made on its first request and freed when it ends. Texts are still asked
// for after that (a thread's last destructors, the program's exit routines): none then, and they
// go to the dictionary directly.
TTraductionsDuThread* TraductionsDuThread() {
  if (TTraductionsDuThread::GFinies) return nullptr;
  thread_local TTraductionsDuThread LGardees;
  return &LGardees;
}

}  // namespace

bool TraduireChaineRessource(const TResourceString& ARessource, String& ATraduction) {
  try {
    // Read before the dictionary is asked: a change made meanwhile moves it again.
    const Cardinal Generation = GenerationTraductions();
    const std::string_view Cle(ARessource.FCle);
    TTraductionsDuThread* Gardees = TraductionsDuThread();
    if (Gardees) {
      if (!Gardees->Valide || Gardees->Generation != Generation) {
        Gardees->ParCle.clear();
        Gardees->Generation = Generation;
        Gardees->Valide = true;
      }
      if (const auto Gardee = Gardees->ParCle.find(Cle); Gardee != Gardees->ParCle.end()) {
        ATraduction = Gardee->second;
        return !ATraduction.empty();
      }
    }
    const TRef<IDictionnaireTraductions> Dictionnaire = TSingletonDictionnaireTraductions::GetDictionnaire();
    if (!Dictionnaire) return false;
    ATraduction = Dictionnaire->TraductionParCle(Utf8VersString(Cle));
    if (Gardees) Gardees->ParCle.emplace(std::string(Cle), ATraduction);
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
