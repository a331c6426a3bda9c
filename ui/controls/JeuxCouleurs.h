// The skin's named colour sets: seven shades from the lightest to the darkest, and a name.
// "Souris" is the default set, "Olive" the one every stock picture is drawn in.
#pragma once

#include "core/base/Types.h"
#include "ui/controls/UtilitairesCouleur.h"

namespace qv {

struct TJeuxCouleurs {
  TColor CouleurLight = 0;
  TColor CouleurLegere = 0;
  TColor CouleurClaire = 0;
  TColor CouleurMoyen1 = 0;
  TColor CouleurMoyen2 = 0;
  TColor CouleurFoncee = 0;
  TColor CouleurSombre = 0;
  String Nom;
  // All seven colours 0: no set applied.
  bool EstVide() const;
  friend bool operator==(const TJeuxCouleurs&, const TJeuxCouleurs&) = default;
};

// The 21 sets, sorted by name.
constexpr Integer NOMBRE_JEUX_COULEURS = 21;
const TJeuxCouleurs& JeuCouleursParIndex(Integer AIndex);  // "Souris" out of range
String NomJeuCouleurs(Integer AIndex);                      // empty out of range
// The first set whose name matches, case ignored.
bool ChercherJeuCouleurs(const String& ANom, TJeuxCouleurs& AJeu);
const TJeuxCouleurs& JeuCouleursSouris();
const TJeuxCouleurs& JeuCouleursOlive();
const TJeuxCouleurs& JeuCouleursViolette();

}  // namespace qv
