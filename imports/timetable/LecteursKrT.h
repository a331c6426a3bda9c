// What every reader of the product's dBASE tables shares: the reader's form (called once per live
// record, 0 to go on, any other value to stop the file), the run it reads for, and the action the
// driver's item holds. Readers are plain functions bound to their file by tables from file name to
// reader, each unit giving its own; the action is a plain function too, made per reader.
//
// A reader's fault ends the whole run: a field of another dBASE type than the one read, a value
// the reader refuses (an empty grid place, for one), is raised as ELectureKrT, whose message names
// the file, the field and the record; the driver passes it on to the run, which sets its failure
// flag and rolls its transaction back. Nothing of a half-read file is kept.
#pragma once

#include <cstddef>

#include "core/base/Exception.h"
#include "core/base/Types.h"
#include "core/systeme/DBase.h"

namespace qv {

class TContexteImportKrT;
class TTablesKrT;

QV_EXCEPTION(ELectureKrT, Exception)

using TypeLecteurKrT = Integer (*)(TFichierDBase& AFichier);
using TypeActionLecteurKrT = bool (*)(TFichierDBase& AFichier);

// One file's reader in a unit's table.
struct TypeLecteurDeFichierKrT {
  const char16_t* NomFichier;
  TypeActionLecteurKrT Action;
};

// The run the readers read for: its product tables, kind, data and council importer. Set by the
// run for its duration (TLectureKrTEnCours, which also resets the calendar state of
// LecteursCalendrierKrT.h); none outside a run, when the readers do nothing.
extern TContexteImportKrT* ContexteLectureKrT;

// The product tables of the run; none outside a run.
TTablesKrT* TablesLectureKrT();

class TLectureKrTEnCours {
 public:
  explicit TLectureKrTEnCours(TContexteImportKrT& AContexte);
  ~TLectureKrTEnCours();
  TLectureKrTEnCours(const TLectureKrTEnCours&) = delete;
  TLectureKrTEnCours& operator=(const TLectureKrTEnCours&) = delete;

 private:
  TContexteImportKrT* FPrecedent;
};

// The reader called on the record; a dBASE error (a field of another type) raised again as
// ELectureKrT with the record's number. True (stop the file) when the reader answers non-zero.
bool AppelerLecteurKrT(TypeLecteurKrT ALecteur, TFichierDBase& AFichier);

template <TypeLecteurKrT ALecteur>
bool ActionLecteurKrT(TFichierDBase& AFichier) {
  return AppelerLecteurKrT(ALecteur, AFichier);
}

// The refusal of a value of the record: "<texte>", then the file, the field and the record.
[[noreturn]] void RefuserChampKrT(TFichierDBase& AFichier, const String& AChamp, const String& ATexte);

// The action of that file in the table (names compared ignoring case); nullptr when none.
TypeActionLecteurKrT ActionDeFichierKrT(const TypeLecteurDeFichierKrT* ATable, size_t ANombre, const String& ANomFichier);

template <size_t N>
TypeActionLecteurKrT ActionDeFichierKrT(const TypeLecteurDeFichierKrT (&ATable)[N], const String& ANomFichier) {
  return ActionDeFichierKrT(ATable, N, ANomFichier);
}

// Getters of the reader contract over the typed reads: a number's whole part (truncated, within
// 32 bits), the text trimmed.
Integer LireEntierKrT(TFichierDBase& AFichier, const String& AChamp);
Cardinal LireIdentKrT(TFichierDBase& AFichier, const String& AChamp);
String LireTexteKrT(TFichierDBase& AFichier, const String& AChamp);

}  // namespace qv
