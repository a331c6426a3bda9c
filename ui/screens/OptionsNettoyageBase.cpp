/*
 * Shows the cleaning screen through the one-argument overload and, once it is accepted, copies the
 * answers found in OptionsNettoyage() into the caller's record; a refusal leaves that record as it
 * was.
 */
#include "ui/screens/OptionsNettoyageBase.h"

namespace qv {

bool DemanderOptionsNettoyage(const TypeBaseANettoyer& ABase, TOptionsNettoyage& AOptions) {
  if (!DemanderOptionsNettoyage(ABase)) return false;
  const TypeOptionsFicheNettoyage& O = OptionsNettoyage();
  AOptions.SuppressionEleve = O.SupprimerEleves;
  AOptions.SuppressionOptionEleve = O.SupprimerOptionsEleves;
  AOptions.SuppressionService = O.SupprimerServices;
  AOptions.SuppressionSousService = O.SupprimerSousServices;
  AOptions.CompleterHistorique = O.ArchiverMoyennes;
  AOptions.PremierJour = O.PremierJour;
  return true;
}

}  // namespace qv
