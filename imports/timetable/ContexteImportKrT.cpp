/*
 * Fills the run's context in two stages: the constructor takes the import under way, then
 * PrendreEtatLectureKrT copies what reading the files left in the version and calendar states.
 * These are copies, so later changes to those states do not reach the context.
 */
#include "imports/timetable/ContexteImportKrT.h"

#include <cmath>

#include "core/base/Exception.h"
#include "imports/timetable/LecteursCalendrierKrT.h"
#include "imports/timetable/exchange/GestionVersionImportDonneesExternes.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/parameters/ParametresDor_Annee.h"

namespace qv {

TContexteImportKrT::TContexteImportKrT(TTablesKrT& ATables)
    : Genre(GenreImportEnCours),
      Donnees(DonneesImportSelectionnees),
      ImportConseils(ImportConseilsDeClasseEnCours),
      FTables(ATables) {}

void TContexteImportKrT::PrendreEtatLectureKrT() {
  using V = TGestionVersionImportDonneesExternes;
  // The three ZQ kinds follow their own version flag; every other kind takes the KRT one.
  const bool ZQ = Genre == cGenreImportConstructionZQ || Genre == cGenreImportRecuperationZQ ||
                  Genre == cGenreImportMAJAutoCoursZQ;
  NouvelleGestionKRTDImportDesCours = ZQ ? V::NouvelleGestionZQDImportDesCours() : V::NouvelleGestionKRTDImportDesCours();
  DomaineImportCours = V::DomaineImportDesCours();
  DateDebutImportCours = V::DateDebutImportDesCours();
  TBaseXiDor* Base = BaseXiDorHelpers();
  const TParametresAnnee* Annee = Base ? Base->Parametres<TParametresAnnee>() : nullptr;
  // Only whole days are compared: a start at 45000.75 against a first date of 45000 still counts
  // as the first. Without year parameters the answer is true.
  DebutImportEstPremiereDate = !Annee || std::trunc(DateDebutImportCours) <= std::trunc(Annee->GetPremiereDate());
  // Stays 0 when there is no places query or the lookup throws.
  PremierePlaceDebutImport = 0;
  try {
    if (const TRequetesPlaces* Places = RequetesCourantes<TRequetesPlaces>())
      PremierePlaceDebutImport = Places->PremierePlaceDeDate(DateDebutImportCours);
  } catch (const Exception&) {
    // A date whose place no place number holds: the import's start taken as the year's.
    DebutImportEstPremiereDate = true;
  }
  DebutPremiereSemaineKrT = EtatCalendrierKrT.DebutSemaineKrT;
  PremierJourSemaineKrT = EtatCalendrierKrT.PremierJourSemaineKrT;
  PremiereDateKrT = EtatCalendrierKrT.PremiereDateKrT;
  DerniereDateKrT = EtatCalendrierKrT.DerniereDateKrT;
}

}  // namespace qv
