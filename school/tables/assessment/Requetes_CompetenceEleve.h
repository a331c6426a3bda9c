// The query object of a student's competences: the date of his last competence record, the
// teaching services through which a pillar is assessed for him, and his first modern language's
// "LVE-A2" result at the level coded "P3". It never writes.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TRequetesServiceNotation;
class TXiEvaluation;
class TXiInfosBrevetEleve;
class TXiMatiere;
class TXiPalier;
class TXiPilierDeCompetence;
class TXiRelationEleveCompetence;
class TXiRelationEleveElementPilier;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEleveSousItem;
class TXiRelationEvaluationEleve;
class TXiRelationEvaluationSousItem;
class TXiService;

class TRequetesCompetenceEleve : public TRequetesXi {
 public:
  // What the queries read; none of it is owned.
  struct TSources {
    TXiPalier* Paliers = nullptr;
    TXiPilierDeCompetence* Piliers = nullptr;
    TXiMatiere* Matieres = nullptr;
    TXiService* Services = nullptr;
    TXiRelationElevePilierDeCompetence* RelationsPilier = nullptr;
    TXiRelationEleveElementPilier* RelationsElement = nullptr;
    TXiRelationEleveCompetence* RelationsCompetence = nullptr;
    TXiRelationEleveSousItem* RelationsSousItem = nullptr;
    TXiEvaluation* Evaluations = nullptr;
    TXiRelationEvaluationSousItem* RelationsEvaluation = nullptr;
    TXiRelationEvaluationEleve* ResultatsEvaluation = nullptr;
    TXiInfosBrevetEleve* InfosBrevet = nullptr;
    TRequetesServiceNotation* ServiceNotation = nullptr;
  };
  explicit TRequetesCompetenceEleve(const TSources& ASources) : F(ASources) {}

  // The latest date of the student's results on evaluations (the evaluation's validation date),
  // exam information (the attestation), sub-item, competence, pillar and element results; 0 when
  // none is later than 0.
  TDateTime GetDateDerniereEvaluation(Cardinal AEleve) const;
  // For the "LVE-A2" pillar, the student's living-language services; for any other pillar the
  // single service 0 (the pillar is assessed through no service).
  TCardinalDynArray GetListeServicesPourPilier(Cardinal APilier, Cardinal AEleve) const;
  // The student's "LVE-A2" result at "P3", by service, of the first service whose subject is of
  // the meta-subject "LV1" (a result of no service passed over); 0 when none.
  Cardinal GetRelationElevePilierLV1(Cardinal AEleve) const;

 private:
  TSources F;
};

}  // namespace qv
