// The stand-ins of the punishments', their executions' and postponements' services over their
// tables (their rows of the local service lists name them): registered for the server's own code,
// each call recorded, each change made through the tables' checks. The first two implement their
// whole interfaces: what the domain helpers and the people's cascades call acts on the table, the
// rest answers "Opération non construite". A deletion takes the record's dossier elements first,
// and what it cascades runs in one transaction. No service creates these records over the
// network.
#pragma once

#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/followup/ServicesSuiviElevesProvisoires.h"
#include "school/services/people/I_ServicesDisciplineProvisoires.h"

namespace qv {

// The recorders of the two interfaces (every call recorded, nothing changed), for the server's
// own code and the cascades' tests, and the bases of their stand-ins over the tables.
QV_SERVICES_DISCIPLINE_PROVISOIRES_(QV_SERVICE_ENREGISTREUR_)
QV_SERVICES_DISCIPLINE_PROVISOIRES_(QV_ENREGISTREUR_NON_CONSTRUIT_)

// Each punishment must exist: its executions, then their postponements no other execution
// names, then its dossier elements go with it.
class TServicePunitionProvisoire : public TIServicePunitionNonConstruit {
  QV_CLASSE(TServicePunitionProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServicePunition)
 public:
  TServicePunitionProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The record as given (its ident the table's); the length is not taken from the courses.
  void CreerSurModele(const TypePunition& APunition, Boolean AAffecterDureeSelonCours, Cardinal ANumeroProfesseur,
                      Cardinal& ANumeroCree) override;
  // The record replaced, its ident kept.
  void Modifier(Cardinal ANumeroPunition, const TypePunition& APunition) override;
  void ModifierNature(Cardinal ANumeroPunition, Cardinal ANumeroNaturePunition) override;
  void ModifierPlaceExclusion(Cardinal ANumeroPunition, Cardinal APlace) override;
  void ModifierDateDemande(Cardinal ANumeroPunition, TDateTime ADate) override;
  void ModifierRetenueMultiple(Cardinal ANumeroPunition, Boolean ARetenueMultiple) override;
  // The punishment must exist and the requesters exist (0 for none).
  void ModifierDemandeurs(Cardinal ANumeroPunition, Cardinal ANumeroPersonnelDemandeur,
                          Cardinal ANumeroProfesseurDemandeur) override;
  // Each punishment loses its student (the record stays), the partial result by the option.
  void DepersonnaliserTableau(const TCardinalDynArray& ATableauPunitions, TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroPunition) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauPunitions, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
};

// Each execution must exist.
class TServiceProgrammationPunitionProvisoire : public TIServiceProgrammationPunitionNonConstruit {
  QV_CLASSE(TServiceProgrammationPunitionProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceProgrammationPunition)
 public:
  TServiceProgrammationPunitionProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The record as given (its ident the table's); its punishment must exist.
  void CreerSurModele(const TypeProgrammationPunition& AProgrammationPunition, Cardinal& ANumeroCree) override;
  void ModifierDateExecution(Cardinal ANumeroProgrammationPunition, TDateTime ADateExecution) override;
  void ModifierPlaceExecution(Cardinal ANumeroProgrammationPunition, Cardinal APlaceExecution) override;
  void ModifierDureeExecution(Cardinal ANumeroProgrammationPunition, TypeDuree ADureeExecution) override;
  void ModifierDateRealisation(Cardinal ANumeroProgrammationPunition, TDateTime ADateRealisation) override;
  // Each execution takes the supervisors, who must exist (0 for none).
  TRef<IResultat> ModifierSurveillantsTableau(const TCardinalDynArray& ATableauProgrammationsPunition,
                                              Cardinal ANumeroPersonnelSurveillant,
                                              Cardinal ANumeroProfesseurSurveillant,
                                              TypeOptionOperationTableau AOption) override;
  // The execution, then its postponement when no other execution names it, in one level.
  void Supprimer(Cardinal ANumeroProgrammationPunition) override;
};

// Each postponement must exist and takes the supervisors (0 for none).
class TServiceReportPunitionProvisoire : public TIServiceReportPunitionProvisoire {
  QV_CLASSE(TServiceReportPunitionProvisoire)
 public:
  using TIServiceReportPunitionProvisoire::TIServiceReportPunitionProvisoire;
  TRef<IResultat> ModifierSurveillantsTableau(const TCardinalDynArray& ATableauArticles,
                                              Cardinal ANumeroPersonnelSurveillant,
                                              Cardinal ANumeroProfesseurSurveillant,
                                              TypeOptionOperationTableau AOption) override;
};

// The recorders of the two interfaces, registered in AListe over ABase, each unless the list
// already has a service under its GUID.
void CreerServicesDisciplineProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
