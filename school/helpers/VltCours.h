// The course questions asked of the current school base: whether and in which weeks a course
// takes place between two annual places, the courses of a class, a group, a pupil or a teacher
// over such a span, how many places a pupil spends in class, two courses alike but for their
// rooms, and where a course lands when the grid's places change.
#pragma once

#include <map>

#include "core/base/Types.h"
#include "core/objets/Domaine.h"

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
  // Same subject, first class and group, place, duration, fortnight and status, and the same
  // teachers; rooms and weeks not compared.
  static bool EstIdentiqueALaSallePres(Cardinal ANumero1, Cardinal ANumero2);
};

// Where a course lands on a grid of ANouvellesPlacesParJour places of ANouvelleLongueur when it
// was on one of AAnciennesPlacesParJour places of AAncienneLongueur: false (nothing to change)
// when its new duration is 0, when it would end past its day, or when a grid has no place.
bool PlaceCoursNouvelleGrille(const TypeCours& ACours, Integer AAnciennesPlacesParJour, Integer AAncienneLongueur,
                              Integer ANouvellesPlacesParJour, Integer ANouvelleLongueur, Cardinal& APlace,
                              Cardinal& ADuree);

}  // namespace qv
