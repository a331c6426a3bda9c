/*
 * Builds the evaluations' query object for the school base, gathering the tables and the other
 * query objects it keeps. Those objects are obtained from the same base, so the evaluations point
 * to the base's own display texts rather than to copies.
 */
#include "school/tables/assessment/RequetesVisu_Evaluation.h"

#include "school/tables/assessment/RequetesVisu_Competence.h"
#include "school/tables/people/RequetesVisu_ProfesseurHistorique.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/RequetesVisu_Classe.h"
#include "school/tables/teaching/RequetesVisu_Groupe.h"
#include "school/tables/core/RequetesVisu_Individu.h"
#include "school/tables/people/RequetesVisu_Professeur.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

template <>
TRequetesVisuEvaluation* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuEvaluation>() {
  // The arguments must follow the type list given to TRequetesConservees, since its constructor
  // takes one pointer per listed type: seven tables, six query objects, then the level table last.
  // Adding or moving a type there means changing this call in the same way.
  return EnregistrerRequetes(std::make_unique<TRequetesVisuEvaluation>(
      Table<TXiNiveauDAcquisition>(), Table<TXiEvaluation>(), Table<TXiEvaluationHistorique>(),
      Table<TXiRelationEvaluationEleve>(), Table<TXiService>(), Table<TXiProfesseur>(), Table<TXiMatiere>(),
      Requetes<TRequetesVisuProfesseur>(), Requetes<TRequetesVisuProfesseurHistorique>(),
      Requetes<TRequetesVisuPersonnel>(), Requetes<TRequetesVisuCompetence>(), Requetes<TRequetesVisuClasse>(),
      Requetes<TRequetesVisuGroupe>(), Table<TXiNiveau>()));
}

}  // namespace qv
