// A student's averages on the current school base: in one teaching service with its
// sub-services and the services attached to it, over a set of services, over his services of one
// meta-subject, for a whole class over a meta-subject, and over the school year from the periods
// of his class's rhythm; the student's coefficient set for a period and the teacher-or-identity
// question.
//
// Each computation gives two values: the raw average (the marks averaged, not weighted) and the
// net average (optional and bonus marks, the factors of the highest and lowest marks, the
// rounding and the student's bonus applied). 65535 means nothing was computed (the student does
// not follow the service, no service of the meta-subject, no student). The criteria and the
// current period are the current base's (TContexteNotation); the yearly computations change them
// for the time of the call only. Every cursor moved is put back.
//
//   Word Brute, Nette;
//   CalculerMoyenneAnnuelleDuService(Service, 0, Classe, Brute, Nette);
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/Type_Note.h"

namespace qv {

// Nothing computed.
constexpr Word cMoyenneNonCalculee = 65535;

// The work record of one (subject, sub-subject, group, teacher) during one service's average.
struct TypeMoyenneSousMatiere {
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroSousMatiere = 0;  // 0 for a subject service
  Cardinal NumeroGroupe = 0;
  Cardinal NumeroProfesseur = 0;
  bool MoyenneParSousMatiere = false;  // averaged on its own before entering the service's average
  bool UniquementNotesSupA10 = false;
  Word Coefficient = 256;
  Word CoefficientNoteHaute = 256;
  Word CoefficientNoteBasse = 256;
  TypeArrondi Arrondi = PasDArrondi;
  Word MoyenneNette = 0;
  Word MoyenneBrute = 0;
  Word HyperMoyenne = 0;
  TypeTableauDeNotes Notes;
  TypeTableauDeNotes Courbalys;
};

// The relation (current student, period) of his coefficient sets made current; whether it exists.
bool AccederAuJeuCoefficientDeLEleve(Cardinal APeriode);
// The current student's coefficient set for the period, a built-in period read as the first
// trimester's; 0 when none.
Cardinal JeuCoefficientDeLEleve(Cardinal APeriode);

// The current test's mark of the current student added to ATravail, when the test counts under
// the criteria for the class (AClasse, else the student's class at the test's date) and the
// student belongs to that class on that date.
void AjouterNoteDuDevoirCourant(Cardinal AClasse, TypeMoyenneSousMatiere& ATravail);
// The marks of the service's tests (of its class parts for a service without class), each test
// once for ADejaVus.
void AjouterNotesDuService(Cardinal AService, Cardinal AClasse, TypeMoyenneSousMatiere& ATravail,
                           TypeEnsembleCardinal& ADejaVus);

// AProfesseur 0: every teacher; AClasse 0: the student's own class at each test's date.
void CalculerMoyennesDuService(Cardinal AService, Cardinal AProfesseur, Cardinal AClasse, bool AAvecSousServices,
                               bool AAvecRattaches, Word& ABrute, Word& ANette);
void CalculerMoyenneDesServices(const TypeEnsembleCardinal& AServices, Cardinal AProfesseur, Cardinal AClasse,
                                Word& ABrute, Word& ANette);
void CalculerMoyenneEleveMetaMatiere(Cardinal AMetaMatiere, Cardinal AProfesseur, Cardinal AClasse, Word& ABrute,
                                     Word& ANette);
// For the current class: the average of its students' averages.
void CalculerMoyenneClasseMetaMatiere(Cardinal AMetaMatiere, Cardinal AProfesseur, Word& ABrute, Word& ANette);
void CalculerMoyenneClasseMetaMatiereAnnee(Cardinal AMetaMatiere, Cardinal AProfesseur, Word& ABrute, Word& ANette);
// The periods of the class's rhythm (the base's rhythm without class) weighted by the class's
// period coefficients; ANotes, when given, receives the net table.
void CalculerMoyenneAnnuelleDuService(Cardinal AService, Cardinal AProfesseur, Cardinal AClasse, Word& ABrute,
                                      Word& ANette, TypeTableauDeNotes* ANotes = nullptr);

// For a service other than 0, whether the teacher teaches it; for 0, whether the identity logged
// in on this program is a principal teacher (never on the server).
bool EstProfesseurDuServiceOuIdentite(Cardinal AService, Cardinal AProfesseur);

}  // namespace qv
