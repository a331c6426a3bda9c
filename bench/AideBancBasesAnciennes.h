// What the older bases' benchmarks start from: the store and the school store initialised, the
// conversion services published, a temporary folder holding the competence framework's file
// (opening a base of another version needs it) and the two bases' names, and the fixed
// parameters of a base of 10.0.5; all withdrawn at the end.
//
//   TEnvironnementBasesAnciennes E;
//   test::EcrireBaseAvant11(*Ecriture.Net, E.Ancienne, E.Parametres, ...);
#pragma once

#include "bench/AideBanc.h"
#include "tests/support/school/stored/assessment/AideReferentielCompetences.h"
#include "tests/support/school/stored/people/AideParametresFixesDor.h"
#include "tests/support/store/AideStore.h"
#include "core/ordres/Initialisation.h"
#include "school/helpers/ServicesConversionNetServices.h"
#include "school/stored/assessment/ImportateurCompetences.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "store/InitialisationStore.h"

namespace qv {
namespace banc {

struct TEnvironnementBasesAnciennes {
  TEnvironnementBasesAnciennes() {
    InitialiserCore();
    InitialiserStore();
    InitialiserSchoolStore();
    PublierServicesConversionNet();
    Dossier.Ecrire("competences.xml", test::ReferentielCompetencesEssai());
    DefinirCheminReferentielCompetences(Dossier.Fichier("competences.xml"));
    Parametres.Version = {10, 0, 5, 0};
    Parametres.Proprietaire = 0;  // a base's version record has its fifth word 0
  }
  ~TEnvironnementBasesAnciennes() {
    DefinirCheminReferentielCompetences({});
    RetirerServicesConversionNet();
  }
  TEnvironnementBasesAnciennes(const TEnvironnementBasesAnciennes&) = delete;
  TEnvironnementBasesAnciennes& operator=(const TEnvironnementBasesAnciennes&) = delete;

  test::DossierTemporaire Dossier;
  test::TParametresFixesEssai Parametres;
  // The older base's main file and the current one's, in the folder.
  const String Ancienne = Dossier.Fichier("ancienne.vlt"), Courante = Dossier.Fichier("courante.vlt");
};

}  // namespace banc
}  // namespace qv
