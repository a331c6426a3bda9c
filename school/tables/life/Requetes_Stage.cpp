/*
 * Answers internship questions by going from a student or a session to its internships, and from
 * each internship to its date ranges. StageChevauchePeriode does the date test for both other
 * queries. A table pointer that is null leads to false or an empty list instead of an error.
 */
#include "school/tables/life/Requetes_Stage.h"

#include "core/base/EnsembleCardinal.h"
#include "school/tables/life/TableDor_DatesStage.h"
#include "school/tables/life/TableDor_RelationSessionDeStageRessource.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageProfesseur.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/core/Requetes_Places.h"

namespace qv {

TRequetesStage::TRequetesStage(TXiStage* AStages, TXiSessionDeStage*, TXiRelationStageMaitreDeStage*,
                               TXiRelationStageProfesseur*, TXiDatesStage* ADates, TRequetesEleveVlt* AEleves,
                               TRequetesPlaces*, TXiRelationSessionDeStageRessource*, TParametresAnnee* AAnnee)
    : FStages(AStages), FDates(ADates), FEleves(AEleves), FAnnee(AAnnee) {}

bool TRequetesStage::StageChevauchePeriode(Cardinal AStage, TDateTime ADebut, TDateTime AFin) const {
  if (!FDates) return false;
  const TArticle<TypeDatesStage>* A;
  // Two inclusive spans meet when each starts no later than the other ends. A range from the 10th
  // to the 14th meets a period from the 14th to the 20th, but not one from the 15th, since 14 >=
  // 15 fails.
  for (const Cardinal N : FDates->GetListeNumerosParStage(AStage))
    if (FDates->ChercherArticle(N, A) && A->FContenu.DateDebut <= AFin && A->FContenu.DateFin >= ADebut) return true;
  return false;
}

bool TRequetesStage::EstEnStageALaDate(Cardinal AEleve, TDateTime ADate) const {
  if (!FStages) return false;
  // Passing the date as both bounds reduces the overlap test to DateDebut <= ADate <= DateFin.
  for (const Cardinal S : FStages->GetListeNumerosParEleve(AEleve))
    if (StageChevauchePeriode(S, ADate, ADate)) return true;
  return false;
}

void TRequetesStage::GetListeStagesDeSessionPourRessource(Cardinal ASession, Cardinal ARessource,
                                                          TypeGenreRessource AGenre, TDateTime ADebut, TDateTime AFin,
                                                          TCardinalDynArray& AListe) const {
  // Cleared before the early returns, so a refused genre or a missing table never leaves the
  // caller's former content in the list.
  AListe.clear();
  if (!FStages || !FEleves || !FAnnee) return;
  if (AGenre != Groupe && AGenre != TypeGenreRessource::Classe && AGenre != PartieDivision) return;
  TypeEnsembleCardinal Gardes;
  const TArticle<TypeStage>* A;
  // ChercherArticle has to come first because it sets A. Membership is tested over the whole
  // school year and only the internship's dates against the period, so a student who was in the
  // group at another time of the year still counts.
  for (const Cardinal S : FStages->GetListeNumerosParSession(ASession))
    if (FStages->ChercherArticle(S, A) &&
        FEleves->EleveEstDansRessource(AGenre, A->FContenu.NumeroEleve, ARessource, FAnnee->GetPremiereDate(),
                                       FAnnee->GetDerniereDate()) &&
        StageChevauchePeriode(S, ADebut, AFin))
      Gardes.Ajouter(S);
  for (Integer I = 0; I < Gardes.Count(); ++I) AListe.push_back(Gardes.GetElement(I));
}

template <>
TRequetesStage* TBaseXiDor::CreerRequetesReellesVlt<TRequetesStage>() {
  return EnregistrerRequetes(std::make_unique<TRequetesStage>(
      Table<TXiStage>(), Table<TXiSessionDeStage>(), Table<TXiRelationStageMaitreDeStage>(),
      Table<TXiRelationStageProfesseur>(), Table<TXiDatesStage>(), Requetes<TRequetesEleveVlt>(),
      Requetes<TRequetesPlaces>(), Table<TXiRelationSessionDeStageRessource>(), Parametres<TParametresAnnee>()));
}

}  // namespace qv
