// The in-place inputs' shared state: how the running input ended (one process-wide set of
// flags, empty while it runs), the field being edited, the keys that end an input, and the edit
// facade of the value panels over which an input field opens.
#pragma once

#include <QRect>

#include "core/base/Types.h"

namespace qv {

enum TypeToucheDeValidation : Byte {
  tvAucune, tvRetour, tvTabulationAvant, tvTabulationArriere, tvFlecheHaut, tvFlecheBas, tvDebut, tvFin,
  tvPageHaut, tvPageBas, tvFlecheGauche, tvFlecheDroite
};

// The key codes the key functions receive.
inline constexpr Word VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27;

// True when the key ends the input, with the key stored. ADebut and AFin: no selection and the
// caret at the start (after the end).
using TypeFonctionToucheValidation = bool (*)(Word AKey, bool AShift, bool ADebut, TypeToucheDeValidation& ATouche,
                                              bool AFin);
bool ValiderSurRetour(Word AKey, bool AShift, bool ADebut, TypeToucheDeValidation& ATouche, bool AFin);
bool ValiderSurRetourOuTabulation(Word AKey, bool AShift, bool ADebut, TypeToucheDeValidation& ATouche, bool AFin);

using TypeEtatSaisie = Byte;
enum : TypeEtatSaisie {
  esValidee = 1u << 0,           // ended with acceptance
  esAnnulee = 1u << 1,           // cancelled (wins over esValidee)
  esErreur = 1u << 2,            // an exception was raised meanwhile
  esToucheValidation = 1u << 3,  // ended through the key function
  esSortie = 1u << 4             // ended because the field lost the focus
};
TypeEtatSaisie& EtatSaisie();

class IControleDynamiqueSaisie {
 public:
  virtual ~IControleDynamiqueSaisie() = default;
  // Not validated: cancelled; validated: cancelled when obligatory and empty, else validated
  // by the key on leaving.
  virtual void TerminerSaisie(bool AValider) = 0;
  virtual bool EstAffichee() = 0;
};

IControleDynamiqueSaisie* ChampSaisieEnCours();
void DefinirChampSaisieEnCours(IControleDynamiqueSaisie* AChamp);
// Ends the shown field (validated, cancelled with AAnnuler): false when none is shown.
bool TerminerSaisieEnCours(bool AAnnuler);
bool SaisieEnCours();

class IControleFacadeEdition {
 public:
  virtual ~IControleFacadeEdition() = default;
  // The rectangle, in the control's client coordinates, over which a field opens: kind 0 for a
  // text, 2 for a time.
  virtual void GetRectangleEdition(Integer AGenre, QRect& ARect) = 0;
};

}  // namespace qv
