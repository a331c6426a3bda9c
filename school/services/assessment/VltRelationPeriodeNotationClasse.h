// The grading periods of the classes and of the teaching services in the current school base:
// the (class, period) and (period, service) relations, the report-card templates and the general
// coefficients through their services (wrappers answering false when anything raises, a twin
// without number acting on the table's current article), the questions the domain code asks
// (is a service closed, active, averaged by sub-subject, which coefficient applies), the
// completion of a service's relations and the corrections after a base is loaded.
//
// "The current period" is the periods' current article; the averaging criteria are the current
// base's (EtatNotationCourant). Every cursor a routine moves is put back unless it says it makes
// an article current.
//
//   if (TRelationPeriodeNotationClasse::GetArticleNumero(Periode, Classe) == 0) ...
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "core/objets/Version.h"
#include "school/tables/assessment/TableDor_Bulletin.enregistrement.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.enregistrement.h"

namespace qv {

class TNetBase;
struct TypePeriodeNotationCalcul;

class TRelationPeriodeNotationClasse {
 public:
  TRelationPeriodeNotationClasse() = delete;
  // The relation of that class and period (the unique index); 0 when none.
  static Cardinal GetArticleNumero(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse);
  // Its record into AArticle, left as given when there is none (then false).
  static bool GetArticle(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse,
                         TypeRelationPeriodeNotationClasse& AArticle);
};

// ---- Wrappers of the services of the current base's list. A twin without number calls the same
// operation for the current article of its table.
bool CreerRelationPeriodeNotationClasseEtAcceder(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse);
bool ModifierNoteClotureDeRelationClasse(Cardinal ANumeroRelation, bool ACloturer);
void ModifierNoteClotureDeRelationClasse(bool ACloturer);
bool ModifierApprClotureDeRelationClasse(Cardinal ANumeroRelation, bool ACloturer);
void ModifierApprClotureDeRelationClasse(bool ACloturer);
bool ModifierBulletinDeRelationClasse(Cardinal ANumeroRelation, Cardinal ANumeroBulletin);
void ModifierBulletinDeRelationClasse(Cardinal ANumeroBulletin);
bool ModifierDateClotureVSDeRelationClasse(Cardinal ANumeroRelation, TDateTime ADate);
void ModifierDateClotureVSDeRelationClasse(TDateTime ADate);
bool ModifierDateBulletinDeRelationClasse(Cardinal ANumeroRelation, TDateTime ADate);
bool ModifierDateReleveDeRelationClasse(Cardinal ANumeroRelation, TDateTime ADate);
bool CreerBulletinEtAcceder(const String& ANom);
bool ModifierArticleBulletin(Cardinal ANumeroBulletin, const TypeBulletin& ABulletin);
bool CreerCoefficientGeneralEtAcceder(Cardinal ANumeroMatiere, Cardinal ANumeroSimulation, Cardinal ANumeroJeu,
                                      Cardinal ANumeroClasse, Word ACoefficient, Cardinal ANumeroPeriodeNotation);
bool ModifierValeurCoefficientGeneral(Cardinal ANumeroCoefficient, Word ACoefficient);
void ModifierValeurCoefficientGeneral(Word ACoefficient);
bool SupprimerCoefficientGeneral(Cardinal ANumeroCoefficient);
void SupprimerCoefficientGeneral();
bool CreerRelationPeriodeNotationServiceEtAcceder(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService);
bool ModifierPeriodeActiveDeRelationService(Cardinal ANumeroRelation, bool AValeur);
void ModifierPeriodeActiveDeRelationService(bool AValeur);
bool ModifierMoyenneParSousMatiereDeRelationService(Cardinal ANumeroRelation, bool AValeur);
void ModifierMoyenneParSousMatiereDeRelationService(bool AValeur);
bool ModifierRefBulletinSurLaClasseDeRelationService(Cardinal ANumeroRelation, bool AValeur);
void ModifierRefBulletinSurLaClasseDeRelationService(bool AValeur);
bool ModifierAvecBonusDeRelationService(Cardinal ANumeroRelation, bool AValeur);
void ModifierAvecBonusDeRelationService(bool AValeur);
bool ModifierUniquementNotesSupA10DeRelationService(Cardinal ANumeroRelation, bool AValeur);
void ModifierUniquementNotesSupA10DeRelationService(bool AValeur);
bool ModifierCoefficientServiceDeRelationService(Cardinal ANumeroRelation, Word ACoefficient);
void ModifierCoefficientServiceDeRelationService(Word ACoefficient);
bool ModifierCoefficientNoteHauteDeRelationService(Cardinal ANumeroRelation, Word ACoefficient);
void ModifierCoefficientNoteHauteDeRelationService(Word ACoefficient);
bool ModifierCoefficientNoteBasseDeRelationService(Cardinal ANumeroRelation, Word ACoefficient);
void ModifierCoefficientNoteBasseDeRelationService(Word ACoefficient);
bool ModifierArrondiDeRelationService(Cardinal ANumeroRelation, TypeArrondi AArrondi);
void ModifierArrondiDeRelationService(TypeArrondi AArrondi);
bool ModifierArrondiMoyClasseGroupeDeRelationService(Cardinal ANumeroRelation, TypeArrondi AArrondi);
void ModifierArrondiMoyClasseGroupeDeRelationService(TypeArrondi AArrondi);

// ---- (class, period) relations.
// The relation (current class, period) made current; true when it exists.
bool AccederARelationDeLaClasseCourante(Cardinal ANumeroPeriodeNotation);
// The relation's coefficient; 256 without relation.
Word CoefficientPeriodeDeClasse(Cardinal ANumeroClasse, Cardinal ANumeroPeriodeNotation);
// The relation's AppCloturee; false without relation.
bool ApprClotureeDeClasse(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse);
// The marks or the appraisals of the service's class are closed for the period; for a group's
// service without class, those of one of its class parts. Whether the service is active does not
// count.
bool NotationServiceCloturee(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService);
// Every relation in number order, made current, until ARappel answers true.
bool ParcourirRelationsPeriodeNotationClasse(const std::function<bool(void* AData)>& ARappel, void* AData);
// A callback of that walk: the current relation's marks and appraisals reopened; false.
bool RouvrirRelationClasseCourante(void* AData);
// The official end of a period: a built-in period's by its kind (the trimesters, the semesters,
// the year), whatever its label; another period's when its label is exactly one of "Trimestre 1",
// "Trimestre 2", "Trimestre 3", "Semestre 1", "Semestre 2" and "Annuelle" (the stored French
// names, never the interface language's); 0 otherwise.
TDateTime DateFinOfficielleDePeriode(Cardinal ANumeroPeriodeNotation);
TDateTime DateFinOfficielleDeLibelle(const String& ALibelle);

// ---- (period, service) relations.
// PeriodeActive (true without relation) and UniquementNotesSupA10 (false without) of the
// relation (current period, the current service's father).
bool PeriodeActiveDuServicePrincipal();
bool NotesSupA10DuServicePrincipal();
// For criteria naming a period and another choice than every test: the relation (that period,
// service) made current, whether it exists; false otherwise.
bool AccederARelationServiceSelonCriteres(const TypePeriodeNotationCalcul& ACriteres, Cardinal ANumeroService);
// MoyenneParSousMatiere of the relation (criteria period, S), S the service the current one is
// attached to, else its father's father; false without relation.
bool MoyenneParSousMatiereDuServiceCourant();
// The same for a subject service or a service with a class; a sub-subject service without class
// asks its class parts (true when one answers true).
bool MoyenneParSousMatiereServiceCourant();
// The periods of the current service's relations made current in turn until ARappel answers true.
bool ParcourirPeriodesDuServiceCourant(const std::function<bool(void* AData)>& ARappel, void* AData);
// The current period suits the current service's rhythm (its group's, else its class's): the same
// rhythm, a period without rhythm, or a multiple rhythm one of whose group's classes over the year
// has the period's rhythm.
bool PeriodeCouranteConvientAuServiceCourant();
// One period of the rhythm of the current service's class (1-3, 4-5 or 6, then the periods above
// 6) has both the relation of the service (its father for a class part) and that of the current
// service active.
bool ServiceActifDansUnePeriodeDeSaClasse(Cardinal ANumeroService);

// The general coefficient applying to the current service (TRequetesCoefficient) made the
// coefficients' current article; false when none applies (the cursor then unchanged).
bool AccederAuCoefficientGeneralDuServiceCourant(Cardinal ANumeroSimulation, Cardinal ANumeroJeu,
                                                 Cardinal ANumeroPeriodeNotation);

// The missing relations of a service: (0, service) for a subject service that is not a class
// part, then one per period for a service that is not a class part, active unless the period is
// closed for it (a sub-subject service also as its father, whose marks-above-10 it takes). True.
bool CompleterRelationsPeriodeNotationDuService(Cardinal ANumeroService);

// ---- Corrections after a base is loaded (each keeps the cursors it moves; a failed call is
// left and the next article goes on).
// Below 10.0.0.8, the report cards' older first-aid title becomes the newer one, the locked
// standard card's too.
void ConvertirIntituleAFPS(const TypeVersion& AVersionBase);
// After a conversion: the report card of the relations whose period the class's rhythm does not
// grade set to the standard one, and the whole year's closings cleared.
void VerifierRelationsPeriodeNotationClasse();
// After a conversion: the year period's relations without closing date take its official end.
void DaterRelationsAnnuellesPeriodeNotationClasse();
// After a conversion: every class of the current year gets its relation with period 0.
void CompleterRelationsPeriodeZeroDesClasses();
// On every load: a closing date outside the school year becomes the period's official end.
void CorrigerDatesClotureVSHorsAnnee();
// After a conversion: a coefficient of high or low marks of 65535 or 65534 becomes 256.
void CorrigerRelationsPeriodeNotationServiceApresConversion();

// Installs the corrections of the grading periods and of the tests' links among the steps after
// a load.
void InstallerCorrectionsPeriodesNotationEtDevoirs();

}  // namespace qv
