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
#include "core/base/Types.h"
#include "imports/bases/ImportEnCours.h"
#include "tables/Xi.h"

namespace qv {

class TTablesKrT;
class TImportConseilsDeClasseKRT;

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
