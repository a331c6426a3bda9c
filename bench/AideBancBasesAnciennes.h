// What the older bases' benchmarks start from: the store initialised, the tests' environment of
// older bases (the school store, the conversion services, a temporary folder holding the
// competence framework's file: opening a base of another version needs it), the two bases' names
// and the fixed parameters of a base of 10.0.5; all withdrawn at the end.
//
//   TEnvironnementBasesAnciennes E;
//   test::EcrireBaseAvant11(*Ecriture.Net, E.Ancienne, E.Parametres, ...);
#pragma once

#include "bench/AideBanc.h"
#include "tests/support/school/services/core/AideBasesAnciennes.h"
#include "tests/support/school/stored/people/AideParametresFixesDor.h"
#include "tests/support/store/AideStore.h"
#include "core/ordres/Initialisation.h"
#include "store/InitialisationStore.h"

namespace qv {
namespace banc {

// The store and the school store initialised before the rest of the environment is made.
struct TInitialisationBasesAnciennes {
  TInitialisationBasesAnciennes() {
    InitialiserCore();
    InitialiserStore();
  }
};

struct TEnvironnementBasesAnciennes : TInitialisationBasesAnciennes {
  TEnvironnementBasesAnciennes() {
    Parametres.Version = {10, 0, 5, 0};
    Parametres.Proprietaire = 0;  // a base's version record has its fifth word 0
  }

  test::DossierTemporaire Dossier;
  // The tests' environment of older bases: the conversion services, the competence framework's
  // file in the folder and the tests' clock.
  test::TEnvironnementBasesAnciennes Environnement{Dossier};
  test::TParametresFixesEssai Parametres;
  // The older base's main file and the current one's, in the folder.
  const String Ancienne = Dossier.Fichier("ancienne.vlt"), Courante = Dossier.Fichier("courante.vlt");
};

}  // namespace banc
}  // namespace qv
