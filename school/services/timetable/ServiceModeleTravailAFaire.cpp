// The homework templates' service: the creation on a model inserts the record as given (the
// table checking its teacher); a teacher's own template is created only by that teacher (a
// shared one, teacher 0, by anyone who may change the base); the rest is written from its
// declaration.
#include "school/services/timetable/ServiceModeleTravailAFaire.h"

#include "school/services/core/IdentiteAppelant.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_ModeleTravailAFaire.h"

namespace qv {

void TServiceModeleTravailAFaire::CreerSurModele(TypeModeleTravailAFaire& AModeleTravailAFaire, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AModeleTravailAFaire);
}

void TServiceModeleTravailAFaire::Creer(Cardinal ANumeroProfesseur, const String& ALibelle,
                                        TypeGenreTravailAFaire AGenreTAF, Cardinal& ANumeroCree) {
  VerifierReference<TXiProfesseur>(BaseXi(), ANumeroProfesseur, true);
  if (ANumeroProfesseur != 0) VerifierAgitPourProfesseur(BaseXi(), ANumeroProfesseur);
  TypeModeleTravailAFaire R;
  FTable->InitialiserContenu(R);
  R.NumeroProfesseur = ANumeroProfesseur;
  R.Libelle = ALibelle;
  R.GenreTAF = AGenreTAF;
  ANumeroCree = FTable->Creer(R);
}

QV_SERVICE_LOCAL(TServiceModeleTravailAFaire)

}  // namespace qv
