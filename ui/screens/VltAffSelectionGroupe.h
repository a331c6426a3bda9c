// The group chooser of the correspondence screens: the selection dialog of the base's groups by
// name, titled "Sélectionner un groupe", with the box "Uniquement les extraits" (unticked at
// first) that keeps the extracted groups, and for a single choice the line "Aucune" when asked.
// The lines come from imports/timetable/VltCorrespondanceKrT.h (LignesSelectionGroupe). A base
// without any group besides its default one says "Aucun groupe n'existe dans la base." and
// answers false.
#pragma once

#include "core/base/Types.h"

namespace qv {

class TBaseXi;

class TUtilitaireAffichageSelectionGroupe {
 public:
  // One group (ANumeroGroupe: the group first selected, 0 for none; then the chosen one, 0 for
  // "Aucune"); true when the operator validated, ANumeroGroupe untouched otherwise.
  static bool Afficher(TBaseXi* ABaseXi, bool AAvecAucun, Cardinal& ANumeroGroupe);
  // The same without the groups the timetabling product updates.
  static bool AfficherNonGAEV(TBaseXi* ABaseXi, bool AAvecAucun, Cardinal& ANumeroGroupe);
  // Several groups, those of AGroupes first selected.
  static bool Afficher(TBaseXi* ABaseXi, TCardinalDynArray& AGroupes);
};

}  // namespace qv
