// The gallery of the controls: one picture of each control in each of its states, drawn with the
// program's skin in a colour set, written as PNG files into a folder (quorvale-galerie).
#pragma once

#include <string>
#include <vector>

#include "core/base/Types.h"

namespace qv {

struct TResultatGalerie {
  bool Reussi = false;
  String Erreur;
  std::vector<std::string> Fichiers;  // the files written, by name
};

// Draws every page into ADossier (made when missing) with the colour set of that name ("Souris"
// when empty); needs the QApplication and the display's start.
TResultatGalerie EcrireGalerie(const std::string& ADossier, const String& AJeu);

}  // namespace qv
