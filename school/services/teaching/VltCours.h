// The course questions asked of the current school base: whether and in which weeks a course
// takes place between two annual places, the courses of a class, a group, a pupil or a teacher
// over such a span, how many places a pupil spends in class, two courses alike but for their
// rooms, and where a course lands when the grid's places change.
#pragma once

#include <map>

#include <functional>

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

struct TypeCours;

// Course number to the weeks it takes place in.
using TypeDomainesParCours = std::map<Cardinal, TypeDomaine>;

class TCours {
 public:
  TCours() = delete;

  static bool EstUnCoursNormal(Cardinal ANumero);
  // A class link and no group link.
  static bool EstEnClasse(Cardinal ANumero);
  static TypeDomaine GetDomaineCours(Cardinal ANumero);
  // The weeks between the two annual places in which the course's places meet the span's open
  // places (and, unless AAvecCoursAnnule, in which it is available); true when there is one.
  static bool LeCoursNumeroEstDansLaPeriode(Cardinal ANumeroCours, Integer APlaceAnnuelleDebut,
                                            Integer APlaceAnnuelleFin, TypeDomaine& ADomaineActif,
                                            bool AAvecCoursAnnule);
  static TCardinalDynArray GetListeArticleDeClasseSurLaPeriode(Cardinal AClasse, Integer ADebut, Integer AFin,
                                                               bool AAvecCoursAnnule);
  static TCardinalDynArray GetListeArticleDeGroupeSurLaPeriode(Cardinal AGroupe, Integer ADebut, Integer AFin,
                                                               bool AAvecCoursAnnule);
  // The lists of the pupil's classes, then of his groups, one after the other: a course reached
  // through both is listed twice.
  static TCardinalDynArray GetListeArticleDELeveSurLaPeriode(Cardinal AEleve, Integer ADebut, Integer AFin,
                                                             bool AAvecCoursAnnule);
  static TypeDomainesParCours GetListeArticleDomaineDeClasseSurLaPeriode(Cardinal AClasse, Integer ADebut,
                                                                          Integer AFin, bool AAvecCoursAnnule);
  static TypeDomainesParCours GetListeArticleDomaineDeGroupeSurLaPeriode(Cardinal AGroupe, Integer ADebut,
                                                                          Integer AFin, bool AAvecCoursAnnule);
  static TypeDomainesParCours GetListeArticleDomaineDeProfesseurSurLaPeriode(Cardinal AProfesseur, Integer ADebut,
                                                                              Integer AFin, bool AAvecCoursAnnule);
  static TypeDomainesParCours GetListeArticleDomaineDELeveSurLaPeriode(Cardinal AEleve, Integer ADebut, Integer AFin,
                                                                        bool AAvecCoursAnnule);
  // The places the pupil spends in his courses over the span, weeks he is exempted from a
  // course's subject left out.
  static Integer GetDureeDesCoursDeLElevePourLaPeriode(Cardinal AEleve, Integer ADebut, Integer AFin);
  // The courses of a teaching service given to its class (to its group): the courses of that
  // class (group) of the service's subject that its teacher gives, ascending; none for a missing
  // service or one without class (group).
  static TCardinalDynArray GetListeArticleDeServiceEnClasseNumero(Cardinal ANumeroService);
  static TCardinalDynArray GetListeArticleDeServiceEnGroupeNumero(Cardinal ANumeroService);
  // Same subject, first class and group, place, duration, fortnight and status, and the same
  // teachers; rooms and weeks not compared.
  static bool EstIdentiqueALaSallePres(Cardinal ANumero1, Cardinal ANumero2);
};

// The clean-up of the courses of the current base. Each course deleted is journalled (category
// "Base": its ident and why), so that a deletion nobody asked for by hand can be traced.
class TGestionCours : public TCours {
 public:
  // The homework-book entries of courses without weeks, and those outside their course's weeks.
  static void RechercheCahiersDeTextesAssociesADesCoursSansDomaine(TCardinalDynArray& ATabDesCDTAPbme);
  // Every course without a week of the school year is deleted.
  static void NettoyerLesCoursSansDomaine();
};

// Calls of the course services of the current base: false when the service is missing or raises
// (what it wrote is then undone), true otherwise.
bool ModifierDomaineCours(Cardinal ANumeroCours, const TypeDomaine& ADomaine);
bool ModifierDomaineCours(const TypeDomaine& ADomaine);  // the current course
bool ModifierPlaceEtDureeCours(Cardinal ANumeroCours, Cardinal APlace, Cardinal ADuree);
bool ModifierSemaineDansDomaineAppelCours(Cardinal ANumeroCours, Cardinal ASemaine, bool ASaisieProfesseur);
bool ModifierSemaineDansDomaineAppelCours(Cardinal ASemaine, bool ASaisieProfesseur);  // the current course
// The course deleted with its dependants, locked ones and those on closed weeks included; true
// unless the service raised (a refusal is not an error here).
bool SupprimerCours(Cardinal ANumeroCours);
// The same for a list: true when nothing was refused; an empty list calls nothing.
bool SupprimerListeCours(const TCardinalDynArray& AListeCours);
// Links of the course to each resource of the array (elements going on past a refusal); false
// also when the result is an error.
bool CreerRelationsDepuisTableau(Cardinal ANumeroCours, TypeGenreRessource AGenre, const TCardinalDynArray& ARessources);
// A link to the room of that label; the service's exceptions pass through.
void CreerRelationPourLibelleSalle(Cardinal ANumeroCours, const String& ALibelleSalle);
bool SupprimerTableauRelationsCoursRessource(const TCardinalDynArray& ARelations);

// The course's teacher links other than to ATeacher deleted in one call.
bool SupprimerAutresProfesseursDuCours(Cardinal ANumeroCours, Cardinal AProfesseur);
// The current course keeps AProfesseur only, then gets the teachers of the array.
bool RemplacerProfesseursDuCoursCourant(const TCardinalDynArray& AProfesseurs, Cardinal AProfesseur);
// The teachers of the current course's links, ascending, each once.
TCardinalDynArray ProfesseursDuCoursCourant();

// Of two courses alike (status, place, fortnight, weeks, first class and first group), the first
// visited is deleted; the other, left without a twin, stays.
void SupprimerCoursEnDouble();
// The places of a day's half (AJour counted from 0, ADemiJournee Matin or ApresMidi, split at the
// grid's half-day place): whether a course meets them, and the deletion of every such course.
bool ExisteCoursSurPlacesJour(Integer AJour, Integer ADemiJournee);
void SupprimerCoursSurPlacesJour(Integer AJour, Integer ADemiJournee);
// Every course moved to the current grid from one of AAnciennesPlacesParJour places of
// AAncienneLongueur minutes (PlaceCoursNouvelleGrille); a course the grid cannot take is left.
void ConvertirPlacesTousCours(Integer AAnciennesPlacesParJour, Integer AAncienneLongueur);
// The substitute courses' links, through their service: created (then made current), given
// exactly new weeks, deleted; false when the service is missing or raises.
bool CreerRelationCoursSubstitut(Cardinal ANumeroCoursNormal, Cardinal ANumeroCoursSubstitut, const TypeDomaine& ADomaine);
bool ModifierDomaineRelationCoursSubstitut(Cardinal ANumeroRelation, const TypeDomaine& ADomaine);
bool SupprimerRelationCoursSubstitut(Cardinal ANumeroRelation);
// A timetable cut at ADateHeure for the weeks of ADomaine (CalculerSemainesTouchees): the
// cancellations, the substitute links and the labels by week lose the weeks cut from their
// course, a link or cancellation left without weeks being deleted; then every course loses
// them. A change refused is dropped and the walk goes on.
void RetirerSemainesAuxCours(const TypeDomaine& ADomaine, TDateTime ADateHeure);
// A grid change: every course moved to the new grid when its places per day or their length
// changed (ConvertirPlacesTousCours), then the weeks cut as RetirerSemainesAuxCours does.
void AppliquerNouvelleGrilleAuxCours(Integer AAnciennesPlacesParJour, Integer AAncienneLongueur,
                                     const TypeDomaine& ADomaine, TDateTime ADateHeure);
// Each course (current article in turn) given to ARappel until it answers true (then true); the
// cursor put back after, whatever happens.
bool ParcourirCours(const std::function<bool()>& ARappel);
// The teachers of the courses' current article (its teacher links, ascending), each made current
// in turn and passed to ARappel with AData until it answers true; the teachers' cursor put back;
// the last answer (false without a current course).
bool ParcourirProfesseursDuCoursCourant(const std::function<bool(void* AData)>& ARappel, void* AData);
Cardinal NumeroCoursDIdent(Cardinal AIdent);
// The substitute course stands for the normal course it replaces over the weeks: same start,
// duration, subject, classes, groups and teachers, weeks within the normal course's, and its
// rooms changed. False without a current base or when it replaces no course.
bool CoursAccepteSubstitution(Cardinal ASubstitut, const TypeDomaine& ADomaine);

// Where a course lands on a grid of ANouvellesPlacesParJour places of ANouvelleLongueur when it
// was on one of AAnciennesPlacesParJour places of AAncienneLongueur: false (nothing to change)
// when its new duration is 0, when it would end past its day, or when a grid has no place.
bool PlaceCoursNouvelleGrille(const TypeCours& ACours, Integer AAnciennesPlacesParJour, Integer AAncienneLongueur,
                              Integer ANouvellesPlacesParJour, Integer ANouvelleLongueur, Cardinal& APlace,
                              Cardinal& ADuree);

}  // namespace qv
