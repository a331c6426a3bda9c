// The stand-ins of the punishments', their executions' and postponements', the sanctions', the
// dossiers' and the lateness' services over their tables (their rows of the local service lists
// name them, in place of the recording ones): registered for the server's own code, each call
// recorded, each change made through the tables' checks. A deletion takes the record's dossier
// elements first, and what it cascades runs in one transaction. No service creates these records
// over the network until their stored layouts exist (the lateness' creation is the national
// format's alignment, server-only).
#pragma once

#include "school/services/followup/ServicesSuiviElevesProvisoires.h"

namespace qv {

// Each punishment must exist: its executions, then their postponements no other execution
// names, then its dossier elements go with it.
class TServicePunitionProvisoire : public TIServicePunitionProvisoire {
  QV_CLASSE(TServicePunitionProvisoire)
 public:
  using TIServicePunitionProvisoire::TIServicePunitionProvisoire;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
  // The punishment must exist and the requesters exist (0 for none).
  void ModifierDemandeurs(Cardinal ANumeroPunition, Cardinal ANumeroPersonnelDemandeur,
                          Cardinal ANumeroProfesseurDemandeur) override;
};

// Each execution must exist and takes the supervisors (0 for none).
class TServiceProgrammationPunitionProvisoire : public TIServiceProgrammationPunitionProvisoire {
  QV_CLASSE(TServiceProgrammationPunitionProvisoire)
 public:
  using TIServiceProgrammationPunitionProvisoire::TIServiceProgrammationPunitionProvisoire;
  TRef<IResultat> ModifierSurveillantsTableau(const TCardinalDynArray& ATableauArticles,
                                              Cardinal ANumeroPersonnelSurveillant,
                                              Cardinal ANumeroProfesseurSurveillant,
                                              TypeOptionOperationTableau AOption) override;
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

// Each sanction must exist: its dossier elements go with it; its staff member changed.
class TServiceSanctionProvisoire : public TIServiceSanctionProvisoire {
  QV_CLASSE(TServiceSanctionProvisoire)
 public:
  using TIServiceSanctionProvisoire::TIServiceSanctionProvisoire;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
  void ModifierPersonnel(Cardinal ANumeroArticle, Cardinal ANumeroPersonnel) override;
};

// Each dossier must exist: its elements go with it; its staff member or teacher changed.
class TServiceDossierProvisoire : public TIServiceDossierProvisoire {
  QV_CLASSE(TServiceDossierProvisoire)
 public:
  using TIServiceDossierProvisoire::TIServiceDossierProvisoire;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
  void ModifierPersonnel(Cardinal ANumeroArticle, Cardinal ANumeroPersonnel) override;
  void ModifierProfesseur(Cardinal ANumeroArticle, Cardinal ANumeroProfesseur) override;
};

}  // namespace qv
