// The parameters of this product's bases below 11, one fixed layout of raw fields, and of the
// older teacher-edition files, which begin the same way. Nothing of them is ever written.
// Raw(n) is n bytes as they stand; a short ANSI string of capacity c is c + 1 bytes, a length
// byte then the characters (Windows-1252); words, Cardinals and Doubles are little-endian.
//
// The 64-byte header: words at these offsets (a Boolean or byte target takes the low byte):
//   0, 2, 4, 6 the version | 8 the owner | 10 the base's identifier | 12, 14, 16 the hyper-note
//   kind and its two gaps | 20 DOS file names | 22 byte 9 of the base's state record (2 for 0) |
//   24 the Notanet export option (the optional subject's flag cleared) | 28 compressed marks
//   files | 30 general average shown | 32 general average printed | 34 raw half-days on report
//   cards | 36 the single-station counter | 38 grid imposed by the timetabling product | 40 the
//   week's first day | 42 the teacher edition's flag (its files only) | 44 absences settled
//   automatically | 46 grouping results shown | 48 the diploma's rounding | 50 the default
//   notation (a byte) | 54 streams managed | 60 single station (the whole word non-zero)
//
// The fixed layout, in order (C = Canary, a step's values set through the parameter objects):
//   header (fewer than 64 bytes: none of its targets set) | from 9.0: Raw(4) | Raw(41) the
//   base's name (c 40) | Raw(16) two reserved dates | DateTime, DateTime the year's first and
//   last day | DateTime, DateTime notation start and end | Raw(48) six period ends | Raw(14) the
//   half-day flags, two a day | Raw(256) | Raw(950) the establishment's identity (below) |
//   Raw(20) into bytes 12 to 31 of the state record | Raw(7) the worked days (then the half-day
//   flags, a worked day's stored inverted) | Raw(88) the timetabling group (places per sequence
//   at 4, sequences per day at 8, v at 28 for half-board and the absence half-day, full hours at
//   32, the 52 week flags at 33) | "LIBL" in its oldest form | Raw(624) the print header (below),
//   made the main header; the identity's establishment then made the base's main one |
//   Raw(16) the mode 1 password, older cipher | Raw(24) the mode 0 access | Raw(16) the mode 2
//   password | Raw(24) the mode 1 access | Raw(13) the year's name (c 12; a longer length raises)
//   | Raw(24) reserved | 2 bytes | Raw(16) into bytes 32 to 47 of the state record | Raw(11),
//   Raw(17), Raw(19), Raw(56) (LireOptionsAnciennesConfiguration) | DateTime SMS update,
//   DateTime previous writing, DateTime (dropped) | Raw(16) the four absence templates | 7 bytes
//   | Cardinal the lateness duration | Raw(360) the timetable import (frequency at 0, hour at 8,
//   interval at 16, folder c 255 at 20, generation dates at 280 + 8i, alerts a word at 336,
//   next import at 344, source at 352) | Cardinal, Cardinal the diploma's two thresholds |
//   backup record C archiving record C (as bases below 20 keep them in "PROP") | 2 x Raw(616) |
//   Cardinal L, Raw(L) the main header's logo | the 64-byte trailing record (below; fewer bytes
//   left: none of it read)
//
// Identity, Raw(950): Nom c 255 at 0, Adresse c 255 at 256, CP c 10 at 512, Ville c 30 at 523,
// Academie c 30 at 554, Departement c 40 at 585, TelSecretariat c 20 at 626, TelScolarite c 20
// at 647, Fax c 20 at 668, Numero c 8 at 689, EMail c 50 at 698, AdresseHTTP c 200 at 749; it
// becomes an establishment as "IET" does (NetParametresAnciensDor.h).
// Print header, Raw(624): logo shown at 0, Cardinals TailleR at 204 and TailleB at 208, bytes
// 212 to 215 (text shown, proportions, on the right, framed), the five lines c 50 at 216 + 51i,
// their permissions at 471 + i, the two fonts c 50 at 476 and 527, words Height at 578 + 2i and
// Style at 588 + 2i, Integers Couleur at 600 + 4i, the alignment at 620. A third line equal to
// the telephone text older versions put there is cleared.
// Trailing record, words: 0, 2, 4 companies, ENT, missed roll calls managed | 6 the letters'
// number | 8, 10 the page-count alarm and its threshold | 12 the sequence length in minutes |
// 14 teachers may delete absences | 16 courses counted in half-days | 18, 20 the two meals |
// 22 open absence entry | 24 the arts history subject hidden.
//
// A short string whose length byte passes its capacity is cut there and reported (the event
// journal, as a stored record's text); every count is checked against the bytes left before
// anything is allocated.
//
// An older teacher-edition file: the formatter's checked header (TVltFormatterDastrelAncien),
// the header's targets, from 9.0 Raw(4), below 11 Raw(41) the name, Raw(16) the reserved dates,
// below 21.0.0 the base's state bit 3; then the dates, the periods and half-days (below 11 raw,
// from 11 C 6 x DateTime C and C 14 x Boolean C), Raw(256) below 11 else Raw(512), the identity,
// Raw(20), the worked days, the timetabling group, "LIBL" as its version reads it, the print
// header, passwords and accesses, the year's name (from 11 a String), Raw(24), below 11 2
// bytes, Raw(16), the option groups (no Raw(17); from 11 in their Canary forms), below 11
// DateTime SMS update and DateTime previous writing, DateTime the teacher edition's date, the
// absence templates (7 bytes skipped below 11 only) and lateness, the diploma's thresholds,
// Raw(616) the 154 quantities of its data, "DASTREL"'s content, the logo, the trailing record.
// A read error there abandons the whole read with "Chargement impossible : le fichier est
// altéré !" (nothing of such a file is kept half read).
#pragma once

#include "school/stored/people/NetParametresBaseDor.h"
#include "store/FormatterDastrelAncien.h"

namespace qv {

class TNetParametresFixesVLTAvant11 : public TNetParametresBaseDorvan {
 public:
  explicit TNetParametresFixesVLTAvant11(TNetBase* ANetBase) : TNetParametresBaseDorvan(ANetBase, nullptr, u"") {}

  // The fixed layout.
  void Lire(IFormatter* AFormatter) override;
  // Never written: raises EExceptionEcritureFichier.
  void Ecrire(IFormatter* AFormatter) override;
  // An older teacher-edition file after its header (read and checked by its formatter): the
  // quantities of its data; ADastrel the block "DASTREL" whose content the file holds (none: an
  // error of the file).
  void LireDastrelAncien(IFormatter* AFormatter, const TypeEnteteParametresAncien& AEntete,
                         TNetParametresBase* ADastrel, TypeQuantitesDonneesDastrel& AQuantites);

 private:
  void AppliquerEntete(const TypeEnteteParametresAncien& AEntete, bool ADastrel);
  void LireNomEtDatesReservees(IFormatter* AFormatter, bool AAvecNom);
  void LireDatesAnnee(IFormatter* AFormatter);
  void LirePeriodesEtDemiJours(IFormatter* AFormatter, bool ABrut);
  void LireIdentite(IFormatter* AFormatter);
  void LireJoursEtGroupeKRT(IFormatter* AFormatter);
  void LireLibelles(IFormatter* AFormatter);
  void LireEntete(IFormatter* AFormatter);
  void LireMonoposte(IFormatter* AFormatter);
  void LireAnneeScolaire(IFormatter* AFormatter, bool ABrut);
  void LireEtat(IFormatter* AFormatter, size_t ADecalage, Integer ANombre);
  void LireAbsences(IFormatter* AFormatter, bool ASauterSept);
  void LireImportEmploiDuTemps(IFormatter* AFormatter);
  void LireSeuilsBrevet(IFormatter* AFormatter);
  void LireLogo(IFormatter* AFormatter);
  void LireEnregistrementFinal(IFormatter* AFormatter);

  std::array<Boolean, 14> FDemiJours{};
  Cardinal FNumeroEtablissement = 0;
};

}  // namespace qv
