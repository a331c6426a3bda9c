// The readers of the product's school year, timetable grid and establishment, and the import's
// calendar state that the constants set up for the period, absence and course readers.
//
// The calendar state belongs to one run: the run's file list resets it whole (RAZ), so that a
// build, which never writes the two week starts, works at offset 0 and no value of an earlier
// update is read again. Week numbers stay within 1-52: a product week that falls outside the
// base's year enters no set.
#pragma once

#include <array>

#include "core/base/DateHeure.h"
#include "core/objets/Domaine.h"
#include "imports/timetable/LecteursKrT.h"
#include "school/tables/parameters/Type_GenreNotation.h"

namespace qv {

struct TEtatCalendrierKrT {
  // The product's first weekday, 1 = Sunday to 7 = Saturday (updates only).
  Word PremierJourSemaineKrT = 0;
  TDateTime PremiereDateKrT = 0;
  TDateTime DerniereDateKrT = 0;
  // The start of the product's first week, and that of the base's year.
  TDateTime DebutSemaineKrT = 0;
  TDateTime DebutSemaineBase = 0;
  // The product's week n is the base's week n + DecalageSemainesKrT.
  ShortInt DecalageSemainesKrT = 0;
  // The base weeks that receive product weeks: PremiereSemaineImportKrT to NombreSemainesImportKrT.
  Integer PremiereSemaineImportKrT = 1;
  Integer NombreSemainesImportKrT = 52;
  // The place the next hour-label record describes, from 0.
  Integer RangPlaceLibelleKrT = 0;
  Integer AffichageSequencesKrT = 0;

  void RAZ() { *this = TEtatCalendrierKrT{}; }
};
extern TEtatCalendrierKrT EtatCalendrierKrT;

// The weekday of the date, 1 = Sunday to 7 = Saturday.
Integer JourSemaineKrT(TDateTime ADate);
// ADate moved back day by day until its weekday is APremierJour (1-7; the date itself otherwise).
TDateTime DebutSemaineKrTDe(TDateTime ADate, Integer APremierJour);
// (whole days of ADebutKrT - whole days of ADebutBase) div 7, toward zero, kept within 8 bits.
ShortInt DecalageSemainesDe(TDateTime ADebutKrT, TDateTime ADebutBase);
// The offset of the two week starts and the base weeks that receive product weeks: the defaults
// when they are equal; from offset + 1 to 52 when the base starts earlier; from 1 to 52 - d when
// it starts d weeks later; 0 and 0 when no week fits.
void CalculerSemainesImportKrT(TEtatCalendrierKrT& AEtat);
// The two starts more than 360 days apart: the periods are not read.
bool SemainesTropEloigneesKrT(const TEtatCalendrierKrT& AEtat);

// Product week AIdent of period A (else B) placed in the year's weeks A (AQZ1) and B (AQZ2) at
// the offset: its base week in its set and out of the other; at offset > 0 the first product week
// also gives the base weeks before it alternating periods (the one just before taking the other
// period), at offset < 0 the last product week gives its period up to week 52. False when the
// week falls outside the base's year (nothing changed).
bool PlacerSemainePeriodeKrT(TypeDomaine& AQZ1, TypeDomaine& AQZ2, Integer AIdent, bool AEstSemaineA,
                             ShortInt ADecalage);

// A calendar is kept only when quarterly with fewer than 4 periods or half-yearly with fewer
// than 3.
bool CalendrierKrTRetenu(TypeGenreNotation AGenre, Integer ANombrePeriodes);
// "T" quarterly, "S" half-yearly, any other text none.
TypeGenreNotation GenreCalendrierKrT(const String& ATexte);

// The grid values of KRT_CONSTANTE.DBF's record. Refused (ELectureKrT naming the field) when
// PLACEPARH is not a positive place count, when PLACEPARJ is negative, or when DUREESEQ is given
// outside 1 to 1,440 minutes.
struct TypeConstantesGrilleKrT {
  Integer PremierJourSemaine = 0;
  // By weekday, 1 = Sunday (index 0) to 7 = Saturday (index 6).
  std::array<bool, 7> JoursOuverts{};
  Integer PlacesParHeure = 0;
  Integer PlacesParJour = 0;
  Integer SequencesParJour = 0;
  Integer PlaceDemiPension = 0;
  // In days (one hour without DUREESEQ).
  Double DureeSequence = 0;
  TDateTime PremiereDate = 0;
  TDateTime DerniereDate = 0;
};
TypeConstantesGrilleKrT LireConstantesGrilleKrT(TFichierDBase& AFichier);

class TParametresAnnee;
// The course import's weeks: from the week of ADebut to that of the earlier of the base's first
// week start + 364 days and the year's last date, weeks counted from the base's first week; when
// either week lies beyond 52, both are brought down to 52.
TypeDomaine DomaineImportKrTDe(TDateTime ADebut, const TParametresAnnee& AAnnee);

// The time of an hour label: hours and minutes around an "h" ("8h30"; "8h" and "8" give 8:00);
// 0:00 for a text that is no number or no time of day.
TDateTime HeureDeLibelleKrT(const String& ATexte);

Integer LireConstantesKrT(TFichierDBase& AFichier);
Integer LireLibellesHeureKrT(TFichierDBase& AFichier);
Integer LirePeriodesKrT(TFichierDBase& AFichier);
Integer LireJoursFeriesKrT(TFichierDBase& AFichier);
Integer LireCalendriersKrT(TFichierDBase& AFichier);
// The main establishment's name, national number, address, town and telephones from the first
// record (answers 1); nothing without a main establishment.
Integer LireEtablissementKrT(TFichierDBase& AFichier);

// KRT_ETAB.DBF, KRT_CONSTANTE.DBF, KRT_LIBELLEHEURE.DBF, KRT_PERIODE.DBF, KRT_JOURFERIE.DBF,
// KRT_CALENDRIER.DBF.
extern const TypeLecteurDeFichierKrT LecteursCalendrierKrT[6];

}  // namespace qv
