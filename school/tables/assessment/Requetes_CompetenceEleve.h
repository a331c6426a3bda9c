// The query object of the students' competences: the teaching services a student follows over a
// span, and those through which a pillar of competence is assessed for him. It never writes.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresAnnee;
class TXiMatiere;
class TXiPilierDeCompetence;
class TXiRelationRessourceEleve;
class TXiService;

class TRequetesCompetenceEleve : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesCompetenceEleve(TParametresAnnee* AAnnee, TXiMatiere* AMatieres, TXiPilierDeCompetence* APiliers,
                           TXiRelationRessourceEleve* ARelations, TXiService* AServices)
      : FAnnee(AAnnee), FMatieres(AMatieres), FPiliers(APiliers), FRelations(ARelations), FServices(AServices) {}

  // The services of the student between ADebut and AFin, ascending: for each of his class
  // memberships overlapping that span (narrowed to the membership), the class's own services
  // (those naming no group), and the services within that class of each group he belongs to over
  // the narrowed span. Empty for a student 0 or without classes.
  TCardinalDynArray ServicesDeLEleve(Cardinal ANumeroEleve, TDateTime ADebut, TDateTime AFin) const;
  // The student's subject services over the school year whose subject is a living language.
  TCardinalDynArray GetListeServicesLVEDeLEleve(Cardinal ANumeroEleve) const;
  // For the "LVE-A2" pillar, the student's living-language services; for any other pillar the
  // single service 0 (the pillar is assessed through no service).
  TCardinalDynArray GetListeServicesPourPilier(Cardinal APilier, Cardinal AEleve) const;

 private:
  TParametresAnnee* FAnnee;
  TXiMatiere* FMatieres;
  TXiPilierDeCompetence* FPiliers;
  TXiRelationRessourceEleve* FRelations;
  TXiService* FServices;
};

}  // namespace qv
