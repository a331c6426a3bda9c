// The sanctions' service over the school base's sanctions: a sanction's dates and length kept
// consistent, the forecast meal absences of an exclusion added and removed through the meal
// absences' service, a definitive exclusion running to the year's end and setting the student's
// leaving date, its dossiers re-pointed when its subject changes and released when it goes.
#pragma once

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/tables/life/Type_EtatAbsenceRepas.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiSanction;

class TServiceSanction : public TServiceTableScolaire<IServiceSanction, TXiSanction> {
  QV_CLASSE(TServiceSanction)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceSanction(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // In one level: the record's references checked, the nature's templates taken for those left
  // at 0, a length of 0 between two dates counted in days; then its meal forecasts and, for a
  // definitive exclusion, its end and the student's leaving date.
  void Creer(const TypeSanction& ASanction, Cardinal& ANumeroCree) override;
  // The record replaced (its ident kept) between the removal and the new meal forecasts.
  void Modifier(Cardinal ANumeroSanction, const TypeSanction& ASanction) override;
  // The template must exist (0 for none).
  void ModifierLettreType(Cardinal ANumeroSanction, Cardinal ANumeroLettreType) override;
  TRef<IResultat> ModifierLettreTypeTableau(const TCardinalDynArray& ATableauSanctions, Cardinal ANumeroLettreType,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierSMSType(Cardinal ANumeroSanction, Cardinal ANumeroSMSType) override;
  TRef<IResultat> ModifierSMSTypeTableau(const TCardinalDynArray& ATableauSanctions, Cardinal ANumeroSMSType,
                                         TypeOptionOperationTableau AOption) override;
  // In one level: the sanction's dossiers under its old subject re-pointed to the new one; no
  // dossier made or deleted.
  void ModifierObjetDossier(Cardinal ANumeroSanction, Cardinal ANumeroObjetDossier) override;
  void ModifierNature(Cardinal ANumeroSanction, Cardinal ANumeroNatureSanction) override;
  void ModifierPersonnel(Cardinal ANumeroSanction, Cardinal ANumeroPersonnel) override;
  void ModifierDate(Cardinal ANumeroSanction, TDateTime ADate) override;
  // In one level: 0 clears both dates; an end unset or before the start follows the length.
  void ModifierDateDebut(Cardinal ANumeroSanction, TDateTime ADate) override;
  // A temporary exclusion keeps its length; any other sanction's is counted in days again.
  void ModifierDateFin(Cardinal ANumeroSanction, TDateTime ADate) override;
  void ModifierCommentaire(Cardinal ANumeroSanction, const String& ACommentaire) override;
  void ModifierEtatLettreEnvoyee(Cardinal ANumeroSanction, Boolean ALettreEnvoyee) override;
  TRef<IResultat> ModifierEtatLettreEnvoyeeDuTableau(const TCardinalDynArray& ATableauSanctions, Boolean ALettreEnvoyee,
                                                     TypeOptionOperationTableau AOption) override;
  void ModifierEtatSMSEnvoye(Cardinal ANumeroSanction, Boolean ASMSEnvoye) override;
  TRef<IResultat> ModifierEtatSMSEnvoyeDuTableau(const TCardinalDynArray& ATableauSanctions, Boolean ASMSEnvoye,
                                                 TypeOptionOperationTableau AOption) override;
  // With both dates set, the end follows the length, never past the year's last date.
  void ModifierDuree(Cardinal ANumeroSanction, Single ADuree, TypeGenreDureeSanction AGenreDuree) override;
  void ModifierGenreDuree(Cardinal ANumeroSanction, TypeGenreDureeSanction AGenreDuree) override;
  void ModifierDemiJourneeDebut(Cardinal ANumeroSanction, TypeDemiJournee ADemiJourneeDebut) override;
  // In one level for the whole array, the first failure undoing it: each sanction's dossiers
  // released, then its student taken off through Modifier. No partial result.
  void DepersonnaliserTableau(const TCardinalDynArray& ATableauSanctions, TypeOptionOperationTableau AOption) override;
  // In one level: its dossiers released, its meal forecasts removed, then the sanction.
  void Supprimer(Cardinal ANumeroSanction) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauSanctions, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

 private:
  // The forecasts of the meals the stored sanction keeps its student from, added or removed; a
  // failure of the meal absences' service is journalled and passed over.
  void RepercuterRepas(Cardinal ANumeroSanction, TypeGenreActionEtatAbsenceRepas AAction);
  // A definitive exclusion starting inside the year ends on its last date and the student leaves
  // on its start; one without a start has neither.
  void RepercuterExclusionDefinitive(Cardinal ANumeroSanction);
  // The sanction's dossier elements go, then the dossiers of which it was the only element.
  void LibererDossiers(Cardinal ANumeroSanction);
  // The stored sanction changed by AChanger between the meal forecasts' removal and addition.
  template <class TChanger>
  void ChangerAvecRepas(Cardinal ANumeroSanction, TChanger&& AChanger);
  // The end the length gives, on the record being written (both dates set).
  void FinSelonDuree(TypeSanction& ASanction) const;
};

}  // namespace qv
