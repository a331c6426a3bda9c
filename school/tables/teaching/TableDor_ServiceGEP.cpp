/*
 * Lists the services of a group or of a division by reading the whole table, and finds a subject's
 * discipline through an index. Both lists share one private walk and differ only in the kind they
 * ask it for.
 */
#include "school/tables/teaching/TableDor_ServiceGEP.h"

#include "school/tables/lists/TableDor_DisciplineGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/lists/TableDor_ModaliteGEP.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"

namespace qv {

// A walk of every service: a division and a group may share a number.
TCardinalDynArray TXiServiceGEP::NumerosDeGroupe(Cardinal ANumero, bool AGroupe) const {
  TCardinalDynArray LResultat;
  TypeParcoursXi LParcours;
  InitialiserParcours(LParcours);
  TypeServiceGEP L;
  // Kind and number must both match: asked for group 5, the walk leaves out the services of
  // division 5. The numbers come out in the order of the walk, with no sort afterwards.
  while (SuivantEtLire(LParcours, L))
    if (EstGroupe(L) == AGroupe && L.NumeroGroupe == ANumero) LResultat.push_back(LParcours.FNumero);
  return LResultat;
}

TCardinalDynArray TXiServiceGEP::NumerosDeGroupeGEP(Cardinal ANumeroGroupe) const {
  return NumerosDeGroupe(ANumeroGroupe, true);
}

TCardinalDynArray TXiServiceGEP::NumerosDeDivisionGEP(Cardinal ANumeroDivision) const {
  return NumerosDeGroupe(ANumeroDivision, false);
}

Cardinal TXiServiceGEP::DisciplineDeMatiere(Cardinal ANumeroMatiere) const {
  const Cardinal LService = NumeroDeChamp(FIndexMatiereGroupe, &TypeServiceGEP::NumeroMatiere, ANumeroMatiere);
  return LService ? Lire(LService).NumeroDiscipline : 0;
}

}  // namespace qv
