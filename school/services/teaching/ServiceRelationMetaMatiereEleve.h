// The student meta-subject links' service over the school base's links table: which subject
// stands, for a student, for a meta-subject.
#pragma once

#include "school/services/teaching/ServiceRelationMetaMatiereEleve.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiRelationMetaMatiereEleve;

class TServiceRelationMetaMatiereEleve
    : public TServiceTableScolaire<IServiceRelationMetaMatiereEleve, TXiRelationMetaMatiereEleve> {
  QV_CLASSE(TServiceRelationMetaMatiereEleve)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceRelationMetaMatiereEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The meta-subject and the student must exist (0 refused), the subject exist or be 0.
  void Creer(Cardinal ANumeroMetaMatiere, Cardinal ANumeroEleve, Cardinal ANumeroMatiere, Cardinal& ANumeroCree) override;
  // Creer for each student; the partial result counts each success and names the failing students.
  TRef<IResultat> CreerTableauPourTableauEleve(const TCardinalDynArray& ATableauEleves, Cardinal ANumeroMetaMatiere,
                                               Cardinal ANumeroMatiere, TypeOptionOperationTableau AOption) override;
  // The meta-subject must exist (0 refused).
  void ModifierMetaMatiere(Cardinal ANumeroRelationMetaMatiereEleve, Cardinal ANumeroMetaMatiere) override;
  TRef<IResultat> ModifierMetaMatiereTableau(const TCardinalDynArray& ATableauRelationMetaMatiereEleve,
                                             Cardinal ANumeroMetaMatiere, TypeOptionOperationTableau AOption) override;
  // The subject must exist or be 0.
  void ModifierMatiere(Cardinal ANumeroRelationMetaMatiereEleve, Cardinal ANumeroMatiere) override;
  void Supprimer(Cardinal ANumeroRelationMetaMatiereEleve) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationMetaMatiereEleve,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
