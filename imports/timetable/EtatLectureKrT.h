// What the readers of the product's tables share during one run: the run's context (the product's
// tables, the kind and the data chosen), the calendar values the constants table sets and the
// course readers use, and the binding of a reader to the dBASE driver. One import at a time:
// process-wide, the main thread only.
//
// A reader takes the open table positioned on one record and answers 0 to go on with the next
// record, anything else to stop reading the table. A field of the wrong dBASE type raises the
// dBASE error; the binding completes its message with the record's number before passing it on,
// so that the run ends on the file, the field and the record that stopped it.
#pragma once

#include "core/base/DateHeure.h"
#include "core/base/Types.h"
#include "core/systeme/DBase.h"

namespace qv {

class TContexteImportKrT;
class TTablesKrT;

// The calendar values of the run (all 0 at start-up).
struct TypeCalendrierImportKrT {
  Word PremierJourSemaineKrT = 0;
  TDateTime PremiereDateKrT = 0;
  TDateTime DerniereDateKrT = 0;
  // The start of the product's first week and of the base's first week.
  TDateTime DebutSemaineKrT = 0;
  TDateTime DebutSemaineBase = 0;
  // The product's week n + DecalageSemainesKrT is the base's week n.
  ShortInt DecalageSemainesKrT = 0;
  // The first and last base weeks that receive a product week.
  Cardinal PremiereSemaineImportKrT = 1;
  Cardinal NombreSemainesImportKrT = 52;
  Cardinal RangPlaceLibelleKrT = 0;
  Cardinal AffichageSequencesKrT = 0;
};
extern TypeCalendrierImportKrT CalendrierImportKrT;

// The context of the run under way, or none (not owned): set by the run around the reading of
// its files. A reader without context does nothing with its record.
extern TContexteImportKrT* ContexteImportKrTEnCours;

// The product tables of the run under way; none without context.
TTablesKrT* TablesKrTEnCours();

// The whole part of a number field within 32 bits unsigned, AHorsBornes for a negative value or
// one too large; of a signed one within 32 bits, 0 when it does not fit.
Cardinal EntierKrT(TFichierDBase& AFichier, const String& AChamp, Cardinal AHorsBornes = 0);
Integer EntierSigneKrT(TFichierDBase& AFichier, const String& AChamp);

// The reader of a table.
using TypeLecteurKrT = Integer (*)(TFichierDBase& AFichier);

// The driver's action over a reader: the reader's answer other than 0 stops the table; a dBASE
// error is raised again with "Enregistrement n" added, n the record's number in the table from 1.
TypeActionDBase ActionDeLecteurKrT(TypeLecteurKrT ALecteur);

// The number of the record the table stands on, from 1 (0 before the first).
Cardinal NumeroEnregistrementDBase(const TFichierDBase& AFichier);

// True when the two first-week starts are at most 360 days apart: the readers of dated records
// (courses, cancellations, substitutions, label weeks) read only then.
bool DatesImportCompatiblesKrT();

}  // namespace qv
