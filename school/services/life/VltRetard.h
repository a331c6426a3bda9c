// The students' lateness of the current school base: lookups, lists and labels (TRetard, which
// raises EExceptionArticleInexistant for a missing lateness), the walk, a student's lateness at a
// place, the move to a new grid, the limits of the school day from the absence sequences, and the
// wrappers of the lateness', imported absences', absence sequences' and sent SMS' services
// (guarded calls: one nested level, rolled back and false, or 0 for a number, when anything
// raises).
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "core/objets/Version.h"
#include "school/tables/life/TableDor_SequenceAbsence.enregistrement.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

struct TypeRetard;

class TRetard {
 public:
  TRetard() = delete;
  // The lateness of the same student at the same place in base A_IBase (the current one when
  // negative); 0 when none.
  static Cardinal GetArticleNumero(Integer A_IBase, const TypeRetard& ARetard);
  static Cardinal GetArticleNumero(const TypeRetard& ARetard) { return GetArticleNumero(-1, ARetard); }
  // The student's lateness by place whose date lies between the dates, both included; whose
  // place lies between the places, both included.
  static TCardinalDynArray ListeRetardsDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  static TCardinalDynArray ListeRetardsDEleveEntreLesPlaces(Cardinal ANumeroEleve, Cardinal APlaceDebut,
                                                            Cardinal APlaceFin);
  static Integer NombreDeRetardDEleveSurLaPeriode(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  // "dd/mm", after the weekday's long name and a space with AAvecNomDuJour.
  static String StrDate(Cardinal ANumero, bool AAvecNomDuJour);
  // The label of the boundary before its place in the day.
  static String StrHeure(Cardinal ANumero);
  // "5 min"; "-" without a length.
  static String StrDuree(Cardinal ANumero);
};

bool ParcourirRetards(const std::function<bool(void* AData)>& ARappel, void* AData);
// The lateness cursor put on the current student's lateness at the place (not put back); whether
// it is his at that place.
bool RetardDeLEleveCourantALaPlace(Cardinal APlace);
Cardinal NumeroRetardDEleveALaPlace(Cardinal ANumeroEleve, Cardinal APlace);
// Every lateness moved from a grid of AAncienNbPlacesParJour places of AAncienneDureePlace
// minutes to the current one; one beyond the new day deleted. A lateness the service refuses to
// move is deleted and created again with all its fields and follow-ups in one nested level;
// refused again, it stays as it was (journalled).
void ConvertirPlacesRetards(Integer AAncienNbPlacesParJour, Integer AAncienneDureePlace);

// The limits of the school day from the absence sequences (by kind, then start): the first
// sequence's start when it is a morning one, the end of the last of the leading morning ones, the
// end of the last evening one; 0 when there is none.
TDateTime HeureDebutPremiereSequenceMatin();
TDateTime HeureFinDerniereSequenceMatin();
TDateTime HeureFinDerniereSequenceSoir();

// The wrappers.
bool CreerRetardSurModele(const TypeRetard& ARetard, Cardinal& ANumeroCree);
Cardinal CreerRetard(Cardinal ANumeroEleve, Cardinal APlace, Cardinal ANumeroMotif, Cardinal ADuree,
                     Cardinal ANumeroProfesseur);
bool CreerRetardEtAcceder(Cardinal ANumeroEleve, Cardinal APlace, Cardinal ANumeroMotif, Cardinal ADuree,
                          Cardinal ANumeroProfesseur);
bool ModifierRetard(Cardinal ANumero, const TypeRetard& ARetard);
bool ModifierRetardCourant(const TypeRetard& ARetard);
bool ModifierPlaceRetard(Cardinal ANumero, Cardinal APlace);
bool ModifierPlaceRetardCourant(Cardinal APlace);
bool SupprimerRetard(Cardinal ANumero);
bool SupprimerRetardCourant();
bool SupprimerRetards(const TCardinalDynArray& ATableau);
bool ConvertirRetardsSuivantJoursOuvresEtFeries();
bool CreerAbsenceFormatGEPEtAcceder(Cardinal ANumeroEleve, Cardinal ANumeroMotif, TDateTime ADateHeureDebut,
                                    TDateTime ADateHeureFin, Single ADjAjustees);
bool CreerRetardFormatGEPEtAcceder(Cardinal ANumeroEleve, Cardinal ANumeroMotif, Cardinal ANbRetards,
                                   TDateTime ADateHeureDebut, TDateTime ADateHeureFin);
bool SupprimerAbsenceFormatGEP(Cardinal ANumero);
bool SupprimerAbsenceFormatGEPCourante();
bool CreerSequenceAbsenceEtAcceder(const String& ACodeSeq, const String& AChaineHeureD, const String& AChaineHeureF,
                                   TypeGenreSequence AGenre);
bool SupprimerToutesSequencesAbsence();
// The sent text message created through its service; when the service answers no error, the new
// message made current. Whether it exists.
bool CreerSMSEnvoyeEtAcceder(const String& AVTSMID, TDateTime ADateEnvoi, TypeGenreIndividuMessage AGenreCible,
                             const String& ANomCible, const String& ANomClasseCible, Cardinal ANumeroCible,
                             TypeGenreIndividuMessage AGenreDestinataire, const String& ANomDestinataire,
                             const String& ATelDestinataire, Cardinal ANumeroDestinataire,
                             const String& ALibelleSMSType, Cardinal ANumeroSMSType, const String& ATexte,
                             TypeProduitMessage AProduitEnvoyeur);
bool SupprimerTousSMSEnvoyes();

}  // namespace qv
