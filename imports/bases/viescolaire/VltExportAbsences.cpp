/*
 * Writes attendance data of the current base (absences, lateness, exemptions, their reasons,
 * letters, SMS templates, follow-ups and the timetable constants) as twelve dBASE files in one
 * folder. Each file has its own writer, which declares the columns, writes the header, adds
 * records and then saves the table into the folder. The writers run one after the other in the
 * order of the file name list, and the first save that fails with a database error stops the run,
 * so the files already saved stay in place. Records point to one another by internal number, and
 * the writers turn those links into readable labels and names. The result carries the files
 * written, the one that failed with its reason, and the number of follow-ups left out.
 */
#include "imports/bases/viescolaire/VltExportAbsences.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <unordered_map>

#include "core/base/Exception.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/DBase.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_JourFerie.h"

namespace qv {

namespace {

// Filled with the follow-up's identifier, then the number of the element it refers to.
QV_RESOURCESTRING(SSuiviElementDisparu, u"Export des absences : le suivi %s est ignoré, son élément %s n'existe plus.")

constexpr Cardinal cPlaceFinOuverte = 0xFFFFFFFF;

// One table being written: its fields declared by name, then set by name on each record.
class TTableExport {
 public:
  // Only the file name is given here; the folder comes in at Enregistrer, so nothing reaches it
  // while records are still being added. The calls go in a fixed order: declare the columns with
  // C, N and D, then Commencer, then Nouveau, the setters and Poster for each record, and last
  // Enregistrer.
  explicit TTableExport(const String& ANom) : FNom(ANom), FTable(CreerExportDBase(ANom)) {}
  // The map slot receives the field object, which SetC later finds by the same name. Returns the
  // table itself so that declarations chain. A dBASE field name holds at most ten characters,
  // which PRENOMAGTR fills exactly.
  TTableExport& C(const String& ANom, Byte ALargeur) {
    FTable->AjouterChampChaine(ANom, ALargeur, u"", FChaines[ANom]);
    return *this;
  }
  // The 0 is the number of decimals, so numeric columns are declared for whole numbers.
  TTableExport& N(const String& ANom, Byte ALargeur) {
    FTable->AjouterChampNumerique(ANom, ALargeur, 0, u"", FNombres[ANom]);
    return *this;
  }
  TTableExport& D(const String& ANom, Byte ALargeur = 8) {
    // A plain dBASE date takes eight characters (YYYYMMDD). A wider column, such as the 17 used
    // for creation and sending dates, is remembered in FAvecHeure so that SetD writes the time as
    // well.
    FTable->AjouterChampDate(ANom, ALargeur, u"", FDates[ANom]);
    if (ALargeur > 8) FAvecHeure.insert(ANom);
    return *this;
  }
  // A dBASE header describes the columns, so they must all be declared before this call.
  void Commencer() { FTable->EcrireEntete(); }
  void Nouveau() { FTable->NouvelEnregistrement(); }
  void Poster() { FTable->EcrireEnregistrement(); }
  // The lookup uses at(), so setting a column that was not declared, or was declared with another
  // type, throws std::out_of_range instead of being ignored. The same holds for SetN and SetD.
  // This is why the helpers that fill a group of columns take flags matching what the table
  // declared.
  void SetC(const String& ANom, const String& AValeur) { FChaines.at(ANom)->SetValeur(AValeur, true); }
  void SetN(const String& ANom, Double AValeur) { FNombres.at(ANom)->SetValeur(AValeur); }
  // Booleans have no column type of their own here: they go into numeric columns as 1 or 0.
  void SetB(const String& ANom, bool AValeur) { SetN(ANom, AValeur ? 1 : 0); }
  void SetD(const String& ANom, TDateTime AValeur) {
    // The width given at declaration decides, not the value: a moment with a time put in an
    // eight-character column keeps only its date.
    if (FAvecHeure.count(ANom)) FDates.at(ANom)->SetDateHeure(AValeur);
    else FDates.at(ANom)->SetDate(AValeur);
  }
  // Saved into the folder (the former file kept as ".BAK"); EDBError when it cannot be.
  void Enregistrer(const String& ADossier) {
    // Terminer closes the table and hands back its content as a stream, which is then saved under
    // the folder. No record may be added after this.
    TRef<IFluxImportExport> Flux;
    FTable->Terminer(Flux);
    EnregistrerFlux(Flux.get(), ADossier);
  }

 private:
  String FNom;
  TRef<IExportTable> FTable;
  std::unordered_map<String, TRef<IChampExportChaine>> FChaines;
  std::unordered_map<String, TRef<IChampExportNum>> FNombres;
  std::unordered_map<String, TRef<IChampExportDate>> FDates;
  std::set<String> FAvecHeure;
};

// What the writers read of the current base.
class TEcrivains {
 public:
  // Keeps a reference, so the base must outlive this object.
  explicit TEcrivains(TBaseXiDor& ABase) : FBase(ABase) {}

  template <class T>
  T& Table() const {
    return *FBase.Table<T>();
  }
  // Number 0 means "no link", and a number may also point to a record that is gone. The writers
  // test this before Lire when they follow a link.
  template <class T>
  bool Existe(Cardinal ANumero) const {
    return ANumero != 0 && Table<T>().ArticleExiste(ANumero);
  }

  // Declares only the three identity columns. NATIO is declared by the tables that want it, at the
  // position they choose, and RemplirEleve must be told when it is absent.
  void DeclarerEleve(TTableExport& T) { T.C(u"NOMEL", 25).C(u"PRENOMEL", 25).D(u"DATENAIS"); }
  // When the student no longer exists the record is still written, with these columns left unset.
  // AAvecNational must be false for a table without a NATIO column, since setting it would throw.
  void RemplirEleve(TTableExport& T, Cardinal AEleve, bool AAvecNational = true) {
    if (!Existe<TXiEleve>(AEleve)) return;
    const TypeEleve& E = Table<TXiEleve>().Lire(AEleve);
    T.SetC(u"NOMEL", E.Nom);
    T.SetC(u"PRENOMEL", E.Prenom);
    T.SetD(u"DATENAIS", E.InfoNaissance.Date);
    if (AAvecNational) T.SetC(u"NATIO", E.NumeroNational);
  }
  void DeclarerProfesseur(TTableExport& T) { T.C(u"NOMPR", 30).C(u"PRENOMPR", 16); }
  void RemplirProfesseur(TTableExport& T, Cardinal AProfesseur) {
    if (!Existe<TXiProfesseur>(AProfesseur)) return;
    T.SetC(u"NOMPR", Table<TXiProfesseur>().Lire(AProfesseur).Nom);
    T.SetC(u"PRENOMPR", Table<TXiProfesseur>().Lire(AProfesseur).Prenom);
  }
  void RemplirLettre(TTableExport& T, const String& AChamp, Cardinal ALettre) {
    if (Existe<TXiLettreType>(ALettre)) T.SetC(AChamp, Table<TXiLettreType>().Lire(ALettre).Libelle);
  }
  // Three outcomes for the recipient kind: with a template, the template's own kind; without one,
  // 0 if ADestinataireToujours, otherwise the column is left unset. Tables without a SMSDEST
  // column must pass AAvecDestinataire as false.
  void RemplirSMS(TTableExport& T, Cardinal ASMS, bool AAvecDestinataire, bool ADestinataireToujours) {
    // The local name hides the member template of the same name, even within its own initializer,
    // hence the explicit this.
    const bool Existe = this->Existe<TXiSMSType>(ASMS);
    if (Existe) T.SetC(u"SMSEnvoye", Table<TXiSMSType>().Lire(ASMS).Libelle);
    if (AAvecDestinataire && (Existe || ADestinataireToujours))
      T.SetN(u"SMSDEST", Existe ? Table<TXiSMSType>().Lire(ASMS)._GenreDestinataire : 0);
  }
  // The letter, SMS and sending columns of an absence or a lateness, declared then set: the SMS's
  // recipient kind only with AAvecDestinataire, and then, with ADestinataireToujours, 0 when the
  // record has no SMS template.
  void DeclarerCourrier(TTableExport& T, bool AAvecDestinataire) {
    T.C(u"LETTRE", 40).C(u"SMSEnvoye", 20);
    if (AAvecDestinataire) T.N(u"SMSDEST", 1);
    T.N(u"SMSSEL", 1).N(u"SEL", 1).D(u"ECH");
  }
  template <class R>
  void RemplirCourrier(TTableExport& T, const R& AEnregistrement, bool AAvecDestinataire, bool ADestinataireToujours) {
    // Works on any record type that has these five members, which absences, boarding absences,
    // meal absences and lateness share. AAvecDestinataire must have the value given to
    // DeclarerCourrier for the same table.
    RemplirLettre(T, u"LETTRE", AEnregistrement.NumeroLettreType);
    RemplirSMS(T, AEnregistrement.NumeroSMSType, AAvecDestinataire, ADestinataireToujours);
    T.SetB(u"SMSSEL", AEnregistrement.EnvoyerSMS);
    T.SetB(u"SEL", AEnregistrement.EnvoyerLettre);
    T.SetD(u"ECH", AEnregistrement.DateEcheance);
  }
  template <class TMotif>
  String LibelleMotif(Cardinal AMotif) {
    // A missing reason gives an empty label, so the record is exported all the same.
    return Existe<TMotif>(AMotif) ? Table<TMotif>().Lire(AMotif).Libelle : String();
  }

  void Absences(const String& ADossier);
  void AbsencesInternat(const String& ADossier);
  void AbsencesRepas(const String& ADossier);
  void Retards(const String& ADossier);
  void MotifsAbsence(const String& ADossier);
  void MotifsRetard(const String& ADossier);
  void Constantes(const String& ADossier);
  void JoursFeries(const String& ADossier);
  void Lettres(const String& ADossier);
  void SMS(const String& ADossier);
  void Suivis(const String& ADossier);
  void Dispenses(const String& ADossier);

  // Counts the follow-ups skipped because their element is gone; read once the writers have run.
  Integer FSuivisIgnores = 0;

 private:
  TBaseXiDor& FBase;
};

// A colour as text: "$00BBGGRR".
String TexteCouleur(Integer ACouleur) {
  // The text takes nine characters plus the terminator, which fits in the buffer. The cast to
  // unsigned gives negative values a defined form too: 255 becomes "$000000FF" and -1 becomes
  // "$FFFFFFFF".
  char Tampon[16];
  std::snprintf(Tampon, sizeof Tampon, "$%08X", static_cast<unsigned>(ACouleur));
  return Utf8VersString(Tampon);
}

// Visits the records in the order of the identifier list. The action gets the internal number N,
// by which other records refer to this one, as distinct from the Ident written to the files. A
// return inside the action skips only that record.
template <class T, class F>
void PourChaque(const T& ATable, F&& AAction) {
  for (Cardinal N : ATable.ListeNumerosParIdent()) AAction(N, ATable.Lire(N));
}

// The period is given as place numbers of the timetable, not dates; VLT_CONSTANTE.DBF holds the
// first date and the places per hour and per day needed to read them.
void TEcrivains::Absences(const String& ADossier) {
  TTableExport T(u"VLT_ABSENCE.DBF");
  T.N(u"IDENT", 6).N(u"PLACEDEB", 6).N(u"PLACEFIN", 6);
  DeclarerEleve(T);
  T.C(u"LIBMOTIF", 28).N(u"DJBUL", 6).N(u"SANTE", 1).N(u"COURRIER", 1).N(u"RECEV", 1).N(u"HE", 1).N(u"REGLEE", 1);
  T.C(u"NATIO", 16);
  DeclarerCourrier(T, true);
  DeclarerProfesseur(T);
  T.Commencer();
  PourChaque(Table<TXiAbsenceEleve>(), [&](Cardinal, const TypeAbsenceEleve& A) {
    T.Nouveau();
    T.SetN(u"IDENT", A.Ident);
    T.SetN(u"PLACEDEB", A.PlaceDebut);
    // An absence still open has the largest 32-bit value as its end, ten digits that a column of
    // six cannot hold, so PLACEFIN is left unset for it.
    if (A.PlaceFin != cPlaceFinOuverte) T.SetN(u"PLACEFIN", A.PlaceFin);
    RemplirEleve(T, A.NumeroEleve);
    T.SetC(u"LIBMOTIF", LibelleMotif<TXiMotifAbsenceEleve>(A.NumeroMotif));
    T.SetN(u"DJBUL", A.DemiJourneesBulletin);
    T.SetB(u"SANTE", A.CauseSante);
    T.SetB(u"RECEV", A.MotifRecevable);
    T.SetB(u"HE", A.HorsEtablissement);
    T.SetB(u"REGLEE", A.Reglee);
    RemplirCourrier(T, A, true, false);
    RemplirProfesseur(T, A.NumeroProfesseur);
    T.Poster();
  });
  T.Enregistrer(ADossier);
}

// Boarding absences run from date to date instead of place to place. Their reasons come from the
// same table as those of the day absences.
void TEcrivains::AbsencesInternat(const String& ADossier) {
  TTableExport T(u"VLT_ABSENCE_INTERNAT.DBF");
  T.N(u"IDENT", 6).D(u"DATEDEB").D(u"DATEFIN");
  DeclarerEleve(T);
  T.C(u"LIBMOTIF", 28).N(u"REGLEE", 1).C(u"NATIO", 16);
  DeclarerCourrier(T, true);
  T.Commencer();
  PourChaque(Table<TXiAbsenceInternat>(), [&](Cardinal, const TypeAbsenceInternat& A) {
    T.Nouveau();
    T.SetN(u"IDENT", A.Ident);
    T.SetD(u"DATEDEB", A.DateDebut);
    T.SetD(u"DATEFIN", A.DateFin);
    RemplirEleve(T, A.NumeroEleve);
    T.SetC(u"LIBMOTIF", LibelleMotif<TXiMotifAbsenceEleve>(A.NumeroMotif));
    T.SetB(u"REGLEE", A.Reglee);
    // Here and for meals SMSDEST is 0 when there is no SMS template, whereas day absences leave it
    // unset.
    RemplirCourrier(T, A, true, true);
    T.Poster();
  });
  T.Enregistrer(ADossier);
}

void TEcrivains::AbsencesRepas(const String& ADossier) {
  TTableExport T(u"VLT_ABSENCE_REPAS.DBF");
  T.N(u"IDENT", 6).D(u"DATEREP");
  DeclarerEleve(T);
  T.N(u"GENREP", 4).N(u"REGLEE", 1).C(u"NATIO", 16);
  DeclarerCourrier(T, true);
  T.Commencer();
  PourChaque(Table<TXiAbsenceRepas>(), [&](Cardinal, const TypeAbsenceRepas& A) {
    const bool Midi = A.GenreAbsenceRepas[RepasMidi].Contient(EAR_Validee);
    const bool Soir = A.GenreAbsenceRepas[RepasSoir].Contient(EAR_Validee);
    // One record covers both meals of a day, and it is skipped when neither absence has been
    // validated.
    if (!Midi && !Soir) return;
    T.Nouveau();
    T.SetN(u"IDENT", A.Ident);
    T.SetD(u"DATEREP", A.DateRepas);
    RemplirEleve(T, A.NumeroEleve);
    // Gives -1 for midday only, 1 for evening only and 0 for both (1 - 1). The 0 is not ambiguous,
    // because a record with neither meal was skipped above.
    T.SetN(u"GENREP", (Soir ? 1 : 0) - (Midi ? 1 : 0));
    T.SetB(u"REGLEE", A.Reglee);
    RemplirCourrier(T, A, true, true);
    T.Poster();
  });
  T.Enregistrer(ADossier);
}

void TEcrivains::Retards(const String& ADossier) {
  TTableExport T(u"VLT_RETARD.DBF");
  T.N(u"IDENT", 6).N(u"PLACE", 6);
  DeclarerEleve(T);
  T.C(u"LIBMOTIF", 28).N(u"COURRIER", 1).N(u"REGLE", 1).C(u"NATIO", 16);
  // Lateness has no SMSDEST column, so RemplirCourrier below must get false as well.
  DeclarerCourrier(T, false);
  T.N(u"DUREE", 8);
  DeclarerProfesseur(T);
  T.Commencer();
  PourChaque(Table<TXiRetard>(), [&](Cardinal, const TypeRetard& R) {
    T.Nouveau();
    T.SetN(u"IDENT", R.Ident);
    T.SetN(u"PLACE", R.Place);
    RemplirEleve(T, R.NumeroEleve);
    T.SetC(u"LIBMOTIF", LibelleMotif<TXiMotifRetard>(R.NumeroMotif));
    T.SetB(u"REGLE", R.Regle);
    RemplirCourrier(T, R, false, false);
    T.SetN(u"DUREE", R.Duree);
    RemplirProfesseur(T, R.NumeroProfesseur);
    T.Poster();
  });
  T.Enregistrer(ADossier);
}

void TEcrivains::MotifsAbsence(const String& ADossier) {
  std::set<Cardinal> Utilises;
  // A first pass over the absences collects the reason numbers in use, so that reasons no absence
  // refers to are left out of the file.
  PourChaque(Table<TXiAbsenceEleve>(), [&](Cardinal, const TypeAbsenceEleve& A) { Utilises.insert(A.NumeroMotif); });
  TTableExport T(u"VLT_MOTIFABS.DBF");
  T.N(u"IDENT", 6).C(u"CODE", 2).C(u"LIBELLE", 28).C(u"COULEUR", 50).N(u"SANTE", 1).N(u"RECEVABLE", 1).N(u"HE", 1);
  T.C(u"LETTRE", 40).C(u"SMSEnvoye", 20).N(u"DISP", 1);
  T.Commencer();
  PourChaque(Table<TXiMotifAbsenceEleve>(), [&](Cardinal N, const TypeMotifAbsenceEleve& M) {
    // The set holds internal numbers, so the test is on N and not on M.Ident.
    if (!Utilises.count(N)) return;
    T.Nouveau();
    T.SetN(u"IDENT", M.Ident);
    T.SetC(u"CODE", M.Code);
    T.SetC(u"LIBELLE", M.Libelle);
    T.SetC(u"COULEUR", TexteCouleur(M.Couleur));
    T.SetB(u"SANTE", M.Sante);
    T.SetB(u"RECEVABLE", M.Recevable);
    T.SetB(u"HE", M.HorsEtablissement);
    RemplirLettre(T, u"LETTRE", M.NumeroLettreType);
    RemplirSMS(T, M.NumeroSMSType, false, false);
    T.SetB(u"DISP", M.Dispense);
    T.Poster();
  });
  T.Enregistrer(ADossier);
}

void TEcrivains::MotifsRetard(const String& ADossier) {
  std::set<Cardinal> Utilises;
  // Same filter as for absence reasons, taken from the lateness records.
  PourChaque(Table<TXiRetard>(), [&](Cardinal, const TypeRetard& R) { Utilises.insert(R.NumeroMotif); });
  TTableExport T(u"VLT_MOTIFRET.DBF");
  T.N(u"IDENT", 6).C(u"CODE", 2).C(u"LIBELLE", 28).C(u"COULEUR", 50).C(u"LETTRE", 40).C(u"SMSEnvoye", 20);
  T.Commencer();
  PourChaque(Table<TXiMotifRetard>(), [&](Cardinal N, const TypeMotifRetard& M) {
    if (!Utilises.count(N)) return;
    T.Nouveau();
    T.SetN(u"IDENT", M.Ident);
    T.SetC(u"CODE", M.Code);
    T.SetC(u"LIBELLE", M.Libelle);
    T.SetC(u"COULEUR", TexteCouleur(M.Couleur));
    RemplirLettre(T, u"LETTRE", M.NumeroLettreType);
    RemplirSMS(T, M.NumeroSMSType, false, false);
    T.Poster();
  });
  T.Enregistrer(ADossier);
}

// Writes a single record describing the timetable grid: the first date, the hours per day, the
// places per hour and the open half-days.
void TEcrivains::Constantes(const String& ADossier) {
  const TParametresGrille& Grille = *FBase.Parametres<TParametresGrille>();
  const TParametresLibelle& Libelles = *FBase.Parametres<TParametresLibelle>();
  TTableExport T(u"VLT_CONSTANTE.DBF");
  T.D(u"PREMDATE").N(u"HEUREPJ", 2).N(u"PLACEPH", 2).C(u"PREMHEURE", 5).N(u"PLMIJOUR", 2);
  // Columns are numbered by day from 0 to 6, as in JOUROUV0, DEMIJ0M and DEMIJ0AM. The loop that
  // fills them must build the same names.
  for (int J = 0; J < 7; ++J) T.N(u"JOUROUV" + IntToStr(J), 2);
  for (int J = 0; J < 7; ++J) T.N(u"DEMIJ" + IntToStr(J) + u"M", 2);
  for (int J = 0; J < 7; ++J) T.N(u"DEMIJ" + IntToStr(J) + u"AM", 2);
  T.Commencer();
  T.Nouveau();
  T.SetD(u"PREMDATE", FBase.Parametres<TParametresAnnee>()->GetPremiereDate());
  // The length of a place is a fraction of a day. With half-hour places, 1/24 divided by 1/48
  // gives 2 places per hour; rounding absorbs the floating-point error that truncation would turn
  // into 1. A length of zero gives 0 rather than a division by zero.
  const Integer PlacesParHeure = Grille.DureePlace() > 0 ? Integer(std::lround(1.0 / 24 / Grille.DureePlace())) : 0;
  // Whole hours, the remainder dropped: 21 places at 2 per hour give 10.
  T.SetN(u"HEUREPJ", PlacesParHeure > 0 ? Grille.PlacesParJour() / PlacesParHeure : 0);
  T.SetN(u"PLACEPH", PlacesParHeure);
  T.SetC(u"PREMHEURE", Libelles.GetLibelleBornePlace(0));
  T.SetN(u"PLMIJOUR", Grille.GetPlaceDemiJourneeAbsence());
  const TypeJoursOuvres& Ouverts = Grille.GetJoursOuvres();
  const TypeDemiJoursLibres& Libres = Grille.GetJoursLibres();
  // The free half-days are indexed by rank among the open days, not by day. If days 0 and 2 are
  // open and day 1 closed, day 2 reads entry 1.
  Integer Rang = 0;
  for (int J = 0; J < 7; ++J) {
    const bool Ouvert = Ouverts[J];
    T.SetB(u"JOUROUV" + IntToStr(J), Ouvert);
    // The closed mornings and afternoons by the day's rank among the open days.
    T.SetB(u"DEMIJ" + IntToStr(J) + u"M", Ouvert && !Libres[Matin][Rang]);
    T.SetB(u"DEMIJ" + IntToStr(J) + u"AM", Ouvert && !Libres[ApresMidi][Rang]);
    // Advances only after an open day, and stops at 6 so that the index stays within a week.
    if (Ouvert && Rang < 6) ++Rang;
  }
  T.Poster();
  T.Enregistrer(ADossier);
}

void TEcrivains::JoursFeries(const String& ADossier) {
  const TXiJourFerie& Feries = Table<TXiJourFerie>();
  TTableExport T(u"VLT_JOURFERIE.DBF");
  T.N(u"NBJFERIE", 8).D(u"DATEDEB").D(u"DATEFIN");
  T.Commencer();
  // The total is repeated on every record. Without any holiday the file has no record, hence no
  // total either.
  const Integer Nombre = static_cast<Integer>(Feries.NombreArticles());
  PourChaque(Feries, [&](Cardinal, const TypeJourFerie& F) {
    T.Nouveau();
    T.SetN(u"NBJFERIE", Nombre);
    T.SetD(u"DATEDEB", F.DateDebut);
    T.SetD(u"DATEFIN", F.DateFin);
    T.Poster();
  });
  T.Enregistrer(ADossier);
}

void TEcrivains::Lettres(const String& ADossier) {
  const TXiLettreType& L = Table<TXiLettreType>();
  TTableExport T(u"VLT_LETTRE.DBF");
  T.N(u"IDENT", 6).N(u"CREAT", 2).C(u"LIB", 40).N(u"CAT", 2).C(u"SUIVL", 40).N(u"SUIVC", 2).N(u"SUIVMOD", 1);
  T.N(u"DELAI", 8).C(u"NOM", 30).D(u"DATE", 17).N(u"GDEST", 2).N(u"GCIBLE", 2).N(u"VISIB", 2);
  T.Commencer();
  PourChaque(L, [&](Cardinal, const TypeLettreTypeCP& Lettre) {
    T.Nouveau();
    T.SetN(u"IDENT", Lettre.Ident);
    T.SetN(u"CREAT", Lettre._OrigineCreation);
    T.SetC(u"LIB", Lettre.Libelle);
    T.SetN(u"CAT", Lettre._Categorie);
    // The next letter is linked by identifier, unlike most links here, so it is first converted to
    // an internal number. 0 means there is none, and its label and category are then left unset.
    const Cardinal Suivante = Lettre.IdentLettreTypeSuivante != 0 ? L.NumeroDeIdent(Lettre.IdentLettreTypeSuivante) : 0;
    if (Suivante != 0) {
      T.SetC(u"SUIVL", L.Lire(Suivante).Libelle);
      T.SetN(u"SUIVC", L.Lire(Suivante)._Categorie);
    }
    T.SetN(u"DELAI", Lettre.DelaiLettreTypeSuivante);
    T.SetD(u"DATE", Lettre.DateCreation);
    T.SetN(u"GDEST", Lettre._GenreDestinataire);
    T.SetN(u"GCIBLE", Lettre._GenreCible);
    T.SetN(u"VISIB", Lettre._OptionsVisibilite);
    T.Poster();
  });
  T.Enregistrer(ADossier);
}

void TEcrivains::SMS(const String& ADossier) {
  TTableExport T(u"VLT_SMS.DBF");
  T.N(u"IDENT", 6).C(u"LIB", 20).C(u"TEXT", 160);
  T.Commencer();
  PourChaque(Table<TXiSMSType>(), [&](Cardinal, const TypeSMSTypeCP& S) {
    T.Nouveau();
    T.SetN(u"IDENT", S.Ident);
    T.SetC(u"LIB", S.Libelle);
    T.SetC(u"TEXT", S.Texte);
    T.Poster();
  });
  T.Enregistrer(ADossier);
}

void TEcrivains::Suivis(const String& ADossier) {
  TTableExport T(u"VLT_SUIVIS.DBF");
  T.N(u"IDENT", 6).N(u"IDELE", 8).N(u"PLDEB", 6).C(u"LIBACT", 25).C(u"CODEACT", 5).N(u"ENVOI", 1);
  T.C(u"NOMAGT", 30).C(u"PRENOMAGT", 16).C(u"FCTAGT", 30).C(u"NOMMOD", 24).N(u"ABS", 1).D(u"DATE", 17);
  T.C(u"INTERL", 80).C(u"COMM", 50).N(u"WEB", 1).N(u"ADM", 1).C(u"CAT", 40).C(u"EVT", 50);
  DeclarerEleve(T);
  T.C(u"NATIO", 16).C(u"LET", 40).C(u"SMSEnvoye", 20).C(u"CATLET", 30).D(u"DATER", 17).C(u"NOMAGTR", 30);
  T.C(u"PRENOMAGTR", 16).C(u"FCTAGTR", 30).C(u"CODEACTR", 5).C(u"INTERLR", 80).C(u"LIBACTR", 25).N(u"ENVOIR", 1);
  T.Commencer();
  // Fills one side of a follow-up, the sending or the reply. Both have the same structure but
  // different columns, so the column names are passed in.
  const auto Echange = [&](const TypeEchange& E, const char16_t* ALib, const char16_t* ACode, const char16_t* AEnvoi,
                           const char16_t* ANom, const char16_t* APrenom, const char16_t* ADate,
                           const char16_t* AInterlocuteur) {
    // Without a known medium the label and code are empty and the sending flag is 0; without a
    // known staff member the name columns are left unset.
    const bool Media = Existe<TXiMedia>(E.NumeroMedia);
    T.SetC(ALib, Media ? Table<TXiMedia>().Lire(E.NumeroMedia).Libelle : String());
    T.SetC(ACode, Media ? Table<TXiMedia>().Lire(E.NumeroMedia).Code : String());
    T.SetB(AEnvoi, Media && Table<TXiMedia>().Lire(E.NumeroMedia).Envoi);
    if (Existe<TXiPersonnel>(E.NumeroPersonnel)) {
      T.SetC(ANom, Table<TXiPersonnel>().Lire(E.NumeroPersonnel).Nom);
      T.SetC(APrenom, Table<TXiPersonnel>().Lire(E.NumeroPersonnel).Prenom);
    }
    T.SetD(ADate, E.Date);
    T.SetC(AInterlocuteur, E.Interlocuteur);
  };
  PourChaque(Table<TXiSuiviAbsenceRetard>(), [&](Cardinal, const TypeSuiviAbsenceRetard& S) {
    // A follow-up with no medium on either side and no letter is skipped silently, without being
    // counted as ignored.
    if (S.Envoi.NumeroMedia == 0 && S.Reponse.NumeroMedia == 0 && S.NumeroLettreType == 0) return;
    // The followed element, its student and its start.
    Cardinal Eleve = 0;
    // PLDEB holds a place number for an absence or a lateness, and a whole day number for a meal
    // or boarding absence: 45000.52 becomes 45000. A double can hold both kinds.
    Double Debut = 0;
    // The kind written in ABS: 0 lateness, 1 absence, 2 boarding absence, 3 meal absence. A reader
    // needs it to know how to interpret PLDEB.
    Integer Abs = 0;
    bool Existant = false;
    switch (S.GenreAbsenceRetard) {
      case GAR_Absence:
        // The assignment inside the condition is intended: it keeps the answer for the check after
        // the switch while guarding the reads.
        if ((Existant = Existe<TXiAbsenceEleve>(S.NumeroElement))) {
          Eleve = Table<TXiAbsenceEleve>().Lire(S.NumeroElement).NumeroEleve;
          Debut = Table<TXiAbsenceEleve>().Lire(S.NumeroElement).PlaceDebut;
        }
        Abs = 1;
        break;
      case GAR_Retard:
        if ((Existant = Existe<TXiRetard>(S.NumeroElement))) {
          Eleve = Table<TXiRetard>().Lire(S.NumeroElement).NumeroEleve;
          Debut = Table<TXiRetard>().Lire(S.NumeroElement).Place;
        }
        Abs = 0;
        break;
      case GAR_AbsenceRepas:
        if ((Existant = Existe<TXiAbsenceRepas>(S.NumeroElement))) {
          Eleve = Table<TXiAbsenceRepas>().Lire(S.NumeroElement).NumeroEleve;
          Debut = std::floor(Table<TXiAbsenceRepas>().Lire(S.NumeroElement).DateRepas);
        }
        Abs = 3;
        break;
      case GAR_AbsenceInternat:
        if ((Existant = Existe<TXiAbsenceInternat>(S.NumeroElement))) {
          Eleve = Table<TXiAbsenceInternat>().Lire(S.NumeroElement).NumeroEleve;
          Debut = std::floor(Table<TXiAbsenceInternat>().Lire(S.NumeroElement).DateDebut);
        }
        Abs = 2;
        break;
    }
    // Also reached for a kind that the switch does not handle, as Existant then keeps its initial
    // false. This must come before T.Nouveau, so that no half-filled record is started.
    if (!Existant) {
      ++FSuivisIgnores;
      // Failing to write to the event log must not stop the export, so the exception is swallowed;
      // the follow-up has already been counted.
      try {
        TEventLogger().EcrireMessageInformation(
            Texte(SSuiviElementDisparu, {IntToStr(Int64{S.Ident}), IntToStr(Int64{S.NumeroElement})}), 0, 0);
      } catch (const std::exception&) {
      }
      return;
    }
    T.Nouveau();
    T.SetN(u"IDENT", S.Ident);
    T.SetN(u"ABS", Abs);
    T.SetN(u"PLDEB", Debut);
    // The student's identifier, not the internal number held in the element.
    T.SetN(u"IDELE", Table<TXiEleve>().IdentDeNumero(Eleve));
    Echange(S.Envoi, u"LIBACT", u"CODEACT", u"ENVOI", u"NOMAGT", u"PRENOMAGT", u"DATE", u"INTERL");
    T.SetC(u"COMM", S.Commentaire);
    if (Existe<TXiLettreType>(S.NumeroLettreType)) {
      // The category text depends on both the category and the kind of recipient, so both are
      // passed.
      const TypeLettreTypeCP& L = Table<TXiLettreType>().Lire(S.NumeroLettreType);
      T.SetC(u"LET", L.Libelle);
      T.SetC(u"CATLET", TexteCategorieLettreExport(L._Categorie, L._GenreDestinataire));
    }
    RemplirSMS(T, S.NumeroSMSType, false, false);
    Echange(S.Reponse, u"LIBACTR", u"CODEACTR", u"ENVOIR", u"NOMAGTR", u"PRENOMAGTR", u"DATER", u"INTERLR");
    // The student by name, first name, birth date and national number, as in the other files.
    RemplirEleve(T, Eleve);
    T.Poster();
  });
  T.Enregistrer(ADossier);
}

void TEcrivains::Dispenses(const String& ADossier) {
  TTableExport T(u"VLT_DISPENSE.DBF");
  T.N(u"IDENT", 6).C(u"LIBMAT", 30).C(u"CODEMAT", 16);
  DeclarerEleve(T);
  T.D(u"DATEDEB").D(u"DATEFIN").C(u"COM", 40);
  T.Commencer();
  PourChaque(Table<TXiDispense>(), [&](Cardinal, const TypeDispense& D) {
    T.Nouveau();
    T.SetN(u"IDENT", D.Ident);
    if (Existe<TXiMatiere>(D.NumeroMatiere)) {
      T.SetC(u"LIBMAT", Table<TXiMatiere>().Lire(D.NumeroMatiere).Libelle);
      T.SetC(u"CODEMAT", Table<TXiMatiere>().Lire(D.NumeroMatiere).Code);
    }
    // This table declares no NATIO column, so the national number must not be set.
    RemplirEleve(T, D.NumeroEleve, false);
    T.SetD(u"DATEDEB", D.DateDebut);
    T.SetD(u"DATEFIN", D.DateFin);
    T.SetC(u"COM", D.Commentaire);
    T.Poster();
  });
  T.Enregistrer(ADossier);
}

}  // namespace

// The order must match the array of writers in EcrireFichiersAbsencesDBF, since one index serves
// both for progress and for the result. Each name must also equal the one its writer passes to
// TTableExport. The list is built once, on the first call, and the reference stays valid
// afterwards.
const std::vector<String>& FichiersExportAbsences() {
  static const std::vector<String> Noms = {
      u"VLT_ABSENCE.DBF", u"VLT_ABSENCE_INTERNAT.DBF", u"VLT_ABSENCE_REPAS.DBF", u"VLT_RETARD.DBF",
      u"VLT_MOTIFABS.DBF", u"VLT_MOTIFRET.DBF",        u"VLT_CONSTANTE.DBF",     u"VLT_JOURFERIE.DBF",
      u"VLT_LETTRE.DBF",   u"VLT_SMS.DBF",             u"VLT_SUIVIS.DBF",        u"VLT_DISPENSE.DBF"};
  return Noms;
}

String TexteCategorieLettreExport(Integer ACategorie, Integer AGenreDestinataire) {
  // Drops the high bit of the category byte, so 129 (0x81) is read as 1.
  const Integer C = ACategorie & 0x7F;
  // Recipient kind 4, taken from the low byte, has its own labels and never falls through to the
  // general list: category 3 gives "Punitions > Devoirs" for other recipients but an empty text
  // here.
  if ((AGenreDestinataire & 0xFF) == 4) {
    switch (C) {
      case 0: return u"Absences et retards (MS)";
      case 1: return u"Absences (MS)";
      case 2: return u"Retards (MS)";
      case 13: return u"Stagiaires (MS)";
      case 21: return u"Divers (MS)";
      default: return {};
    }
  }
  switch (C) {
    case 0: return u"Abs/Ret > Récapitulatif";
    case 1: return u"Abs/Ret > Absences";
    case 2: return u"Abs/Ret > Retards";
    case 3: return u"Punitions > Devoirs";
    case 4: return u"Punitions > Retenue";
    case 5: return u"Punitions > Exclusion";
    case 6: return u"Punitions > TIG";
    case 7: return u"Punitions > Divers";
    case 8: return u"Punitions > Récapitulatif";
    case 9: return u"Sanctions";
    case 10: return u"Divers";
    case 11: return u"Abs/Ret > Repas";
    case 14: return u"Santé";
    case 20: return u"Responsables";
    default: return {};
  }
}

// Requires a current school base and raises an exception without one. A failed save is reported
// through the result rather than thrown.
TResultatExportAbsences EcrireFichiersAbsencesDBF(const String& ARepertoire,
                                                  const std::function<void(Integer, const String&)>& AProgression) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) throw Exception(u"Base scolaire absente");
  TEcrivains E(*Base);
  using TEcrivain = void (TEcrivains::*)(const String&);
  const TEcrivain Ecrivains[] = {&TEcrivains::Absences,      &TEcrivains::AbsencesInternat, &TEcrivains::AbsencesRepas,
                                 &TEcrivains::Retards,       &TEcrivains::MotifsAbsence,    &TEcrivains::MotifsRetard,
                                 &TEcrivains::Constantes,    &TEcrivains::JoursFeries,      &TEcrivains::Lettres,
                                 &TEcrivains::SMS,           &TEcrivains::Suivis,           &TEcrivains::Dispenses};
  TResultatExportAbsences R;
  for (size_t I = 0; I < std::size(Ecrivains); ++I) {
    // Called before the file is written, with its rank from 1 to 12 and its name; an empty
    // function is allowed.
    if (AProgression) AProgression(static_cast<Integer>(I + 1), FichiersExportAbsences()[I]);
    try {
      (E.*Ecrivains[I])(ARepertoire);
    } catch (const EDBError& Erreur) {
      // Only EDBError ends the run this way, and the later files are not attempted. Any other
      // exception leaves the function and the result is lost with it.
      R.NonEcrit = FichiersExportAbsences()[I];
      R.Raison = Erreur.Message();
      break;
    }
    R.Ecrits.push_back(FichiersExportAbsences()[I]);
  }
  // Read after the loop, so follow-ups already skipped are reported even when the run stopped on
  // an error.
  R.SuivisIgnores = E.FSuivisIgnores;
  return R;
}

// Returns one or two messages: the ignored follow-ups first, if there are any, then either
// completion or the file that failed with its reason.
std::vector<String> MessagesExportAbsences(const TResultatExportAbsences& AResultat) {
  std::vector<String> M;
  if (AResultat.SuivisIgnores > 0) M.push_back(Texte(SExportAbsencesSuivisIgnores, {AResultat.SuivisIgnores}));
  M.push_back(AResultat.Complet() ? Texte(SExportAbsencesTermine)
                                  : Texte(SExportAbsencesFichierNonEcrit, {AResultat.NonEcrit, AResultat.Raison}));
  return M;
}

}  // namespace qv
