#include "school/tables/contacts/RequetesVisu_AuthentifiantsPersonnes.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_Authentifiant.h"
#include "school/tables/core/TableDor_Authentifiant.h"

namespace qv {

String TRequetesVisuAuthentifiantPersonne::GetMotDePasseVisible(const TypeAuthentifiant& A, bool AMasquer) {
  return AMasquer && A.MasquerMDP ? String(u"*****") : A.MotDePasse.GetValeur();
}

String TRequetesVisuAuthentifiantMaitreDeStage::GetMotDePasseDeMaitreDeStage(Cardinal ANumero) const {
  return FAuthentifiants && ANumero != 0 ? FAuthentifiants->GetMotDePassePrincipal(ANumero).GetValeur() : String();
}

namespace {
// The base's login queries of that kind as the common class; nil while they wait in the list.
template <class T>
TRequetesAuthentifiant* AuthentifiantsDe(const TBaseXiDor& ABase) {
  return dynamic_cast<TRequetesAuthentifiant*>(static_cast<TRequetesXi*>(ABase.Requetes<T>()));
}
}  // namespace

// The school base's display side of the tutors' and guardians' logins.
template <>
TRequetesVisuAuthentifiantMaitreDeStage*
TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuAuthentifiantMaitreDeStage>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuAuthentifiantMaitreDeStage>(
      AuthentifiantsDe<TRequetesAuthentifiantMaitreDeStage>(*this)));
}
template <>
TRequetesVisuAuthentifiantResponsable* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuAuthentifiantResponsable>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuAuthentifiantResponsable>(
      AuthentifiantsDe<TRequetesAuthentifiantResponsable>(*this)));
}

}  // namespace qv
