// The product's text imports outside the import dialog: the administration command
//
//   quorvale-admin importer <base> <table> <fichier|-> --colonne N=<champ> ... [--separateur tab|espace|<c>]
//                  [--entete N] [--encodage windows-1252|utf-8|utf-16] [--separateur-liste <c>]
//                  [--rapport <fichier>] [--accepter-correspondances] [--changements-classe]
//                  [--apercu [--tout]]
//
// and the same import run on the served base. One run is one outer transaction level of the base:
// each service call of the import keeps its own nested level (a refused call is not made, the row
// goes on), and the whole run, the end of the import included (matching, class changes, deferred
// guardians), is committed at the end, or rolled back whole when it is interrupted (SIGINT) or an
// exception ends it.
//
// The screens an import opens at its end answer without a display, a question without its option
// answering no: without AccepterCorrespondances the doubtful pairs of students are listed in the
// report and none is applied; with it every pair as the matcher made it is applied, modification
// and creation allowed. Without ChangementsClasse the class and group changes proposed are listed
// and nothing is applied; with it every pupil is selected and his changes applied with their
// proposed dates.
//
// The operator acts as the supervisor. No login and no password of the file reaches the output,
// the report or an error: the values of the columns mapped to a login or a password field are
// masked in every text the run writes.
//
// With --apercu the run is a preview (ApercuImportTexte): the lines and their cells are printed,
// the base is read and never written.
//
// On a stopped base (ImporterTexteHorsLigne): refused while the server runs (the caller holds its
// instance slot); the base read at its own rank without writing its file, as the new year's
// cleaning reads it; after the commit the base is written as a copy beside its file, the previous
// file kept beside it as ".bak" (or ".bak.N" when that name is taken) and the copy renamed over
// it, so that a run killed at any moment leaves the file byte for byte as it was, or imported.
// QV_POINT_ARRET_IMPORT, "<step>:<file>" (step "ligne": the first row imported; "copie": the copy
// written, not yet renamed), names a file the command creates at that step, then waits there
// until SIGINT: the tests stop it at that point.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/base/PagesDeCode.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

class TImportAvecRapport;

QV_RESOURCESTRING(SImportInterrompu, u"Import interrompu : la base n'a pas été modifiée.")

// The reference names of the importable tables, in the product's order of its declarations (the
// meals included: the command acts as the supervisor).
std::vector<String> NomsTablesImportTexte();
// The import of the table named ANom (without regard to case), its fields declared over the
// current base; raises with a clear message for a name unknown.
std::unique_ptr<TImportAvecRapport> CreerImportTexte(StringView ANom);

// What one run reads and answers.
struct TOptionsImportTexte {
  String Table;
  // The source: a file, or with Fichier "-" the text of Texte (the standard input's, UTF-8).
  String Fichier;
  String Texte;
  // Source column (from 1) -> field, by reference name or path ("~").
  std::vector<std::pair<Integer, String>> Colonnes;
  WideChar Separateur = u',';
  Integer Entete = 1;
  // Without byte-order mark (Windows-1252 when nil).
  const TEncoding* Encodage = nullptr;
  WideChar SeparateurListe = u',';
  bool AccepterCorrespondances = false;
  bool ChangementsClasse = false;
  // The preview in place of the import: the first lines (every line with ApercuTout), each cell
  // with what the import would do with it and why; nothing written.
  bool Apercu = false;
  bool ApercuTout = false;
};

// How the run goes beside its options.
struct TConduiteImportTexte {
  // Asked before each row and before the commit: true ends the run, rolled back.
  std::function<bool()> Arret;
  // Told before each row: its rank (from 1) and the number of data rows.
  std::function<void(Integer ALigne, Integer ANombre)> Progression;
  // After each row, and once after the last (the tests' latch).
  std::function<void(Integer ALigne)> ApresLigne;
  // The import, in place of the one of the table named (the tests' own imports).
  std::function<std::unique_ptr<TImportAvecRapport>()> Creer;
};

// What one run gave.
struct TBilanImportTexte {
  // The import's final report (the product's lines), then the rows refused, the pairs of students
  // and the class changes left or applied; every secret value masked.
  String Rapport;
  Integer Lignes = 0;    // data rows read
  Integer Refusees = 0;  // rows refused by the engine
  bool Interrompu = false;
};

// One run over the current school base, one outer level of ABaseXi (which must be the current
// base's): committed when the run ends, rolled back when it is interrupted (Interrompu, nothing
// changed) or raises (raised again). Raises before any change for a wrong table, field, column or
// source.
TBilanImportTexte ExecuterImportTexte(const TOptionsImportTexte& AOptions, const TConduiteImportTexte& AConduite);

// The preview of the import AOptions describes over the current school base, as the operator acts
// (the supervisor): one line per source line ("Ligne N", with the line's own status when it covers
// the line), then one per column, its field, its text and, when the line is not covered, what the
// import would do with it and why. The values of the columns mapped to a login or a password are
// masked. Changes nothing; raises before anything as ExecuterImportTexte does for a wrong table,
// field, column or source.
String ApercuImportTexte(const TOptionsImportTexte& AOptions);

// quorvale-admin importer on the base file AFichier, the server stopped (see the top of the file).
// ADire prints a line; AFichierRapport, when given, receives the report (UTF-8). 0 on success, 1
// on failure or interrupt (the file then unchanged).
int ImporterTexteHorsLigne(const String& AFichier, const TOptionsImportTexte& AOptions, const String& AFichierRapport,
                           const std::function<void(const String&)>& ADire);

// The same import on the served base (base 0, loaded), on the server's loop: one network
// processing around the run, so that its changes are stored and sent to the connected clients at
// the commit, as a request's. Raises (the base unchanged) as ExecuterImportTexte does.
TBilanImportTexte ImporterTexteBaseServie(const TOptionsImportTexte& AOptions, const TConduiteImportTexte& AConduite = {});

}  // namespace qv
