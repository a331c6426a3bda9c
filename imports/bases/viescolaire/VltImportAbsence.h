// The school-life imports' calls into the current base: thin wrappers over one operation of one
// school service each, which never raise (false when the service is missing, raises or answers an
// error; a wrapper ending in "Courant" also answers false when the new record cannot be made the
// current one of its table), and the merging routines that put an imported record in place of the
// records of the same student it overlaps, keeping their follow-ups so that they can be recreated
// on the new record.
#pragma once

#include <vector>

#include "core/base/DateHeure.h"
#include "core/base/Types.h"
#include "core/objets/Version.h"
#include "core/serial/FluxSerialisable.h"
#include "school/stored/communication/Type_OptionVisibiliteMessage.h"
#include "school/tables/communication/Type_Message.h"
#include "school/tables/life/TableDor_AbsenceEleve.enregistrement.h"
#include "school/tables/life/TableDor_AbsenceInternat.enregistrement.h"
#include "school/tables/life/TableDor_AbsenceRepas.enregistrement.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.enregistrement.h"
#include "school/tables/life/TableDor_MotifRetard.enregistrement.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.enregistrement.h"

namespace qv {

using TypeListeSuivis = std::vector<TypeSuiviAbsenceRetard>;

// The letter template whose title is exactly ALibelle made current; no service is called.
bool ChercherLettreTypeParLibelle(const String& ALibelle);

bool CreerDispense(Cardinal ANumeroEleve, Cardinal ANumeroMatiere, TDateTime ADateDebut, TDateTime ADateFin,
                   const String& ACommentaire, Cardinal& ANumeroCree);
// An empty array calls nothing and answers true.
bool SupprimerTableauDispense(const TCardinalDynArray& ATableauDispenses);

bool CreerLettreTypeCourant(const String& ANomFichier, TFluxSerialisable* AStreamFichier,
                            TypeOrigineCreationLettreType AOrigineCreation, const String& ALibelle,
                            TypeCategorieMessage ACategorie, Cardinal AIdentLettreTypeSuivante,
                            Cardinal ADelaiLettreTypeSuivante, TDateTime ADateCreation,
                            TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
                            bool AProposeeParDefaut, TypeProduitsMessage AProduitsUtilisateurs,
                            TypeOptionsVisibiliteMessage AOptionsVisibilite);
bool ModifierIdentLettreTypeSuivante(Cardinal ANumeroLettreType, Cardinal AIdentLettreTypeSuivante);
bool ModifierDelaiLettreTypeSuivante(Cardinal ANumeroLettreType, Cardinal ADelaiLettreTypeSuivante);

bool CreerMediaCourant(const String& ACode, const String& ALibelle, bool AEnvoi);
bool CreerMedia(const String& ACode, const String& ALibelle, bool AEnvoi, Cardinal& ANumeroCree);

bool CreerMotifAbsenceEleveCourant(const String& ALibelle);
bool CreerMotifAbsenceEleve(const String& ALibelle, Cardinal& ANumeroCree);
bool ModifierMotifAbsenceEleve(Cardinal ANumeroMotif, const TypeMotifAbsenceEleve& AMotif);
// The same on the table's current motive; false when there is none.
bool ModifierMotifAbsenceEleveCourant(const TypeMotifAbsenceEleve& AMotif);

bool CreerMotifRetardCourant(const String& ALibelle);
bool CreerMotifRetard(const String& ALibelle, Cardinal& ANumeroCree);
bool ModifierMotifRetard(Cardinal ANumeroMotif, const TypeMotifRetard& AMotif);
bool ModifierMotifRetardCourant(const TypeMotifRetard& AMotif);

bool CreerSMSTypeCourant(TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividuMessage AGenreDestinataire,
                         TypeCategorieMessage ACategorie, const String& ALibelle, const String& ATexte,
                         TypeProduitsMessage AProduitsUtilisateurs, TypeOptionsVisibiliteMessage AOptionsVisibilite);

// Deletes, through the absences' service, each absence of the student whose places meet
// [APlaceDebut, APlaceFin] (its start not after APlaceFin, its end not before APlaceDebut). Their
// follow-ups go with them. Answers how many were deleted.
Integer SupprimerAbsencesChevauchantes(Cardinal ANumeroEleve, Cardinal APlaceDebut, Cardinal APlaceFin);

// AAbsence put in place of its student's absences: the follow-ups of those starting at its first
// place, read whole, appended to ASuivis, every absence it overlaps deleted
// (SupprimerAbsencesChevauchantes), then AAbsence created through the absences' service under a
// new identity, the motive's status not applied. The creation gives an absence without motive no
// letter nor SMS of its own: AAbsence's are set again, with a due date of 1 when it has a letter
// and 0 otherwise. Answers the new number; 0 when the service refused the creation (the
// overlapping absences are gone all the same).
Cardinal CreerAbsenceEnRemplacement(const TypeAbsenceEleve& AAbsence, TypeListeSuivis& ASuivis);

// Widens AAbsence over each boarding absence of its student that meets its period as widened so
// far (walked in the order of the student's index), deletes that absence and appends its
// follow-ups, read whole beforehand, to ASuivis. An absence that the service refuses to delete
// stays, and neither widens the record nor gives its follow-ups.
void ElargirAbsenceInternat(TypeAbsenceInternat& AAbsence, TypeListeSuivis& ASuivis);

// The meal absence of the record's student on the record's date, when there is one, deleted and
// its follow-ups appended to ASuivis (kept only when the deletion was done).
void RemplacerAbsenceRepas(const TypeAbsenceRepas& AAbsence, TypeListeSuivis& ASuivis);

// Each follow-up of the list, in order, given ANumeroElement as its element and created through
// the follow-ups' service; answers how many were created.
Integer RattacherSuivis(Cardinal ANumeroElement, const TypeListeSuivis& ASuivis);

}  // namespace qv
