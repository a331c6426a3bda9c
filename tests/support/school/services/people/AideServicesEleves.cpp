#include "tests/support/school/services/people/AideServicesEleves.h"

#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {
namespace test {

TypeEleve ServicesEleves::LireEleve(Cardinal ANumero) { return Eleves().Lire(ANumero); }
TXiEleve_Base& ServicesEleves::Eleves() { return *FBase->Table<TXiEleve>(); }

void ServicesEleves::PreparerProfesseursServis() {
  PreparerProfesseurs(*FBase);
  TypeAutorisationProfesseur Profil;
  FBase->Table<TXiAutorisationProfesseur>()->InitialiserContenu(Profil);
  Profil.OrigineCreation = OCAPr_Pre_Profil1;
  FBase->Table<TXiAutorisationProfesseur>()->Creer(Profil);
  FBase->Table<TXiProfesseur>()->SetNumeroProfesseurVide(ProfesseurServi(u"Vide"));
  FBase->DeclarerValeursInterditesDesTables();
}

}  // namespace test
}  // namespace qv
