#include "school/services/assessment/ServiceBasesProfesseurs.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_BasesProfesseurs.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

// The teacher must exist; only the direction of AGenreAction is filled, the other stays empty.
void TServiceBasesProfesseurs::CreerInfosBaseProf(Cardinal ANumeroProfesseur, Cardinal ANoGeneration,
                                                  TypeVecteurBaseProfesseur AVecteur, TypeGenreImportExport AGenreAction,
                                                  Cardinal ANbDevoirs, Cardinal ANbNotes, Cardinal ANbAppreciations,
                                                  Cardinal ANbOrientationsEleve, const String& ANomExecuteur,
                                                  TDateTime ADate, Cardinal& ANumeroCree) {
  VerifierReference<TXiProfesseur>(BaseXi(), ANumeroProfesseur, false);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeBasesProfesseurs& B) {
    B.NumeroProfesseur = ANumeroProfesseur;
    B.NoGeneration = ANoGeneration;
    B.Vecteur = AVecteur;
    TypeNbInfosRecuperees& I = B.InfosRecuperees[AGenreAction];
    I.NbDevoirs = ANbDevoirs;
    I.NbNotes = ANbNotes;
    I.NbAppreciations = ANbAppreciations;
    I.NbOrientationsEleve = ANbOrientationsEleve;
    I.NomExecuteur = ANomExecuteur;
    I.Date = ADate;
  });
}

void TServiceBasesProfesseurs::ModifierInfosBaseProf(Cardinal ANumeroBasesProfesseurs,
                                                     const TypeBasesProfesseurs& ABaseDastrelProfesseur) {
  ModifierSurModeleGardantIdent(FTable, ANumeroBasesProfesseurs, ABaseDastrelProfesseur);
}

QV_SERVICE_LOCAL(TServiceBasesProfesseurs)

}  // namespace qv
