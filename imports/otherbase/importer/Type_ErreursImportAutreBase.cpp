/*
 * Turns the set of incompatibilities into one French message and shows it when it is not empty.
 * Some errors replace the whole text, while the others add their lines between a fixed heading and
 * a fixed conclusion.
 */
#include "imports/otherbase/importer/Type_ErreursImportAutreBase.h"

#include <utility>

#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {

namespace {
const String CFinLigneErreurs = u"\r\n";
}

String TexteErreursImportAutreBase(TypeErreursImportAutreBase AErreurs) {
  // A base in use silences every other error of the set.
  if (AErreurs.EstVide() || AErreurs.Contient(E_BaseEnCoursDUtilisation)) return {};
  if (AErreurs.Contient(E_IdentificateurBase))
    return Texte(SImportAutreBasePasUneCopie) + CFinLigneErreurs + Texte(SImportAutreBaseDBFSeulement);
  String R = Texte(SImportAutreBaseParametresDifferents) + CFinLigneErreurs;
  String Grille;
  // The order here is that of the message, not that of the enumeration.
  const std::pair<TypeErreurImportAutreBase, const TResourceString*> Elements[] = {
      {E_PremiereHeure, &SImportAutreBasePremiereHeure},
      {E_HeuresParJour, &SImportAutreBaseHeuresParJour},
      {E_PlacesParHeure, &SImportAutreBasePlacesParHeure},
      {E_PlaceMiJournee, &SImportAutreBasePlaceMiJournee}};
  // E_PremiereHeure with E_PlacesParHeure gives "première heure,places par heure" inside the
  // parentheses; the comma is added only once Grille holds something.
  for (const auto& [Erreur, Libelle] : Elements)
    if (AErreurs.Contient(Erreur)) Grille += (Grille.empty() ? String() : String(u",")) + Texte(*Libelle);
  if (!Grille.empty()) R += Texte(SImportAutreBaseGrille) + u" (" + Grille + u")." + CFinLigneErreurs;
  if (AErreurs.Contient(E_PremiereDate)) R += Texte(SImportAutreBasePremiereDate) + CFinLigneErreurs;
  if (AErreurs.Contient(E_JoursFeries)) R += Texte(SImportAutreBaseJoursFeries) + CFinLigneErreurs;
  // Both errors share one line, so having the two does not repeat it.
  if (AErreurs.Contient(E_DemiJourneesOuvrees) || AErreurs.Contient(E_JoursOuvres))
    R += Texte(SImportAutreBaseJoursOuvres) + CFinLigneErreurs;
  return R + Texte(SImportAutreBaseImpossible);
}

void AfficherErreursImportAutreBase(TypeErreursImportAutreBase AErreurs) {
  const String Message = TexteErreursImportAutreBase(AErreurs);
  if (!Message.empty()) AfficherMessage(true, Message, String(), GBM_Information, BM_Valider);
}

}  // namespace qv
