// The two small tables of the dBASE import driver (imports/timetable/exchange/DBase2Veltrac.h),
// held with the import under way: the items of an import, each a dBASE file with the reader of
// its records or a datum (a named part of the import, such as "Professeurs"), and the links from
// a datum to the files and data it needs, required or optional. One import at a time: the tables
// and their counters are process-wide, read and written on the main thread only.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/base/Types.h"
#include "core/systeme/DBase.h"
#include "imports/bases/ImportEnCours.h"

namespace qv {

// Run after a file has been read.
using TypeActionPostTraitementDBase = std::function<void()>;

struct TypeFichierOuDonneeKrTDBase {
  bool EstFichier = false;
  // A file: present in the collection of its declaration; a datum: chosen.
  bool Actif = false;
  String NomfichierOuDonnee;
  String Commentaire;
  // A file's reader; none for a datum.
  TypeActionDBase Conversion;
  // A file's name again; empty for a datum.
  String NomComplet;
  // Declared during a build from the timetabling product: the construction screen details it.
  bool EstDeploye = false;
  TypeDonneeImportKRT TypeDImport = I_KRT_Tout;
  // The declaration's rank: the counter for a datum, the counter + 2000 for a file.
  Cardinal RangCreation = 0;
  TypeActionPostTraitementDBase ProcPostChargementFichier;
};

struct TypeLiaisonKrTDBase {
  bool Obligatoire = false;
  Cardinal NumFichierPereDonnee = 0;  // always a datum
  Cardinal NumFichierFils = 0;        // a file or another datum
  TypeDonneeImportKRT TypeDImport = I_KRT_Tout;
};

// Record numbers count from 1 in each table, in the order of insertion; 0 is none.
struct TTablesAuxDBaseKrT {
  // None until first used, and after the item table is freed.
  std::optional<std::vector<TypeFichierOuDonneeKrTDBase>> Fichiers;
  std::optional<std::vector<TypeLiaisonKrTDBase>> Liaisons;
  Cardinal CompteurRangCreation = 1;
  // The declared files found present; the construction screen copies and resets it.
  Cardinal NombreFichiersPresents = 0;
  // The file being read.
  Cardinal NumeroFichierEnCours = 0;
  std::vector<Cardinal> DependancesObligatoires;
  std::vector<Cardinal> DependancesFacultatives;
};
extern TTablesAuxDBaseKrT TablesAuxDBaseKrT;

}  // namespace qv
