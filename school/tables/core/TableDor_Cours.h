// The courses of the timetable: a status, a subject, a place in the weekly grid and a duration,
// the weeks in which the course takes place, its placement state, and its alternation, label,
// modality, weighting, site and calendar. A child course is placed relative to its father: its
// Place is an offset from the father's place. The table computes a course's real place and
// placement, compares two course records field by field and hands out course identifiers.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/ParametresDor_Annee.h"
#include "tables/Xi.h"

namespace qv {

class TXiAlternance;
class TXiCalendrier;
class TXiLibelleCours;
class TXiMatiere;
class TXiModalite;
class TXiPonderation;
class TXiSite;

QV_ENUMERATION(TypeStatutCours, EnseignementNormal, ConseilDeClasse, EnseignementRemplacement, EnseignementAnnule,
               EnseignementPermanence)
QV_ENUMERATION(TypeParenteCours, CoursSimple, CoursPere, CoursFils)
QV_ENUMERATION(TypeEtatCours, EnEchec, Impose, Pose, APoser)
QV_ENUMERATION(TypeRaisonEchec, Indetermine, DomaineCloture, PasDePlace, PlageTropPetite, TropCoursMM,
               TropDureeCoursMM, PlageAvecInterclasse, PasDePlaceAvecPlagesLibres, PlageAvecDP, AucuneSolution,
               QuinzaineCoursFilsIncompatibleDomaine, PasEnEchec)
// Scoped: Aucun and Personnalise are also values of the grading rhythms and calendar models.
enum class TypeModeRepartition : Byte {
  Aucun, Simple, Alterne, SimpleQ, AlterneQ, Personnalise, QUnProf, AUnProf, SimplePermutable, QuinzainesClasses
};
QV_BORNES_ENUMERATION(TypeModeRepartition, 0, 9)
QV_ENUMERATION(TypeModaliteDElection, SansModalite, Sans, Obligatoire, Facultative, Normale, Extra)
QV_ENUMERATION(TypeStatusExportationVelTrac, SVT_ExporterNotation, SVT_ExporterKRT, SVT_NonExporte,
               SVT_ExporterSeulementNotation)
QV_ENUMERATION(TypeStatutExportationSTSWEB, SESTS_ManuelAutoriserExportAPriori, SESTS_ManuelNonExporter)
QV_ENUMERATION(TypeImpSeancesProfs, TISP_Aucun, TISP_Classes, TISP_Parties, TISP_Groupes)
QV_ENUMERATION(TypeSemaineFrequence, S1, S2)
using TypeChoixSemaine = TEnsemble<TypeSemaineFrequence>;
QV_ENUMERATION(TypeElementHomogeneite, hHomogeneOccupation, hHomogeneMatiere, hHomogeneSite, hHomogene)
using TypeHomogeneiteCours = TEnsemble<TypeElementHomogeneite>;
QV_ENUMERATION(TypeImpMonoBloc, TISC_Regroupement, TISC_Groupes, TISC_Parties)
using TypeImpsMonoBloc = TEnsemble<TypeImpMonoBloc>;
// Sets of the integers 0 to 7 (one byte) and 0 to 15 (two bytes).
enum class TypeBitsInterval : Byte {};
QV_BORNES_ENUMERATION(TypeBitsInterval, 0, 7)
using TypeSmallSet = TEnsemble<TypeBitsInterval>;
enum class TypeEnumereInfosCours : Byte {};
QV_BORNES_ENUMERATION(TypeEnumereInfosCours, 0, 15)
using TypeInfosCours = TEnsemble<TypeEnumereInfosCours>;

#define QV_CHAMPS_TypeCours(C)                                        \
  C(Cardinal, Ident)                                                  \
  C(TypeStatutCours, StatutCours)                                     \
  C(Cardinal, Place)                                                  \
  C(Cardinal, Duree)                                                  \
  C(TypeGenrePeriode, Periode)                                        \
  C(TypeDomaine, DomaineCours)                                        \
  C(TypeDomaine, DomainePotentiel)                                    \
  C(TypeParenteCours, Parente)                                        \
  C(Cardinal, NumeroCoursPere)                                        \
  C(Boolean, DansDomaine)                                             \
  C(TypeChoixSemaine, ChoixSemaine)                                   \
  C(Integer, ValeurTri1)                                              \
  C(Integer, ValeurTri2)                                              \
  C(Cardinal, AnciennePlace)                                          \
  C(Cardinal, NumeroLibelle)                                          \
  C(Boolean, EstExtrait)                                              \
  C(TypeEtatCours, Etat)                                              \
  C(TypeSmallSet, Familles)                                           \
  C(TypeRaisonEchec, RaisonEchec)                                     \
  C(Cardinal, NumeroServiceEVS)                                       \
  C(TypeModeRepartition, ModeRepartition)                             \
  C(TypeModeRepartition, ModeRepartitionReel)                         \
  C(TypeHomogeneiteCours, Homogeneite)                                \
  C(Cardinal, IdentifiantCours)                                       \
  C(TypeModaliteDElection, ModaliteDElection)                         \
  C(Boolean, AvecInterClasse)                                         \
  C(TypeInfosCours, InfosCours)                                       \
  C(TDateTime, DerniereModif)                                         \
  C(Boolean, Fractionnable)                                           \
  C(Cardinal, NumeroMatiere)                                          \
  C(Cardinal, NumeroSite)                                             \
  C(Cardinal, NumeroPonderation)                                      \
  C(Cardinal, NumeroAlternance)                                       \
  C(Cardinal, NumeroModalite)                                         \
  C(Cardinal, NumeroCalendrier)                                       \
  C(Boolean, AlternanceAutomatique)                                   \
  C(Boolean, CoursFilsVolatiles)                                      \
  C(TypeStatusExportationVelTrac, StatusExportationVelTrac)           \
  C(TypeStatutExportationSTSWEB, StatutExportationSTSWEB)             \
  C(Boolean, CoEnseignement)                                          \
  C(Boolean, PersonnaliseForce)                                       \
  C(TypeImpsMonoBloc, ImpressionMonoBloc)                             \
  C(TypeImpSeancesProfs, ImpressionSeancesProfs)                      \
  C(Boolean, VerrouJaune)                                             \
  C(Cardinal, IdentKrT)                                               \
  C(TypeDomaine, DomaineAppel)                                        \
  C(TypeDomaine, DomaineAppelSaisieProf)
QV_ENREGISTREMENT(TypeCours)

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

class TXiCours_Base : public TXiClientServeur<TypeCours> {
  QV_CLASSE(TXiCours_Base)
 public:
  TXiCours_Base(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiLibelleCours* ALibelles,
                TXiMatiere* AMatieres, TXiModalite* AModalites, TXiPonderation* APonderations, TXiSite* ASites);

  // Subject, alternation, modality and weighting required; calendar, label, site and father
  // may be 0.
  void DeclarerReferences() override;

  // Lists in the order of the index named; empty when none.
  TCardinalDynArray NumerosCoursDAlternance(Cardinal ANumeroAlternance) const;
  TCardinalDynArray NumerosCoursDeCalendrier(Cardinal ANumeroCalendrier) const;
  TCardinalDynArray NumerosCoursDeLibelle(Cardinal ANumeroLibelle) const;
  // By descending place.
  TCardinalDynArray NumerosCoursDeMatiere(Cardinal ANumeroMatiere) const;
  TCardinalDynArray NumerosCoursDeModalite(Cardinal ANumeroModalite) const;
  TCardinalDynArray NumerosCoursDePonderation(Cardinal ANumeroPonderation) const;
  TCardinalDynArray NumerosCoursDeSite(Cardinal ANumeroSite) const;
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

  TIndexComparaison<TypeCours>* FIndexMatierePlace;             // 1
  TIndexComparaison<TypeCours>* FIndexPlaceMatiere;             // 2
  TIndexComparaison<TypeCours>* FIndexIdentKrT;                 // 3
  TIndexComparaison<TypeCours>* FIndexMatierePlaceDecroissante; // 4
  TIndexComparaison<TypeCours>* FIndexStatutPlace;              // 5
  TIndexComparaison<TypeCours>* FIndexStatutEtat;               // 6
  TIndexComparaison<TypeCours>* FIndexStatutTri;                // 7
  TIndexComparaison<TypeCours>* FIndexServiceEVS;               // 8
  TIndexComparaison<TypeCours>* FIndexStatutParentePere;        // 9
  TIndexComparaison<TypeCours>* FIndexStatutParenteEchec;       // 10
  TIndexComparaison<TypeCours>* FIndexStatutValeursTri;         // 11
  TIndexComparaison<TypeCours>* FIndexIdentifiantCours;         // 12
  TIndexComparaison<TypeCours>* FIndexAlternance;               // 13
  TIndexComparaison<TypeCours>* FIndexCalendrier;               // 14
  TIndexComparaison<TypeCours>* FIndexCoursPere;                // 15
  TIndexComparaison<TypeCours>* FIndexLibelle;                  // 16
  TIndexComparaison<TypeCours>* FIndexModalite;                 // 17
  TIndexComparaison<TypeCours>* FIndexPonderation;              // 18
  TIndexComparaison<TypeCours>* FIndexSite;                     // 19

 protected:
  TXiAlternance* FAlternances;
  TXiCalendrier* FCalendriers;
  TXiLibelleCours* FLibelles;
  TXiMatiere* FMatieres;
  TXiModalite* FModalites;
  TXiPonderation* FPonderations;
  TXiSite* FSites;
};

class TXiCours : public TXiCours_Base {
  QV_CLASSE(TXiCours)
 public:
  using TXiCours_Base::TXiCours_Base;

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
  TCardinalDynArray NumerosCoursDIdentifiant(Cardinal AIdentifiantCours) const;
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
  TCardinalDynArray CoursFilsEnConflit(Cardinal ANumero) const;
  // An existing normal, imposed or placed course that is not a father and that takes place in
  // every week of ADomaine.
  bool EstPlaceSurDomaine(Cardinal ANumero, const TypeDomaine& ADomaine) const;

 private:
  Cardinal FCompteurIdentifiantsCours = 0;
};

}  // namespace qv
