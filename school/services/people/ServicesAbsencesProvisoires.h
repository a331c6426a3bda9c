// The stand-ins of the absences', follow-ups' and lateness' services, registered for the
// server's own code only. Each records every call it receives (its number, duration and date
// arguments; an array by its elements); the operations that the domain helpers call (creations,
// whole and one-field changes, deletions) also act on the table through its checks, the others
// change nothing.
#pragma once

#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/people/I_ServicesAbsencesProvisoires.h"

namespace qv {

QV_SERVICES_ABSENCES_PROVISOIRES_(QV_SERVICE_ENREGISTREUR_)

// Row 30. A deletion takes the absence's follow-ups and dossier elements with it.
class TServiceAbsenceEleveProvisoire : public TIServiceAbsenceEleveProvisoire {
  QV_CLASSE(TServiceAbsenceEleveProvisoire)
 public:
  using TIServiceAbsenceEleveProvisoire::TIServiceAbsenceEleveProvisoire;
  // The record as given (its ident the table's); a report-card count below 0 is computed from
  // the absence as created.
  void Creer(const TypeAbsenceEleve& AAbsenceEleve, Boolean AAffecterStatutMotif, Cardinal& ANumeroCree) override;
  // The record replaced, its ident kept.
  void Modifier(Cardinal ANumeroAbsenceEleve, const TypeAbsenceEleve& AAbsenceEleve) override;
  void ModifierPlaceFin(Cardinal ANumeroAbsenceEleve, Cardinal APlaceFin) override;
  void ModifierPlaceDebut(Cardinal ANumeroAbsenceEleve, Cardinal APlaceDebut) override;
  void ModifierDJBulletin(Cardinal ANumeroAbsenceEleve, Integer ADJBulletin) override;
  void ModifierLettreType(Cardinal ANumeroAbsenceEleve, Cardinal ANumeroLettreType) override;
  void ModifierSMSType(Cardinal ANumeroAbsenceEleve, Cardinal ANumeroSMSType) override;
  void ModifierDateEcheance(Cardinal ANumeroAbsenceEleve, TDateTime ADateEcheance) override;
  void ModifierProfesseur(Cardinal ANumeroAbsenceEleve, Cardinal ANumeroProfesseur) override;
  void Supprimer(Cardinal ANumeroAbsenceEleve) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauAbsences, TypeOptionOperationTableau AOption) override;
};

// Row 329.
class TServiceSuiviAbsenceRetardProvisoire : public TIServiceSuiviAbsenceRetardProvisoire {
  QV_CLASSE(TServiceSuiviAbsenceRetardProvisoire)
 public:
  using TIServiceSuiviAbsenceRetardProvisoire::TIServiceSuiviAbsenceRetardProvisoire;
  void Creer(const TypeSuiviAbsenceRetard& ASuiviAbsenceRetard, Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroSuiviAbsenceRetard, const TypeSuiviAbsenceRetard& ASuiviAbsenceRetard) override;
  void ModifierPersonnel(Cardinal ANumeroSuiviAbsenceRetard, Cardinal ANumeroPersonnel) override;
  void ModifierPersonnelDeReponse(Cardinal ANumeroSuiviAbsenceRetard, Cardinal ANumeroPersonnel) override;
  void Supprimer(Cardinal ANumeroSuiviAbsenceRetard) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauSuivis, TypeOptionOperationTableau AOption) override;
};

// Row 299: one lateness per student and place. A deletion takes its follow-ups and dossier
// elements with it.
class TServiceRetardProvisoire : public TIServiceRetardProvisoire {
  QV_CLASSE(TServiceRetardProvisoire)
 public:
  using TIServiceRetardProvisoire::TIServiceRetardProvisoire;
  void CreerSurModele(const TypeRetard& ARetard, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroEleve, Cardinal APlace, Cardinal ANumeroMotif, Cardinal ADuree,
             Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroRetard, const TypeRetard& ARetard) override;
  void ModifierPlace(Cardinal ANumeroRetard, Cardinal APlace) override;
  void Supprimer(Cardinal ANumeroRetard) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRetards, TypeOptionOperationTableau AOption) override;
};

// The recording stand-ins of the list, registered in AListe over ABase, each unless the list
// already has a service under its GUID.
void CreerServicesAbsencesProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
