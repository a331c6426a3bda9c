// The dBASE import driver: an import declares its items (dBASE files with their readers, and
// data, the named parts of the import) and the links from each datum to what it needs, required
// or optional, in the two process-wide tables of imports/timetable/tables
// (TXiFichierOuDonneeKrTDBase, TXiLiaisonKrTDBase); the reading then walks them to read the
// present files in dependency order. A datum not chosen, or one of whose required files or data
// (recursively) is missing, is skipped with its own files, while its optional dependencies that
// are complete are still read through the data that need them; a file that no datum links to is
// never read. The small queries serve the construction screen and the automatic re-import and
// change nothing.
//
// Items are found by (kind, name), names compared ignoring case; links are walked in the order
// of their declaration. Declarations come from the program, not from the export; a cycle among
// data is still walked once per item, never endlessly.
#pragma once

#include <vector>

#include "core/systeme/DBase.h"
#include "core/systeme/I_FluxImportExport.h"
#include "imports/timetable/tables/TableKrT_FichierOuDonneeKrTDBase.h"
#include "imports/timetable/tables/TableKrT_LiaisonKrTDBase.h"

namespace qv {

// The counters and lists of the reading under way, beside its two tables. One import at a time:
// process-wide, the main thread only.
struct TEtatLectureDBaseKrT {
  Cardinal CompteurRangCreation = 1;
  // The declared files found present; the construction screen copies and resets it.
  Cardinal NombreFichiersPresents = 0;
  // The file being read.
  Cardinal NumeroFichierEnCours = 0;
  std::vector<Cardinal> DependancesObligatoires;
  std::vector<Cardinal> DependancesFacultatives;
};
extern TEtatLectureDBaseKrT EtatLectureDBaseKrT;

// The two tables (created on first use; the item table none after LibererTableFichiers until
// the next InitialiserTableFichiers or declaration).
TXiFichierOuDonneeKrTDBase& TableFichiersKrTDBase();
TXiLiaisonKrTDBase& TableLiaisonsKrTDBase();

// Counter to 1; the item table emptied, or created.
void InitialiserTableFichiers();
// The link table emptied, or created.
void InitialiserTableLiaisons();
// The item table freed (the next file list creates a new one).
void LibererTableFichiers();

// A new item; its record number, 0 when its (kind, name) is already declared (the counter then
// stays). A file is present when the collection holds a stream of its name (case ignored).
Cardinal DeclarerFichierOuDonnee(ICollectionFluxImportExport* ACollection, bool AEstFichier, const String& ANom,
                                 const String& ACommentaire, const TypeActionDBase& AConversion,
                                 TypeDonneeImportKRT AType, const TypeActionPostTraitementDBase& APostChargement = {});
// The link from the datum to the item, both of that kind; nothing when either is not declared
// or the link exists already.
void DeclarerLiaison(bool AObligatoire, const String& ANomPere, const String& ANomFils, TypeDonneeImportKRT AType);

// The present files of every datum that is not missing, in ascending record number of the data
// and depth first through each, each file once, read in turn. A dBASE error is reported by
// ASignaler (the message display when none) and ends that file; a conversion error is reported
// and goes on to the caller, as does any other error.
void LireLesFichiersKrTDBase(ICollectionFluxImportExport* ACollection, const TypeSignalementDBase& ASignaler = {});
void LireLesFichiersDBase(ICollectionFluxImportExport* ACollection, const TypeSignalementDBase& ASignaler = {});
// One file: its stream, when the collection has one, read with its reader; then its post-load
// procedure, stream or not.
void LireFichierDeLaCollection(Cardinal ANumero, ICollectionFluxImportExport* ACollection,
                               const TypeSignalementDBase& ASignaler = {});
// The present files reachable from the item, depth first, each once.
std::vector<Cardinal> CollecterFichiers(Cardinal ANumero);

bool EstManquant(Cardinal ANumero);
bool EstObligatoire(Cardinal ANumero);
bool EstDisponible(Cardinal ANumero);
// False when a file that is not present is required.
bool FichiersObligatoiresPresents();
// The children of the datum's links into EtatLectureDBaseKrT's DependancesObligatoires or
// DependancesFacultatives.
void RepartirDependances(Cardinal ANumero);
Cardinal NombreDonnees();
// The height in pixels of the construction screen's row (items in RangCreation order from 0):
// 20 for an item not detailed or past the end; else 20 times the larger of its numbers of
// required and optional children.
Integer HauteurDetail(Integer ARang);

// The item of that record number; false when there is none.
bool LireFichierOuDonnee(Cardinal ANumero, TypeFichierOuDonneeKrTDBase& AItem);
// The record number of the item of that kind and name; 0 when none.
Cardinal ChercherFichierOuDonnee(TypeDonneeImportKRT AType, const String& ANom);

}  // namespace qv
