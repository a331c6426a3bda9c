// The guarded service calls of the timetable import: one operation of one service of the school
// base each (AppelsServicesGardes.h), its arguments passed on unchanged, false (never an
// exception) when the service is missing or refuses. A creation ending in "Courant" makes the new
// record the current one of its table and answers whether it is (a refused one leaves every
// cursor where it was); an array call runs with OOT_ContinuerSiErreur (an empty array calls
// nothing and answers true; an error result answers false, the elements done staying done).
#pragma once

#include "core/base/DateHeure.h"
#include "core/base/Progression.h"
#include "core/base/Types.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/life/ServiceAbsenceRessource.interface.h"
#include "school/services/life/ServiceMotifAbsenceRessource.interface.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

// The year dates of the base of number ANumeroBase (not the current one): AProgression, when
// given, titled "Traitement des données en cours" for the call and ended in every case.
bool AffecterPremiereDateKrT(Integer ANumeroBase, TDateTime APremiereDate, bool AffecterDerniereDate,
                          bool AForcerAnneeScolaire, bool APourConstructionBaseExemple,
                          IProgressionEtapes* AProgression = nullptr);
bool AffecterDerniereDateKrT(Integer ANumeroBase, TDateTime ADerniereDate, IProgressionEtapes* AProgression = nullptr);

bool CreerRelationClasseMEFCourant(Cardinal ANumeroClasse, Cardinal ANumeroMEF);

bool SupprimerTableauAbsenceRessource(const TCardinalDynArray& ATableauAbsences);
bool ModifierPlaceFinAbsenceRessource(Cardinal ANumeroAbsenceRessource, Cardinal APlaceFin);
bool CreerSurModeleAbsenceRessource(const TypeAbsenceRessource& AAbsenceRessource);

bool CreerJourFerieCourant(TDateTime ADateDebut, TDateTime ADateFin, bool AAvecRegroupement);
bool SupprimerJourFerie(Cardinal ANumeroJourFerie);
bool VerifierPourAnneeJourFerie();

bool CreerMotifAbsenceRessourceCourant(Integer ACouleurMotif, const TypeTableauStatutsMotifs& AStatutMotif,
                                       const String& ALibelle);
bool SupprimerTableauMotifAbsenceRessource(const TCardinalDynArray& ATableauMotifs);
bool ModifierCouleurMotifAbsenceRessource(Cardinal ANumeroMotifAbsenceRessource, Integer ACouleurMotif);
bool ModifierStatutMotifDeGenreMotifAbsenceRessource(Cardinal ANumeroMotifAbsenceRessource, TypeGenreRessource AGenre,
                                                     TypeStatutMotif AStatutMotif);

bool CreerSequenceGrilleCourant(const String& ANom, bool AAffEcran, bool AAffImpression);
bool SupprimerTableauSequenceGrille(const TCardinalDynArray& ATableauSequenceGrille);
// Every grid sequence of the base deleted in one array call (true without any).
bool SupprimerSequencesGrille();

bool CreerVilleCourant(const String& ALibelle, Cardinal ANumeroDepartement);
bool ModifierDepartementVille(Cardinal ANumeroVille, Cardinal ANumeroDepartement);
bool ModifierCodeCommuneInseeVille(Cardinal ANumeroVille, const String& ACodeCommuneInsee);

bool CreerCorrespondanceCourant(Cardinal AIdentVLT, const String& ALibelle1KrT, const String& ALibelle2KrT,
                                TypeCorrespondanceRessourceKrT AGenre);
bool SupprimerCorrespondance(Cardinal ANumeroCorrespondance);
bool SupprimerTableauCorrespondance(const TCardinalDynArray& ATableauCorrespondances);

bool CreerInternetEvenementCourant(const String& ATitre, TDateTime ADateDeDebut, TDateTime ADateDeFin,
                                   TDateTime AHeureDeDebut, TDateTime AHeureDeFin, bool ASansHoraire, Integer ACouleur,
                                   const String& ACommentaire, TypeListeInternetPublics AListePublics, bool APublie,
                                   TypeGenreInternetEvenement AGenre, Cardinal AIdentKRTSession,
                                   TypeGenreIndividu AGenreIndividu, Cardinal ANumeroIndividu, bool AVerrouille);
bool ModifierDateDeDebutInternetEvenement(Cardinal ANumeroInternetEvenement, TDateTime ADateDeDebut);
bool ModifierDateDeFinInternetEvenement(Cardinal ANumeroInternetEvenement, TDateTime ADateDeFin);
bool ModifierHeureDeDebutInternetEvenement(Cardinal ANumeroInternetEvenement, TDateTime AHeureDeDebut);
bool ModifierHeureDeFinInternetEvenement(Cardinal ANumeroInternetEvenement, TDateTime AHeureDeFin);
bool ModifierPublieInternetEvenement(Cardinal ANumeroInternetEvenement, bool APublie);
bool SupprimerTableauInternetEvenement(const TCardinalDynArray& ATableauInternetEvenements);

bool AjouterTableauPublicsAEvenement(TypeGenreInternetPublic AGenrePublic, const TCardinalDynArray& ATableauPublics,
                                     Cardinal ANumeroInternetEvenement);
bool SupprimerTableauInternetRelationEvenementPublic(const TCardinalDynArray& ATableauRelations);

}  // namespace qv
