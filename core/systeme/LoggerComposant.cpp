/*
 * Delivers finished text to the user: the memo storage appends it to its control, while the dialog
 * storage passes it to a displayer that can be replaced at run time.
 */
#include "core/systeme/LoggerComposant.h"

#include <utility>

#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SLoggerComposantTitreDialogue, u"Debug log")

namespace {
TAfficheurInformation& Afficheur() {
  static TAfficheurInformation LAfficheur;
  return LAfficheur;
}
}  // namespace

void AfficherInformation(StringView ATexte, StringView ATitre) {
  if (const auto& A = Afficheur()) {
    A(ATexte, ATitre);
  } else {
    String Ligne(ATitre);
    Ligne += u" : ";
    Ligne += ATexte;
    EnvoyerSortieDebogage(Ligne);
  }
}

TAfficheurInformation DefinirAfficheurInformation(TAfficheurInformation AAfficheur) {
  // Passing an empty function brings back the debugger output, written as "title : text".
  return std::exchange(Afficheur(), std::move(AAfficheur));
}

void TMemoStorage::flush(StringView aStr) {
  FMemo.AjouterLigne(aStr);
  FMemo.DefilerEnBas();
}

void TDialogStorage::flush(StringView aStr) { AfficherInformation(aStr, Texte(SLoggerComposantTitreDialogue)); }

}  // namespace qv
