// The display texts of the evaluations: the object keeps the levels of acquisition, the evaluations
// of the year and of past years, their results, the services, teachers, subjects and levels, and
// the display texts of teachers, past-year teachers, staff, competences, classes and groups; it has
// no operation of its own.
#pragma once

#include "school/tables/assessment/RequetesConservees.h"

namespace qv {

class TXiNiveauDAcquisition;
class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiRelationEvaluationEleve;
class TXiService;
class TXiProfesseur;
class TXiMatiere;
class TRequetesVisuProfesseur;
class TRequetesVisuProfesseurHistorique;
class TRequetesVisuPersonnel;
class TRequetesVisuCompetence;
class TRequetesVisuClasse;
class TRequetesVisuGroupe;
class TXiNiveau;

class TRequetesVisuEvaluation
    : public TRequetesConservees<TRequetesVisu, TXiNiveauDAcquisition, TXiEvaluation, TXiEvaluationHistorique,
                                 TXiRelationEvaluationEleve, TXiService, TXiProfesseur, TXiMatiere,
                                 TRequetesVisuProfesseur, TRequetesVisuProfesseurHistorique, TRequetesVisuPersonnel,
                                 TRequetesVisuCompetence, TRequetesVisuClasse, TRequetesVisuGroupe, TXiNiveau> {
 public:
  using TRequetesConservees::TRequetesConservees;
};

}  // namespace qv
