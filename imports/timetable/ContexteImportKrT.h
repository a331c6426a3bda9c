// What one run of the timetable-product import holds while its importers work: the product's
// tables of the run, the import under way (its kind and data set), whether the teachers were
// imported, the class-council importer, and the resource predicates and importers of the run,
// given as hooks by the run that owns the context (an empty predicate answers false, an empty
// importer does nothing).
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "core/base/DateHeure.h"
#include "core/base/Progression.h"
#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/serial/AssociationCardinalCardinal.h"
#include "imports/bases/ImportEnCours.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "tables/Xi.h"

namespace qv {

class TTablesKrT;
class TImportConseilsDeClasseKRT;
class TUtilitaireCorrespondanceEleve;
class TImportDataEleves;
class IChoixCorrespondanceKrT;
class IChoixCahiersDeTextes;

class TContexteImportKrT {
 public:
  // The kind, the data set and the council importer taken from the import under way.
  explicit TContexteImportKrT(TTablesKrT& ATables);
  TContexteImportKrT(const TContexteImportKrT&) = delete;
  TContexteImportKrT& operator=(const TContexteImportKrT&) = delete;

  TTablesKrT& Tables() const noexcept { return FTables; }
  bool Contient(TypeDonneeImportKRT ADonnee) const noexcept { return Donnees.Contient(ADonnee); }

  // The run's kind (cGenreImport...) and its data set.
  Byte Genre = cGenreImportAucun;
  TypeSetDonneeImportKRT Donnees;
  // Set by the teacher import.
  bool ImportProfesseursFait = false;
  // The run's council importer, or none (not owned).
  TImportConseilsDeClasseKRT* ImportConseils = nullptr;

  // The newer handling of the course import's start: the absences before that start are not
  // brought in again, and those of the base that the product no longer has are deleted.
  bool NouvelleGestionKRTDImportDesCours = false;
  // The first place of the course import's start date, and whether that date is the year's first.
  Integer PremierePlaceDebutImport = 0;
  bool DebutImportEstPremiereDate = true;

  // The product's calendar: the start of its first week, its first weekday (0 when it gives
  // none), its first and last dates (0 when not given). A build reads none of them.
  TDateTime DebutPremiereSemaineKrT = 0;
  Integer PremierJourSemaineKrT = 0;
  TDateTime PremiereDateKrT = 0;
  TDateTime DerniereDateKrT = 0;
  // The weeks the course import covers and the date it starts from. The constants reader settles
  // these and the fields above while the files are read: the run takes them then
  // (PrendreEtatLectureKrT), never before.
  TypeDomaine DomaineImportCours;
  TDateTime DateDebutImportCours = 0;
  // The base's hour labels as a recovery bringing courses found them, before it set them back to
  // their defaults for the product's.
  TypeLibellesHoraires LibellesHorairesSauves;
  // The run's student matching (not owned), or none.
  TUtilitaireCorrespondanceEleve* CorrespondanceEleves = nullptr;
  // The students' correspondence screen of an update, given the matcher with rows to confirm (its
  // validation set up): true when it confirmed them (the matcher's Valider), AAssociation then
  // giving each candidate the student he settled as; none leaves them unapplied.
  std::function<bool(TUtilitaireCorrespondanceEleve& ACorrespondance, TAssociationCardinalCardinal& AAssociation)>
      ValiderCorrespondancesEleves;
  // The guardians of the staged students, linked once the matching is confirmed (not owned), or
  // none.
  TImportDataEleves* DonneesElevesStages = nullptr;
  // The run's progress (not owned), or none: a step per importer, a position per product course.
  IProgression* Progression = nullptr;
  // Asked between two product courses: true stops the run, which then fails.
  std::function<bool()> InterruptionDemandee;
  // Reads the product's files into the tables (step 2 of a run); none leaves the tables as given.
  std::function<void()> LireFichiersKrT;
  // The run's message boxes: an information, and a question answered true for yes. Without one
  // nothing is shown and every question is answered no.
  std::function<void(const String& AMessage)> AfficherMessage;
  std::function<bool(const String& AQuestion)> PoserQuestion;
  // The choices of the run's correspondence screens (not owned); none cancels them.
  IChoixCorrespondanceKrT* ChoixCorrespondance = nullptr;
  // The choice of the screen that carries the homework-book entries over to the new courses (not
  // owned); none: the one the program installed (its window), else cancelled.
  IChoixCahiersDeTextes* ChoixCahiersDeTextes = nullptr;
  // The course creation of the run, answering whether it failed; none creates no course.
  std::function<bool()> CreerCoursKrT;
  // Today for the run (0: the clock's).
  TDateTime Aujourdhui = 0;
  // Called by the run just before its transaction ends, AValider telling whether it is to be
  // committed: the automatic re-import keeps there the alerts that a rollback would take away.
  std::function<void(bool AValider)> AvantFinTransaction;
  // The failure flag of the run under way.
  bool Echec = false;

  // What the reading of the export settled and the run goes by, taken once the files are read:
  // from the version state, the newer handling (of the run's product), the course import's weeks
  // and start date, with the first place of that date and whether it is the year's first date;
  // from the calendar state of an update, the product's first-week start, first weekday and
  // dates.
  void PrendreEtatLectureKrT();

  void Informer(const String& AMessage) const {
    if (AfficherMessage) AfficherMessage(AMessage);
  }
  bool Confirmer(const String& AQuestion) const { return PoserQuestion && PoserQuestion(AQuestion); }
  bool Interrompu() const { return InterruptionDemandee && InterruptionDemandee(); }
  void Avancer() const {
    if (Progression) Progression->Avancer(1);
  }

  // The resource predicates, on a product record's number in its table (GroupeGAEVKrTAImporter
  // on the group's Ident), and the resource importers of the run.
  std::function<bool(Cardinal ANumeroMatiereKrT)> MatiereKrTAImporter;
  std::function<bool(Cardinal ANumeroClasseKrT)> ClasseKrTAImporter;
  std::function<bool(Cardinal ANumeroGroupeKrT)> GroupeKrTAImporter;
  std::function<bool(Cardinal AIdentGroupeKrT)> GroupeGAEVKrTAImporter;
  std::function<void()> ImporterMatieresKrT;
  std::function<void()> ImporterClassesKrT;
  std::function<void()> ImporterGroupesKrT;

  bool MatiereAImporter(Cardinal ANumero) const { return MatiereKrTAImporter && MatiereKrTAImporter(ANumero); }
  bool ClasseAImporter(Cardinal ANumero) const { return ClasseKrTAImporter && ClasseKrTAImporter(ANumero); }
  bool GroupeAImporter(Cardinal ANumero) const { return GroupeKrTAImporter && GroupeKrTAImporter(ANumero); }
  bool GroupeGAEVAImporter(Cardinal AIdent) const { return GroupeGAEVKrTAImporter && GroupeGAEVKrTAImporter(AIdent); }

 private:
  TTablesKrT& FTables;
};

// The table's numbers in ascending order of the product's Ident.
template <class T>
TCardinalDynArray NumerosParIdent(const T& ATable) {
  std::vector<std::pair<Cardinal, Cardinal>> Paires;
  TypeParcoursXi Parcours;
  ATable.InitialiserParcours(Parcours);
  typename T::TEnregistrement R;
  while (ATable.SuivantEtLire(Parcours, R)) Paires.emplace_back(R.Ident, Parcours.FNumero);
  std::sort(Paires.begin(), Paires.end());
  TCardinalDynArray Numeros;
  Numeros.reserve(Paires.size());
  for (const auto& [Ident, Numero] : Paires) Numeros.push_back(Numero);
  return Numeros;
}

// The number of the row of that Ident in a product table of either shape; 0 when none.
template <class T>
Cardinal NumeroKrTDIdent(const T& ATable, Cardinal AIdent) {
  if (AIdent == 0) return 0;
  TypeParcoursXi Parcours;
  ATable.InitialiserParcours(Parcours);
  typename T::TEnregistrement R;
  while (ATable.SuivantEtLire(Parcours, R))
    if (R.Ident == AIdent) return Parcours.FNumero;
  return 0;
}

}  // namespace qv
