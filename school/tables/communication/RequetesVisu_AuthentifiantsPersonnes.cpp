/*
 * Gives the clear or displayable form of a login's password, and builds the tutors' and guardians'
 * display objects. Each object is built over the login queries of its own kind, obtained from the
 * same base, and keeps only a pointer to them.
 */
#include "school/tables/communication/RequetesVisu_AuthentifiantsPersonnes.h"

#include "school/tables/communication/Requetes_AuthentifiantMaitreDeStage.h"
#include "school/tables/communication/Requetes_AuthentifiantResponsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/Requetes_Authentifiant.h"
#include "school/tables/people/TableDor_Authentifiant.h"

namespace qv {

String TRequetesVisuAuthentifiantPersonne::GetMotDePasseVisible(const TypeAuthentifiant& A, bool AMasquer) {
  if (!AMasquer) return A.MotDePasse.GetValeur();
  TypeMotDePasseCrypte MotDePasse;
  // What is shown is left to MotDePasseAffichable, which fills a local value; the record is not
  // changed.
  TRequetesAuthentifiant::MotDePasseAffichable(A, MotDePasse);
  return MotDePasse.GetValeur();
}

String TRequetesVisuAuthentifiantMaitreDeStage::GetMotDePasseDeMaitreDeStage(Cardinal ANumero) const {
  // Without login queries, or for number 0, no lookup is made and the string is empty.
  return FAuthentifiants && ANumero != 0 ? FAuthentifiants->GetMotDePasse(ANumero).GetValeur() : String();
}

// The school base's display side of the tutors' and guardians' logins.
template <>
TRequetesVisuAuthentifiantMaitreDeStage*
TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuAuthentifiantMaitreDeStage>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuAuthentifiantMaitreDeStage>(
      Requetes<TRequetesAuthentifiantMaitreDeStage>()));
}
template <>
TRequetesVisuAuthentifiantResponsable* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuAuthentifiantResponsable>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuAuthentifiantResponsable>(
      Requetes<TRequetesAuthentifiantResponsable>()));
}

}  // namespace qv
