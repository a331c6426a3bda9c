// Module start-up and the program entry.
//
// Every module of the program has at most one start-up step and one end step, run once each:
// the start-ups in the order of the list (a module after the modules it uses), the ends in
// exactly the reverse order, once, whether the program returns from its entry or halts from
// anywhere (std::exit).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/base/Types.h"

namespace qv {

class TListeModules {
 public:
  struct TModule {
    String Nom;
    std::function<void()> Demarrage;
    std::function<void()> Fin;
    bool Demarre = false;
  };

  void Ajouter(String ANom, std::function<void()> ADemarrage, std::function<void()> AFin);
  // Starts every module not started yet, in order; a module whose start-up raises stops the
  // start-up there (the modules started before it keep their end steps).
  void Demarrer();
  // Ends every started module, last started first; an end step that raises does not stop the
  // others.
  void Terminer();
  const std::vector<TModule>& Modules() const { return FModules; }

 private:
  std::vector<TModule> FModules;
  std::vector<size_t> FOrdreDemarrage;
};

// The program's modules; their ends are also run at exit (once).
TListeModules& ModulesProgramme();
void DemarrerModulesProgramme();
void TerminerModulesProgramme();

class TApplicationQuorvale;
// The application the entry creates; empty: the server application.
using TFabriqueApplication = std::function<std::unique_ptr<TApplicationQuorvale>()>;
// The program entry's steps: the modules started, the server application (or AFabrique's)
// created and registered (owned by the application's module, freed by its end), run, the
// modules ended; answers the program's exit code.
int ExecuterProgramme(std::vector<String> AParametres, const TFabriqueApplication& AFabrique = {});
// The application object created by the entry (nullptr before or after).
TApplicationQuorvale* ApplicationProgramme();

}  // namespace qv
