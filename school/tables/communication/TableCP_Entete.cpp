/*
 * Sets the starting values of a new print header and keeps the main header from being deleted.
 */
#include "school/tables/communication/TableCP_Entete.h"

namespace qv {

void TXiEnteteCP::InitialiserContenu(TypeEnteteCP& AEnregistrement) {
  // Runs first, so that the values below are set over the base class's.
  TXiEnteteCP_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.AfficherLeLogo = true;
  AEnregistrement.TailleR = 84;
  AEnregistrement.TailleB = 84;
  AEnregistrement.AfficherLeTexte = true;
  AEnregistrement.Proportions = true;
  AEnregistrement.AffichageADroite = true;
  AEnregistrement.AffichageCadre = true;
  AEnregistrement.AutorisationTexte.fill(true);
  AEnregistrement.Height = {9, 9, 8, 8, 8};
  AEnregistrement.Style = {2, 2, 0, 1, 0};
  AEnregistrement.AlignementTexte = at_Gauche;
}

// While there is no main header its number is 0, which excludes no real header.
bool TXiEnteteCP::EstSupprimable(Cardinal ANumero) { return ANumero != NumeroEntetePrincipal(); }

}  // namespace qv
