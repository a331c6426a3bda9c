// The options of a save-as: a file the user chooses from an initial folder, or a file name
// imposed with whether the leftover files of the previous name are deleted.
#pragma once

#include "core/base/Types.h"

namespace qv {

struct TInfosFichierEnregistrerSous {
  Boolean FChoixUtilisateur = false;
  String FInitialDir;
  String FNomFichierControle;
  Boolean FSuppressionFichiersResiduels = false;

  void InitChoixImpose(const String& ANomFichierControle, Boolean ASuppressionFichiersResiduels) {
    FChoixUtilisateur = false;
    FInitialDir.clear();
    FNomFichierControle = ANomFichierControle;
    FSuppressionFichiersResiduels = ASuppressionFichiersResiduels;
  }
  void InitChoixUtilisateur(const String& AInitialDir) {
    FChoixUtilisateur = true;
    FInitialDir = AInitialDir;
    FNomFichierControle.clear();
    FSuppressionFichiersResiduels = false;
  }
};

}  // namespace qv
