// The courses of the timetable: a status, a subject, a place in the weekly grid and a duration,
// the weeks in which the course takes place, its placement state, and its alternation, label,
// modality, weighting, site and calendar. A child course is placed relative to its father: its
// Place is an offset from the father's place. The table computes a course's real place and
// placement, compares two course records field by field and hands out course identifiers. The
// record, TXiCours_Base, its indexes and references come from TableDor_Cours.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_Cours.schema.h"

namespace qv {

// A course's real place, duration, week period and weeks.
struct TypePlaceEtDuree {
  Cardinal Place = 0;
  Cardinal Duree = 0;
  TypeGenrePeriode Periode = SemaineAB;
  TypeDomaine Domaine;

  friend bool operator==(const TypePlaceEtDuree&, const TypePlaceEtDuree&) = default;
};

// The fields in which two course records differ: bit n of 40 (5 bytes) for the compared field n
// (see TXiCours::ComparerCours).
enum class TypeDifferenceCours : Byte {};
QV_BORNES_ENUMERATION(TypeDifferenceCours, 0, 39)
using TypeDifferencesCours = TEnsemble<TypeDifferenceCours>;

class TXiCours : public TXiCours_Base {
  QV_CLASSE(TXiCours)
 public:
  using TXiCours_Base::TXiCours_Base;

  // The normal-status child courses of that father.
  TCardinalDynArray NumerosCoursFils(Cardinal ANumeroPere) const;

  // Place for a course that is not a child; for a child, its father's place plus its offset
  // when the father is imposed or placed, the father's place otherwise. A missing father
  // raises EExceptionArticleInexistant.
  Cardinal PlaceReelle(const TypeCours& ACours) const;
  // For an existing course (EExceptionArticleInexistant otherwise).
  Cardinal PlaceReelleDeCours(Cardinal ANumero) const;
  Cardinal NumeroCoursPereDe(Cardinal ANumero) const;
  void LireCoursPere(Cardinal ANumero, TypeCours& APere) const;
  // EnseignementNormal for a missing course.
  TypeStatutCours StatutDeCours(Cardinal ANumero) const;

  // Zeroed, then the empty subject, the main weighting, the empty alternation and the CG
  // modality.
  void InitialiserContenu(TypeCours& AEnregistrement) override;

  // The initial placement for a missing course.
  TypePlaceEtDuree GetPlacement(Cardinal ANumero) const;
  // No week for a missing course.
  TypeDomaine GetDomaineCours(Cardinal ANumero) const;
  TypeDomaine GetDomaineAppel(Cardinal ANumero) const;
  bool EstCoursPere(Cardinal ANumero) const;
  bool EstCoursFils(Cardinal ANumero) const;
  // The state of the course, of its first ancestor that is not a child for a child course;
  // EnEchec when a course on the way is missing.
  TypeEtatCours EtatReel(Cardinal ANumero) const;
  TCardinalDynArray NumerosCoursNormaux() const;
  // The courses of that status less its child courses.
  Cardinal NombreCoursNonFils(TypeStatutCours AStatut) const;
  // Whether the identifier index holds the course's identifier (EExceptionArticleInexistant for
  // a missing course).
  bool EstIdentifiantCoursIndexe(Cardinal ANumero) const;

  // The counter of course identifiers is not part of the transactional state: a rollback does
  // not give identifiers back.
  Cardinal NouvelIdentifiantCours() { return ++FCompteurIdentifiantsCours; }
  void MettreAJourCompteurIdentifiantCours(Cardinal AValeur) {
    if (AValeur > FCompteurIdentifiantsCours) FCompteurIdentifiantsCours = AValeur;
  }
  Cardinal CompteurIdentifiantsCours() const noexcept { return FCompteurIdentifiantsCours; }

  static TypeDifferencesCours ComparerCours(const TypeCours& A, const TypeCours& B);

  // The sister child courses that overlap the child course ANumero in the grid and in their
  // week periods; a course of duration 0 occupies no place and overlaps none.
  TCardinalDynArray CoursFilsEnConflit(Cardinal ANumero) const { return CoursFreresChevauchants(ANumero, true); }
  // The father's other child courses whose places meet those of the child course ANumero,
  // whatever their week periods.
  TCardinalDynArray CoursFreresSimultanes(Cardinal ANumero) const { return CoursFreresChevauchants(ANumero, false); }
  // An existing normal, imposed or placed course that is not a father and that takes place in
  // every week of ADomaine.
  bool EstPlaceSurDomaine(Cardinal ANumero, const TypeDomaine& ADomaine) const;

 private:
  TCardinalDynArray CoursFreresChevauchants(Cardinal ANumero, bool AMemesSemaines) const;

  Cardinal FCompteurIdentifiantsCours = 0;
};

}  // namespace qv
