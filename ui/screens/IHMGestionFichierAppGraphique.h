// The base-file manager's prompts with a display: its boxes, wait windows and questions are the
// program's windows (they go through the same message boxes and wait windows as without a
// display, which show windows when there is one), and the name of a new base is asked with the
// shared save dialog.
#pragma once

#include "ui/admin/IHMGestionFichierSansAffichage.h"

namespace qv {

class TIHMGestionFichierAppGraphique : public TIHMGestionFichierSansAffichage {
 public:
  // The shared save dialog, "Sans_Nom" proposed in the folder, on the extension's filter; the
  // extension added to a name chosen without one.
  bool DemanderNomNouvelleBase(String& AFichier, const String& ARepertoireInitial, const String& AExtension) override;
};

}  // namespace qv
