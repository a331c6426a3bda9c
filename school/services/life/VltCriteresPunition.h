// The default extraction criteria of the punishments: the two process-wide records the screens
// start from (by request date, by scheduling date), filled from the current base after a load.
// Main thread only.
#pragma once

#include "core/base/DateHeure.h"
#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "core/objets/InfoType.h"
#include "core/serial/AssociationStringObject.h"
#include "school/services/life/VltSanction.h"

namespace qv {

class TTableauIndices;

QV_ENUMERATION(TypeCritereEtape, Punitions_Toutes, Punitions_A_Programmer, Punitions_A_Effectuer, Punitions_Effectuees,
               Punitions_Reportees, Punitions_Selon_Date)

// The requesters' kinds, the keys of ListeDemandeur.
inline constexpr const char16_t* CDemandeurAucun = u"aucun";
inline constexpr const char16_t* CDemandeurProfesseur = u"professeur";
inline constexpr const char16_t* CDemandeurPersonnel = u"personnel";

struct TypeCriteresExtractionPunition {
  TypeDatePeriode DatesDemande;
  TypeDatePeriode DatesProgrammation;
  Boolean SurCritereDateDemande = false;  // the request dates apply, else the scheduling dates
  TypeCritereEtape CritereEtape = Punitions_Toutes;
  TypeEnsembleCardinal TabClasses;
  TypeEnsembleCardinal TabObjetDossier;  // 0 among them
  TypeEnsembleCardinal TabNaturePunition;
  // The requesters by kind, each a TTableauIndices it owns; none once emptied.
  std::unique_ptr<TAssociationStringObject> ListeDemandeur;
  TDateTime DateDExecution = 0;
};

extern TypeCriteresExtractionPunition CriteresExtractionPunitionsParDateDemande;
extern TypeCriteresExtractionPunition CriteresExtractionPunitionsParDateProgrammation;

// The requesters of that kind; none without the list or the kind.
const TTableauIndices* DemandeursDeGenre(const TypeCriteresExtractionPunition& ACriteres, const String& AGenre);

// The three sets emptied, the requesters freed, every field zeroed.
void ViderCriteresExtractionPunition(TypeCriteresExtractionPunition& ACriteres);
// Emptied, then: both ranges of dates the week of AAujourdhui (its time dropped) within the school
// year, from the start of its first week to its last date, else its first week, over the grid's
// open days; every stage; every punishment nature; 0 and every subject of behaviour; the visible
// classes; the requesters: with nobody logged in on this program, none (0), every teacher and
// every staff member; with someone, only the teacher of that login (0 when it is no teacher's).
// Without a base, or without the year's and the grid's parameters, left empty.
void InitialiserCriteresExtractionPunition(TypeCriteresExtractionPunition& ACriteres, Boolean ASurCritereDateDemande,
                                           TDateTime AAujourdhui = Date());
// Both records: by request date, then by scheduling date.
void InitialiserCriteresExtractionPunitions(TDateTime AAujourdhui = Date());

}  // namespace qv
