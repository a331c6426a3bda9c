// The benchmarks' school (bench/AideBancEcole.h) as the small mode (bench/ModePetit.h) takes it:
// the same school cut down, its references kept whole.
#pragma once

#include <algorithm>

#include "bench/AideBancEcole.h"
#include "bench/ModePetit.h"

namespace qv::banc {

// The school at full size; in the small mode, its first 10 classes, 20 teachers and 200 students
// with their class relations (a relation to a class left out goes to the class of the same rank
// modulo 10), its first 2,000 simple courses and its first 100 fathers with their children.
inline TEcole EcoleSelonMode() {
  TEcole E = Ecole();
  if (!ModePetit()) return E;
  constexpr Cardinal CClasses = 10, CProfesseurs = 20, CEleves = 200, CSimples = 2000, CPeres = 100;
  E.Classes.resize(CClasses);
  E.Professeurs.resize(CProfesseurs);
  E.Eleves.resize(CEleves);
  std::erase_if(E.Relations, [](const TEcole::TRelation& R) { return R.Eleve > CEleves; });
  for (TEcole::TRelation& R : E.Relations) R.Classe = 1 + (R.Classe - 1) % CClasses;
  // The simple courses come first, then each father followed by its children; a child names its
  // father by rank from 1.
  const auto Premier = E.Cours.begin() + KCoursSimples;
  std::vector<TEcole::TCours> Cours(E.Cours.begin(), E.Cours.begin() + CSimples);
  Cours.insert(Cours.end(), Premier, Premier + CPeres * (1 + KFilsParPere));
  for (auto C = Cours.begin() + CSimples; C != Cours.end(); ++C)
    if (C->Pere) C->Pere -= KCoursSimples - CSimples;
  E.Cours = std::move(Cours);
  return E;
}

}  // namespace qv::banc
