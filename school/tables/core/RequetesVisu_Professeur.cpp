#include "school/tables/core/RequetesVisu_Professeur.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/RequetesVisu_Civilite.h"
#include "school/tables/core/RequetesVisu_Individu.h"
#include "school/tables/core/Requetes_Coordonnees.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

String TRequetesVisuProfesseur::StrProfesseur(const TypeProfesseur& P, TypeModeNomEtPrenom AFormat) const {
  const String Civilite = FCivilites ? FCivilites->GetLibelleCivilite(P.NumeroCivilite) : String();
  return FormaterNomEtPrenom(Civilite, P.Nom, P.Prenom, AFormat);
}

String TRequetesVisuProfesseur::StrProfesseurNumero(Cardinal ANumero, TypeModeNomEtPrenom AFormat) const {
  TypeProfesseur P;
  if (!FProfesseurs || ANumero == 0 || !FProfesseurs->LireSiExiste(ANumero, P)) return {};
  return StrProfesseur(P, AFormat);
}

bool TRequetesVisuProfesseur::LireIndividu(Cardinal ANumero, TypeIndividuVisu& AIndividu) const {
  TypeProfesseur P;
  if (!FProfesseurs || ANumero == 0 || !FProfesseurs->LireSiExiste(ANumero, P)) return false;
  AIndividu = {P.NumeroCivilite, P.Nom, P.Prenom, P.NumeroCoordonnees};
  return true;
}

// The school base's display queries of the teachers: only the teachers, the civilities' and the
// addresses' texts are read yet, the other objects of the list are not given.
template <>
TRequetesVisuProfesseur* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuProfesseur>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuProfesseur>(
      Table<TXiProfesseur>(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, Requetes<TRequetesVisuCoordonnees>(),
      Requetes<TRequetesVisuCivilite>(), nullptr, nullptr));
}

}  // namespace qv
