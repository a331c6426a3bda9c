// The skin manager's window operations: a form made and given a skin (CreerFiche), or made as the
// application makes its forms, without an owner, and given the main skin (CreerFicheApplication).
// The form's children receive the skin by the pass-down, or find it by the lookup when they come
// later; a child skinned before keeps its own.
#pragma once

#include <QWidget>

#include "ui/controls/GestionSkin.h"

namespace qv {

// Gives the form the skin of that rank through the skin manager, when there is one.
inline void AppliquerSkinFiche(IControleAffichage& AFiche, Integer ARang) {
  if (ISkinnable* S = AFiche.Skinnable())
    if (const TRef<IGestionSkin> Gestion = GetGestionSkin()) Gestion->AppliquerSkin(*S, ARang);
}

template <class TFiche>
TFiche* CreerFiche(QWidget* AOwner, Integer ARang) {
  auto* Fiche = new TFiche(AOwner);
  AppliquerSkinFiche(*Fiche, ARang);
  return Fiche;
}

template <class TFiche>
void CreerFicheApplication(TFiche*& AReference) {
  AReference = new TFiche(nullptr);
  AppliquerSkinFiche(*AReference, 1);
}

}  // namespace qv
