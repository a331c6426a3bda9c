// The service of the staged national-file teaching services. Each setter checks its reference
// first (EExceptionArticleInexistant before anything changes), then reads the staged record, sets
// the field and writes it back; the table refuses a record that breaks either of its unique keys.
// A deletion takes the record's course links with it, in one transaction.
#pragma once

#include "school/services/teaching/ServiceServiceGEP.interface.h"
#include "school/services/timetable/ServiceRelationCoursServiceGEP.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/timetable/TableDor_RelationCoursServiceGEP.h"
#include "school/tables/teaching/TableDor_ServiceGEP.h"

namespace qv {

class TServiceServiceGEP : public TServiceTableDorvan<IServiceServiceGEP, TXiServiceGEP> {
  QV_CLASSE(TServiceServiceGEP)
 public:
  TServiceServiceGEP(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeServiceGEP& AServiceGEP, Cardinal& ANumeroCree) override;
  // The staged subject must exist (0 refused).
  void ModifierMatiereGEP(Cardinal ANumeroServiceGEP, Cardinal ANumeroMatiere) override;
  TRef<IResultat> ModifierMatiereGEPTableau(const TCardinalDynArray& ATableauServicesGEP, Cardinal ANumeroMatiere,
                                            TypeOptionOperationTableau AOption) override;
  // 0 (no teacher) or an existing staged teacher.
  void ModifierProfesseurGEP(Cardinal ANumeroServiceGEP, Cardinal ANumeroProfesseur) override;
  TRef<IResultat> ModifierProfesseurGEPTableau(const TCardinalDynArray& ATableauServicesGEP, Cardinal ANumeroProfesseur,
                                               TypeOptionOperationTableau AOption) override;
  // 0 (no discipline) or an existing staged discipline.
  void ModifierDisciplineGEP(Cardinal ANumeroServiceGEP, Cardinal ANumeroDiscipline) override;
  TRef<IResultat> ModifierDisciplineGEPTableau(const TCardinalDynArray& ATableauServicesGEP, Cardinal ANumeroDiscipline,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierTraite(Cardinal ANumeroServiceGEP, Boolean ATraite) override;
  // The establishment base must exist (0 refused).
  void ModifierEtablissement(Cardinal ANumeroServiceGEP, Cardinal ANumeroEtablissement) override;
  void Supprimer(Cardinal ANumeroServiceGEP) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauServicesGEP, TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
