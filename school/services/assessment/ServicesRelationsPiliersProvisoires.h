// The stand-in of the students' relations to the pillars of competence, under the service's GUID,
// registered for the server's own code: the load-time treatments, the timetable
// import and the people cascades reach them. Each operation is recorded (TServiceEnregistreur)
// and acts on the relations' table through its checked operations; the operations whose work
// belongs to the assessment services (the living languages added, a class change carried to the
// results) are recorded only.
#pragma once

#include "school/services/assessment/I_ServiceRelationElevePilierDeCompetence.h"
#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

class TServiceRelationElevePilierDeCompetenceProvisoire : public TServiceEnregistreur,
                                                          public virtual IServiceRelationElevePilierDeCompetence {
  QV_CLASSE(TServiceRelationElevePilierDeCompetenceProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationElevePilierDeCompetence)
 public:
  TServiceRelationElevePilierDeCompetenceProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The model without its ident; the table checks its references and refuses a second relation
  // of the same student, pillar, level and service.
  void CreerSurModele(const TypeRelationElevePilierDeCompetence& ARelationElevePilierDeCompetence,
                      Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroPilierDeCompetence, Cardinal ANumeroPalier, Cardinal ANumeroService,
             Cardinal& ANumeroCree) override;
  // Each change: the relation must exist and be changeable; the table checks the new value.
  void ModifierService(Cardinal ANumeroRelationElevePilierDeCompetence, Cardinal ANumeroService) override;
  void ModifierNiveauDAcquisition(Cardinal ANumeroRelationElevePilierDeCompetence,
                                  Cardinal ANumeroNiveauDAcquisition) override;
  TRef<IResultat> ModifierNiveauDAcquisitionTableau(const TCardinalDynArray& ATableauRelations,
                                                    Cardinal ANumeroNiveauDAcquisition,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(Cardinal ANumeroEleve, Cardinal ANumeroNouvelleClasse,
                                                               Cardinal ANumeroAncienneClasse) override;
  void ModifierObservation(Cardinal ANumeroRelationElevePilierDeCompetence, const String& AObservation) override;
  void ModifierDate(Cardinal ANumeroRelationElevePilierDeCompetence, TDateTime ADate) override;
  TRef<IResultat> ModifierDateTableau(const TCardinalDynArray& ATableauRelations, TDateTime ADate,
                                      TypeOptionOperationTableau AOption) override;
  void AjouterLVE(Cardinal ANumeroEleve) override;
  void AjouterLVESurChangementStickerLVE(Cardinal ANumeroMatiere, Boolean AAncienneValeurLVE,
                                         Boolean ANouvelleValeurLVE) override;
  // The relation must exist.
  void Supprimer(Cardinal ANumeroRelationElevePilierDeCompetence) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
