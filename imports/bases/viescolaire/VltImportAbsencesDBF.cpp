/*
 * Reads a folder of dBASE files into the current base, in one transaction.
 * ImporterAbsencesRetardsDBase walks cFichiers in order and gives each record to the reader method
 * paired with its file. The first two readers compare the constants and holidays with the base and
 * fill R.Erreurs; the others return at once when it is not empty. Records refer to one another by
 * labels and names, looked up in the base as filled by the earlier files. A difference, or an
 * exception during the walk, rolls everything back; otherwise open absences are closed on request,
 * the records converted and the transaction committed.
 */
#include "imports/bases/viescolaire/VltImportAbsencesDBF.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/DBase.h"
#include "imports/bases/viescolaire/VltImportAbsence.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/people/ServicePersonnel.interface.h"
#include "school/services/life/ServiceDispense.interface.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/core/Requetes_Places.h"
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
#include "tables/I_TransactionBase.h"

namespace qv {

namespace {

QV_RESOURCESTRING(SSuivisSansEleve,
                  u"%d suivis d'un fichier ancien, qui ne nomme pas leur élève, ont été ignorés.")
QV_RESOURCESTRING(SBilanTermine, u"L'import est terminé")
QV_RESOURCESTRING(SAucuneAbsence, u"Aucune absence récupérée")
QV_RESOURCESTRING(SUneAbsence, u" absence a été récupérée dans la base.")
QV_RESOURCESTRING(SAbsences, u" absences ont été récupérées dans la base.")
QV_RESOURCESTRING(SAucunRetard, u"Aucun retard importé")
QV_RESOURCESTRING(SUnRetard, u"1 retard importé")
QV_RESOURCESTRING(SRetards, u" retards importés")
QV_RESOURCESTRING(SAucuneDispense, u"Aucune dispense importée")
QV_RESOURCESTRING(SUneDispense, u"1 dispense importée")
QV_RESOURCESTRING(SDispenses, u" dispenses importées")
QV_RESOURCESTRING(SAucuneInternat, u"aucune absence internat n'a été importée dans la base.")
QV_RESOURCESTRING(SUneInternat, u"1 absence internat a été importée dans la base.")
QV_RESOURCESTRING(SInternats, u" absences internat ont été importées dans la base.")
QV_RESOURCESTRING(SAucuneRepas, u"aucune absence repas n'a été importée dans la base.")
QV_RESOURCESTRING(SUneRepas, u"1 absence repas a été importée dans la base.")
QV_RESOURCESTRING(SRepas, u" absences repas ont été importées dans la base.")

// Places and numbers of the files are bounded: a grid place above this is refused.
constexpr Double cPlaceMax = 1e8;

TBaseXiDor& Base() {
  TBaseXiDor* B = BaseXiDorAppelsGardes();
  if (!B) throw Exception(u"Base scolaire absente");
  return *B;
}

// A negative difference counts as none: replacing three overlapping absences by one gives -2. The
// text for a single absence has no number of its own, hence AUnAvecBlanc, which puts "1" in front
// of it; the other single texts carry theirs.
String Ligne(Integer AAjoutees, const String& AAucune, const String& AUne, const String& APlusieurs, bool AUnAvecBlanc) {
  if (AAjoutees <= 0) return AAucune;
  if (AAjoutees == 1) return AUnAvecBlanc ? u"1" + AUne : AUne;
  return IntToStr(AAjoutees) + APlusieurs;
}

// A whole number of the file within [0, AMax]; a value outside raises.
Cardinal Entier(TFichierDBase& F, const String& AChamp, Double AMax = cPlaceMax) {
  // The value is checked as a Double before the cast, because converting a NaN or a value out of
  // range to an integer is undefined. 12.5, -1 or 2e8 raise under the default limit, and the
  // exception reaches the runner, which cancels the whole import rather than skip the record.
  const Double V = F.LireNombre(AChamp);
  if (!std::isfinite(V) || V < 0 || V > AMax || V != std::floor(V))
    throw EDBError(u"Valeur hors limites dans " + F.NomFichier() + u", champ " + AChamp + u", enregistrement " +
                   IntToStr(static_cast<Integer>(F.NumeroEnregistrement())));
  return static_cast<Cardinal>(V);
}

bool Drapeau(TFichierDBase& F, const String& AChamp) { return F.ChampExiste(AChamp) && F.LireNombre(AChamp) == 1; }
String Chaine(TFichierDBase& F, const String& AChamp) { return String(Trim(F.LireChaine(AChamp))); }

// "8h00", "08:00" and "08h00" compare alike: a leading "0" on 4 characters, "h" as third of 5.
String HeureNormalisee(String ATexte) {
  // The second length test comes after the leading 0 is added, so "8:00" becomes "08:00" and then
  // "08h00". A text of another length is compared as it stands.
  ATexte = String(Trim(ATexte));
  if (ATexte.size() == 4) ATexte = u"0" + ATexte;
  if (ATexte.size() == 5 && ATexte[2] != u'h') ATexte[2] = u'h';
  return ATexte;
}

// A member of the enumeration from a number of the file; the first member for any other value.
template <class E>
E Enumere(Double AValeur) {
  const TBornesEnumeration B = QvBornesEnumeration(static_cast<E*>(nullptr));
  if (!std::isfinite(AValeur) || AValeur < B.Minimum || AValeur > B.Maximum || AValeur != std::floor(AValeur))
    return static_cast<E>(B.Minimum);
  return static_cast<E>(static_cast<Integer>(AValeur));
}

// Shared by the absence and the lateness motives. The match is exact, the first in the order of
// ListeNumerosParIdent wins, and 0 means no motive. The table is read on each call, so motives
// created earlier in the same run are found.
template <class TMotif>
Cardinal MotifParLibelle(const String& ALibelle) {
  if (ALibelle.empty()) return 0;
  const auto& Table = *Base().Table<TMotif>();
  for (Cardinal N : Table.ListeNumerosParIdent())
    if (Table.Lire(N).Libelle == ALibelle) return N;
  return 0;
}

Cardinal LettreParLibelle(const String& ALibelle) {
  if (ALibelle.empty()) return 0;
  const TXiLettreType& Table = *Base().Table<TXiLettreType>();
  for (Cardinal N : Table.ListeNumerosParIdent())
    if (Table.Lire(N).Libelle == ALibelle) return N;
  return 0;
}

Cardinal SMSParLibelle(const String& ALibelle) {
  if (ALibelle.empty()) return 0;
  const TXiSMSType& Table = *Base().Table<TXiSMSType>();
  for (Cardinal N : Table.ListeNumerosParIdent())
    if (Table.Lire(N).Libelle == ALibelle) return N;
  return 0;
}

// The run over the files: the checks, then the readers, which do nothing once the base is known
// incompatible.
class TImportAbsencesDBF {
 public:
  explicit TImportAbsencesDBF(TResultatImportAbsencesDBF& AResultat) : R(AResultat) {}

  void Constantes(TFichierDBase& F);
  void JoursFeries(TFichierDBase& F);
  void Lettres(TFichierDBase& F);
  void SMS(TFichierDBase& F);
  void MotifsAbsence(TFichierDBase& F);
  void MotifsRetard(TFichierDBase& F);
  void Absence(TFichierDBase& F);
  void AbsenceInternat(TFichierDBase& F);
  void AbsenceRepas(TFichierDBase& F);
  void Retard(TFichierDBase& F);
  void Dispense(TFichierDBase& F);
  void Suivi(TFichierDBase& F);

  bool Compatible() const { return R.Erreurs.EstVide(); }

 private:
  // The name, first name and birth date are tried first; the national number serves only when they
  // find no one and the file has the column. Dispense switches that second search off. 0 means an
  // unknown student, whose record is then not imported.
  Cardinal Eleve(TFichierDBase& F, bool AAvecNational = true) {
    const TXiEleve& Eleves = *Base().Table<TXiEleve>();
    const Cardinal N =
        Eleves.ChercherParNomPrenomNaissance(Chaine(F, u"NOMEL"), Chaine(F, u"PRENOMEL"), F.LireDate(u"DATENAIS"));
    if (N != 0 || !AAvecNational || !F.ChampExiste(u"NATIO")) return N;
    return Eleves.ChercherParNumeroNational(Chaine(F, u"NATIO"));
  }
  Cardinal Professeur(TFichierDBase& F) {
    const String Nom = Chaine(F, u"NOMPR"), Prenom = Chaine(F, u"PRENOMPR");
    if (Nom.empty()) return 0;
    const TXiProfesseur& Table = *Base().Table<TXiProfesseur>();
    for (Cardinal N : Table.ListeNumerosParIdent())
      if (Table.Lire(N).Nom == Nom && Table.Lire(N).Prenom == Prenom) return N;
    return 0;
  }
  TResultatImportAbsencesDBF& R;
  // A set, so the numbers come out in ascending order and once each. It may hold an absence that a
  // later record of the run has replaced, which is why FermerAbsencesOuvertesAuJour checks that
  // each one still exists.
  std::set<Cardinal> FOuvertes;
  bool FFeriesDifferents = false;
  Cardinal Media(TFichierDBase& F, const String& ALibelle, const String& ACode, const String& AEnvoi, bool& AEchec);
  Cardinal Personnel(TFichierDBase& F, const String& ANom, const String& APrenom);

 public:
  const std::set<Cardinal>& Ouvertes() const { return FOuvertes; }
  Integer FSuivisSansEleve = 0;
};

// Compares the file's settings with the base's grid, year and labels. Places are plain numbers in
// the files, so they mean the same moment only if the two grids agree. Each difference is added
// and none stops the checks.
void TImportAbsencesDBF::Constantes(TFichierDBase& F) {
  TBaseXiDor& B = Base();
  const TParametresGrille& Grille = *B.Parametres<TParametresGrille>();
  const Integer PlacesParHeure = Grille.DureePlace() > 0 ? Integer(std::lround(1.0 / 24 / Grille.DureePlace())) : 0;
  const Integer HeuresParJour = PlacesParHeure > 0 ? Grille.PlacesParJour() / PlacesParHeure : 0;
  if (F.LireNombre(u"HEUREPJ") != HeuresParJour) R.Erreurs.Ajouter(E_HeuresParJour);
  if (F.LireNombre(u"PLACEPH") != PlacesParHeure) R.Erreurs.Ajouter(E_PlacesParHeure);
  if (std::floor(F.LireDate(u"PREMDATE")) != std::floor(B.Parametres<TParametresAnnee>()->GetPremiereDate()))
    R.Erreurs.Ajouter(E_PremiereDate);
  if (HeureNormalisee(Chaine(F, u"PREMHEURE")) !=
      HeureNormalisee(B.Parametres<TParametresLibelle>()->GetLibelleBornePlace(0)))
    R.Erreurs.Ajouter(E_PremiereHeure);
  if (F.LireNombre(u"PLMIJOUR") != Grille.GetPlaceDemiJourneeAbsence()) R.Erreurs.Ajouter(E_PlaceMiJournee);
  const TypeJoursOuvres& Ouverts = Grille.GetJoursOuvres();
  const TypeDemiJoursLibres& Libres = Grille.GetJoursLibres();
  // Libres is indexed by rank among the open days, Ouverts by the day itself: with days 0, 1 and 3
  // open, day 3 is read at rank 2.
  Integer Rang = 0;
  for (int J = 0; J < 7; ++J) {
    const bool OuvertFichier = F.LireNombre(u"JOUROUV" + IntToStr(J)) == 1;
    if (OuvertFichier != static_cast<bool>(Ouverts[J])) R.Erreurs.Ajouter(E_JoursOuvres);
    if (Ouverts[J]) {
      // The closed mornings and afternoons by the day's rank among the open days.
      const bool MatinLibre = F.LireNombre(u"DEMIJ" + IntToStr(J) + u"M") != 1;
      // The file marks a worked half-day with 1 whereas Libres marks a free one, hence the
      // inverted test.
      const bool ApresMidiLibre = F.LireNombre(u"DEMIJ" + IntToStr(J) + u"AM") != 1;
      if (MatinLibre != static_cast<bool>(Libres[Matin][Rang]) ||
          ApresMidiLibre != static_cast<bool>(Libres[ApresMidi][Rang]))
        R.Erreurs.Ajouter(E_DemiJourneesOuvrees);
      if (Rang < 6) ++Rang;
    }
  }
}

// Works in two steps: a following letter whose label is unknown is made first, because the link to
// it needs an Ident, then the record's own letter is created with that link.
void TImportAbsencesDBF::Lettres(TFichierDBase& F) {
  if (!Compatible()) return;
  const TypeProduitsMessage Produits{PQV_VELTRAC};
  const String Suivante = Chaine(F, u"SUIVL"), Libelle = Chaine(F, u"LIB");
  Cardinal CreeeSuivante = 0, IdentSuivante = 0;
  if (!Suivante.empty() && LettreParLibelle(Suivante) == 0) {
    TFluxSerialisable Vide;
    if (CreerLettreTypeCourant(Suivante + u".COU", &Vide, OCLT_Utilisateur, Suivante,
                               Enumere<TypeCategorieMessage>(F.LireNombre(u"SUIVC")), 0, 0, 0, GIM_Responsable,
                               GIM_Eleve, false, Produits, TypeOptionsVisibiliteMessage{OVM_Eleves, OVM_VS})) {
      // CreerLettreTypeCourant answers only whether it succeeded, so the new letter is found again
      // by its label. The link is stored as its Ident, not as its number.
      CreeeSuivante = LettreParLibelle(Suivante);
      if (CreeeSuivante != 0) IdentSuivante = Base().Table<TXiLettreType>()->Lire(CreeeSuivante).Ident;
    }
  }
  if (Libelle.empty()) return;
  const Cardinal Delai = Entier(F, u"DELAI");
  TypeOptionsVisibiliteMessage Visibilite;
  // Bit K stands for the option of ordinal K: 5, binary 101, includes options 0 and 2 when the
  // enumeration has them. The limit of 255 leaves eight bits; a greater value raises. Without the
  // column no option is set.
  const Cardinal Bits = F.ChampExiste(u"VISIB") ? Entier(F, u"VISIB", 255) : 0;
  const TBornesEnumeration B = QvBornesEnumeration(static_cast<TypeOptionVisibiliteMessage*>(nullptr));
  for (Integer K = B.Minimum; K <= B.Maximum; ++K)
    if (Bits & (1u << K)) Visibilite.Inclure(static_cast<TypeOptionVisibiliteMessage>(K));
  TFluxSerialisable Vide;
  if (CreerLettreTypeCourant(Libelle + u".COU", &Vide, Enumere<TypeOrigineCreationLettreType>(F.LireNombre(u"CREAT")),
                             Libelle, Enumere<TypeCategorieMessage>(F.LireNombre(u"CAT")), IdentSuivante, Delai,
                             F.LireDateHeure(u"DATE"), Enumere<TypeGenreIndividuMessage>(F.LireNombre(u"GDEST")),
                             Enumere<TypeGenreIndividuMessage>(F.LireNombre(u"GCIBLE")), false, Produits, Visibilite))
    return;
  // A letter following itself: the one just created for its follower is given its own link.
  const Cardinal Existante = LettreParLibelle(Libelle);
  // With LIB and SUIVL both "Rappel", the block above has made "Rappel" with neither link nor
  // delay, and the second creation did not succeed. The comparison limits the change to that
  // letter, so one that existed before this record is left as it was.
  if (Existante != 0 && Existante == CreeeSuivante) {
    ModifierIdentLettreTypeSuivante(Existante, IdentSuivante);
    ModifierDelaiLettreTypeSuivante(Existante, Delai);
  }
}

void TImportAbsencesDBF::SMS(TFichierDBase& F) {
  if (!Compatible()) return;
  const String Libelle = Chaine(F, u"LIB");
  if (Libelle.empty()) return;
  // A label already used is refused by the service; the import goes on.
  CreerSMSTypeCourant(OCSMST_Utilisateur, GIM_Responsable, CM_Absence, Libelle, Chaine(F, u"TEXT"),
                      TypeProduitsMessage{PQV_VELTRAC}, TypeOptionsVisibiliteMessage{OVM_Eleves, OVM_VS});
}

void TImportAbsencesDBF::MotifsAbsence(TFichierDBase& F) {
  if (!Compatible()) return;
  const String Libelle = String(Trim(F.LireChaine(u"LIBELLE")));
  if (Libelle.empty()) return;
  Cardinal N = 0;
  // A refused creation ends the record here, so the lines below change only a motive that this
  // record has created.
  if (!CreerMotifAbsenceEleve(Libelle, N) || N == 0) return;
  // A copy of the record just created is filled and written back whole; the fields that the file
  // does not give keep the values of the creation.
  TypeMotifAbsenceEleve M = Base().Table<TXiMotifAbsenceEleve>()->Lire(N);
  M.Code = Chaine(F, u"CODE");
  M.Sante = Drapeau(F, u"SANTE");
  M.Recevable = Drapeau(F, u"RECEVABLE");
  M.HorsEtablissement = Drapeau(F, u"HE");
  if (F.Champs().size() > 8) M.NumeroLettreType = LettreParLibelle(Chaine(F, u"LETTRE"));
  // An empty label leaves the SMS of the creation in place, whereas an unknown one sets it to 0.
  if (F.ChampExiste(u"SMSEnvoye") && !Chaine(F, u"SMSEnvoye").empty())
    M.NumeroSMSType = SMSParLibelle(Chaine(F, u"SMSEnvoye"));
  ModifierMotifAbsenceEleve(N, M);
}

void TImportAbsencesDBF::MotifsRetard(TFichierDBase& F) {
  if (!Compatible()) return;
  const String Libelle = String(Trim(F.LireChaine(u"LIBELLE")));
  if (Libelle.empty()) return;
  Cardinal N = 0;
  if (!CreerMotifRetard(Libelle, N) || N == 0) return;
  TypeMotifRetard M = Base().Table<TXiMotifRetard>()->Lire(N);
  M.Code = Chaine(F, u"CODE");
  if (F.Champs().size() > 4) M.NumeroLettreType = LettreParLibelle(Chaine(F, u"LETTRE"));
  if (F.ChampExiste(u"SMSEnvoye") && !Chaine(F, u"SMSEnvoye").empty())
    M.NumeroSMSType = SMSParLibelle(Chaine(F, u"SMSEnvoye"));
  ModifierMotifRetard(N, M);
}

void TImportAbsencesDBF::Absence(TFichierDBase& F) {
  if (!Compatible()) return;
  TBaseXiDor& B = Base();
  TXiAbsenceEleve& Table = *B.Table<TXiAbsenceEleve>();
  TypeAbsenceEleve A;
  Table.InitialiserContenu(A);
  A.PlaceDebut = Entier(F, u"PLACEDEB");
  A.PlaceFin = Entier(F, u"PLACEFIN");
  // The file writes an open absence with an end of 0: start 120 and end 0 become 120 to
  // cPlaceFinOuverte. Both at 0 is an absence of one place, the first, and stays as it is.
  if (A.PlaceFin == 0 && A.PlaceDebut != 0) A.PlaceFin = TXiAbsenceEleve::cPlaceFinOuverte;
  if (A.PlaceFin < A.PlaceDebut) return;
  A.NumeroMotif = MotifParLibelle<TXiMotifAbsenceEleve>(Chaine(F, u"LIBMOTIF"));
  A.NumeroEleve = Eleve(F);
  if (A.NumeroEleve == 0) return;
  // Not read through Entier, so a bad value here does not cancel the import: 3.7 is cut to 3, and
  // NaN or 2000000 give 0. The limit also keeps the cast within range.
  const Double DJ = F.LireNombre(u"DJBUL");
  A.DemiJourneesBulletin = std::isfinite(DJ) && std::fabs(DJ) < 1e6 ? static_cast<Integer>(DJ) : 0;
  A.CauseSante = Drapeau(F, u"SANTE");
  A.MotifRecevable = Drapeau(F, u"RECEV");
  A.HorsEtablissement = Drapeau(F, u"HE");
  A.Reglee = Drapeau(F, u"REGLEE");
  if (F.Champs().size() > 14) {
    A.NumeroLettreType = LettreParLibelle(Chaine(F, u"LETTRE"));
    if (F.ChampExiste(u"SMSEnvoye")) A.NumeroSMSType = SMSParLibelle(Chaine(F, u"SMSEnvoye"));
    A.EnvoyerSMS = Drapeau(F, u"SMSSEL");
    A.EnvoyerLettre = Drapeau(F, u"SEL");
    A.DateEcheance = F.LireDate(u"ECH");
    if (F.ChampExiste(u"NOMPR")) A.NumeroProfesseur = Professeur(F);
  }
  // The follow-ups of the student's absence starting at the same place go to the new one.
  TypeListeSuivis Suivis;
  const Cardinal Cree = CreerAbsenceEnRemplacement(A, Suivis);
  if (Cree == 0) return;
  // Open absences are noted for the runner, which can close them on the date of the files and
  // lists them in its result.
  if (Table.EstAbsenceOuverte(Cree)) FOuvertes.insert(Cree);
  RattacherSuivis(Cree, Suivis);
}

void TImportAbsencesDBF::AbsenceInternat(TFichierDBase& F) {
  if (!Compatible()) return;
  TypeAbsenceInternat A{};
  A.DateDebut = F.LireDate(u"DATEDEB");
  A.DateFin = F.LireDate(u"DATEFIN");
  A.NumeroEleve = Eleve(F);
  // Tested before ElargirAbsenceInternat, which deletes absences as it widens: a record without
  // student or with reversed dates must not get that far.
  if (A.NumeroEleve == 0 || A.DateFin < A.DateDebut) return;
  A.NumeroMotif = MotifParLibelle<TXiMotifAbsenceEleve>(Chaine(F, u"LIBMOTIF"));
  TypeListeSuivis Suivis;
  // A is changed here: a new absence from day 10 to 12 meeting one from day 8 to 10 becomes 8 to
  // 12, and the creation below uses the widened dates.
  ElargirAbsenceInternat(A, Suivis);
  Cardinal Cree = 0;
  if (!AppelGarde(&GetServiceAbsenceInternat, [&](IServiceAbsenceInternat& S) {
        S.Creer(A.NumeroEleve, A.DateDebut, A.DateFin, A.NumeroMotif, Cree);
      }) ||
      Cree == 0)
    return;
  const bool Reglee = Drapeau(F, u"REGLEE"), Lettre = Drapeau(F, u"SEL"), SMS = Drapeau(F, u"SMSSEL");
  const Cardinal LettreType = LettreParLibelle(Chaine(F, u"LETTRE"));
  const Cardinal SMSType = F.ChampExiste(u"SMSEnvoye") ? SMSParLibelle(Chaine(F, u"SMSEnvoye")) : 0;
  // Without a motive the due date of the file is not used: it is 1 when a letter is set and 0
  // otherwise, the same rule as CreerAbsenceEnRemplacement. With a motive, ECH is taken.
  const TDateTime Echeance = A.NumeroMotif == 0 ? (LettreType != 0 ? 1.0 : 0) : F.LireDate(u"ECH");
  // The creation takes only the student, dates and motive, so the rest is set afterwards. The
  // calls share one guard: one that raises leaves those after it undone, while the absence itself
  // remains.
  AppelGarde(&GetServiceAbsenceInternat, [&](IServiceAbsenceInternat& S) {
    S.ModifierLettreType(Cree, LettreType);
    S.ModifierSMSType(Cree, SMSType);
    S.ModifierReglement(Cree, Reglee);
    S.ModifierEnvoyerLettre(Cree, Lettre);
    S.ModifierEnvoyerSMS(Cree, SMS);
    S.ModifierDateEcheance(Cree, Echeance);
  });
  RattacherSuivis(Cree, Suivis);
}

void TImportAbsencesDBF::AbsenceRepas(TFichierDBase& F) {
  if (!Compatible()) return;
  TypeAbsenceRepas A{};
  A.DateRepas = F.LireDate(u"DATEREP");
  A.NumeroEleve = Eleve(F);
  if (A.NumeroEleve == 0) return;
  const Double Genre = F.LireNombre(u"GENREP");
  TypeListeSuivis Suivis;
  RemplacerAbsenceRepas(A, Suivis);
  // The creation takes one meal: GENREP 1 or 0 creates the evening, another value midday. For 0,
  // which covers both meals, midday is added at the end.
  const TypeGenreRepasEleve Repas = (Genre == 1 || Genre == 0) ? RepasSoir : RepasMidi;
  Cardinal Cree = 0;
  if (!AppelGarde(&GetServiceAbsenceRepas, [&](IServiceAbsenceRepas& S) {
        S.Creer(A.NumeroEleve, A.DateRepas, Repas, TypeSetEtatAbsenceRepas{EAR_Validee}, Cree);
      }) ||
      Cree == 0)
    return;
  // Lue is read before midday is added for GENREP 0, and is written back before it too; written
  // later, it would carry a record that does not know of that meal.
  TypeAbsenceRepas Lue = Base().Table<TXiAbsenceRepas>()->Lire(Cree);
  Lue.NumeroLettreType = LettreParLibelle(Chaine(F, u"LETTRE"));
  if (F.ChampExiste(u"SMSEnvoye")) Lue.NumeroSMSType = SMSParLibelle(Chaine(F, u"SMSEnvoye"));
  Lue.Reglee = Drapeau(F, u"REGLEE");
  Lue.EnvoyerSMS = Drapeau(F, u"SMSSEL");
  Lue.EnvoyerLettre = Drapeau(F, u"SEL");
  AppelGarde(&GetServiceAbsenceRepas, [&](IServiceAbsenceRepas& S) { S.Modifier(Cree, Lue); });
  if (Genre == 0)
    AppelGarde(&GetServiceAbsenceRepas, [&](IServiceAbsenceRepas& S) {
      S.ModifierGenresRepas(Cree, RepasMidi, TypeSetEtatAbsenceRepas{EAR_Validee});
    });
  RattacherSuivis(Cree, Suivis);
}

void TImportAbsencesDBF::Retard(TFichierDBase& F) {
  if (!Compatible()) return;
  TBaseXiDor& B = Base();
  const Cardinal Motif = MotifParLibelle<TXiMotifRetard>(Chaine(F, u"LIBMOTIF"));
  const Cardinal Eleve = this->Eleve(F);
  if (Eleve == 0) return;
  const Cardinal Place = Entier(F, u"PLACE");
  TXiRetard& Table = *B.Table<TXiRetard>();
  TypeListeSuivis Suivis;
  // A lateness has one place and no end, so the one replaced is that of the same student at the
  // same place, not an overlap. Its follow-ups are copied before the deletion, to be recreated on
  // the new one.
  for (Cardinal N : Table.ListeNumerosParIdent()) {
    const TypeRetard& Existant = Table.Lire(N);
    if (Existant.NumeroEleve != Eleve || Existant.Place != Place) continue;
    for (Cardinal S : B.Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(N, GAR_Retard))
      Suivis.push_back(B.Table<TXiSuiviAbsenceRetard>()->Lire(S));
    AppelGarde(&GetServiceRetard, [&](IServiceRetard& S) { S.Supprimer(N); });
    // Existant refers to the record just deleted and the table has changed, so the walk must not
    // go on.
    break;
  }
  const Cardinal Duree = F.ChampExiste(u"DUREE") ? Entier(F, u"DUREE") : 0;
  const Cardinal Prof = F.ChampExiste(u"NOMPR") ? Professeur(F) : 0;
  Cardinal Cree = 0;
  if (!AppelGarde(&GetServiceRetard, [&](IServiceRetard& S) { S.Creer(Eleve, Place, Motif, Duree, Prof, Cree); }) ||
      Cree == 0)
    return;
  TypeRetard Lu = Table.Lire(Cree);
  Lu.Regle = Drapeau(F, u"REGLE");
  if (F.Champs().size() > 9) {
    Lu.EnvoyerSMS = Drapeau(F, u"SMSSEL");
    Lu.EnvoyerLettre = Drapeau(F, u"SEL");
    Lu.DateEcheance = F.LireDate(u"ECH");
  }
  AppelGarde(&GetServiceRetard, [&](IServiceRetard& S) { S.Modifier(Cree, Lu); });
  RattacherSuivis(Cree, Suivis);
}

void TImportAbsencesDBF::Dispense(TFichierDBase& F) {
  if (!Compatible()) return;
  const String Libelle = Chaine(F, u"LIBMAT"), Code = Chaine(F, u"CODEMAT");
  const TXiMatiere& Matieres = *Base().Table<TXiMatiere>();
  Cardinal Matiere = 0;
  // Both the label and the code must match: "Anglais" with code "ANG1" is not "Anglais" with code
  // "ANG2". An unknown subject drops the exemption, as none is created here.
  for (Cardinal N : Matieres.ListeNumerosParIdent())
    if (Matieres.Lire(N).Libelle == Libelle && Matieres.Lire(N).Code == Code) {
      Matiere = N;
      break;
    }
  const Cardinal Eleve = this->Eleve(F, false);
  if (Matiere == 0 || Eleve == 0) return;
  Cardinal Cree = 0;
  CreerDispense(Eleve, Matiere, F.LireDate(u"DATEDEB"), F.LireDate(u"DATEFIN"), Chaine(F, u"COM"), Cree);
}

// The medium of that label and sending flag; made when missing and the follow-up's element is
// known (AEchec when that fails).
Cardinal TImportAbsencesDBF::Media(TFichierDBase& F, const String& ALibelle, const String& ACode,
                                   const String& AEnvoi, bool& AEchec) {
  // The code is not part of the search; it serves only for a medium that has to be made. The same
  // label with another sending flag is another medium. An empty label answers 0 without setting
  // AEchec, so the follow-up can still be created, without medium.
  const String Libelle = Chaine(F, ALibelle);
  if (Libelle.empty()) return 0;
  const bool Envoi = Drapeau(F, AEnvoi);
  const TXiMedia& Table = *Base().Table<TXiMedia>();
  for (Cardinal N : Table.ListeNumerosParIdent())
    if (Table.Lire(N).Libelle == Libelle && Table.Lire(N).Envoi == Envoi) return N;
  Cardinal Cree = 0;
  if (!CreerMedia(Chaine(F, ACode), Libelle, Envoi, Cree) || Cree == 0) AEchec = true;
  return Cree;
}

// The staff member of that name and first name, made when missing.
Cardinal TImportAbsencesDBF::Personnel(TFichierDBase& F, const String& ANom, const String& APrenom) {
  // Unlike Media, a failed creation is not reported: 0 is returned and the follow-up goes on
  // without staff member.
  const String Nom = Chaine(F, ANom), Prenom = Chaine(F, APrenom);
  if (Nom.empty()) return 0;
  if (const Cardinal N = Base().Table<TXiPersonnel>()->NumeroDeNomPrenom(Nom, Prenom)) return N;
  Cardinal Cree = 0;
  AppelGarde(&GetServicePersonnel, [&](IServicePersonnel& S) { S.Creer(Nom, Prenom, Cree); });
  return Cree;
}

void TImportAbsencesDBF::Suivi(TFichierDBase& F) {
  if (!Compatible()) return;
  // An older file names the student by his number in the other base only: not trusted here.
  if (!F.ChampExiste(u"NOMEL")) {
    ++FSuivisSansEleve;
    return;
  }
  TBaseXiDor& B = Base();
  const Cardinal Eleve = this->Eleve(F);
  // ABS gives the kind: 0 lateness, 1 absence, 2 boarding absence, 3 meal absence. PLDEB is a grid
  // place for the first two and a day number for the others. Entier raises on a kind above 3,
  // which cancels the import, so the last branch below stands for 3 alone.
  const Cardinal Genre = Entier(F, u"ABS", 3);
  const Cardinal Debut = Entier(F, u"PLDEB");
  TypeSuiviAbsenceRetard S{};
  Cardinal Element = 0;
  if (Eleve != 0) {
    if (Genre == 1) {
      S.GenreAbsenceRetard = GAR_Absence;
      const TXiAbsenceEleve& T = *B.Table<TXiAbsenceEleve>();
      for (Cardinal N : T.GetListeAbsencesDEleve(Eleve))
        if (T.Lire(N).PlaceDebut == Debut) Element = N;
    } else if (Genre == 0) {
      S.GenreAbsenceRetard = GAR_Retard;
      const TXiRetard& T = *B.Table<TXiRetard>();
      for (Cardinal N : T.ListeNumerosParIdent())
        if (T.Lire(N).NumeroEleve == Eleve && T.Lire(N).Place == Debut) Element = N;
    } else if (Genre == 2) {
      S.GenreAbsenceRetard = GAR_AbsenceInternat;
      const TXiAbsenceInternat& T = *B.Table<TXiAbsenceInternat>();
      // Whole days are compared, so a start of 45000.5 matches a PLDEB of 45000.
      for (Cardinal N : T.GetListeAbsencesInternatDEleve(Eleve))
        if (std::floor(T.Lire(N).DateDebut) == Debut) Element = N;
    } else {
      S.GenreAbsenceRetard = GAR_AbsenceRepas;
      Element = B.Table<TXiAbsenceRepas>()->GetNumeroAbsenceRepas(Eleve, Debut);
    }
  }
  bool Echec = false;
  // Media are made only for a follow-up that has its element, so a record about to be dropped adds
  // none. The staff members below are resolved in either case.
  if (Element != 0) {
    S.Envoi.NumeroMedia = Media(F, u"LIBACT", u"CODEACT", u"ENVOI", Echec);
    S.Reponse.NumeroMedia = Media(F, u"LIBACTR", u"CODEACTR", u"ENVOIR", Echec);
  }
  S.Envoi.NumeroPersonnel = Personnel(F, u"NOMAGT", u"PRENOMAGT");
  S.Reponse.NumeroPersonnel = Personnel(F, u"NOMAGTR", u"PRENOMAGTR");
  if (Element == 0 || Echec) return;
  S.NumeroElement = Element;
  S.NumeroLettreType = LettreParLibelle(Chaine(F, u"LET"));
  if (F.ChampExiste(u"SMSEnvoye")) S.NumeroSMSType = SMSParLibelle(Chaine(F, u"SMSEnvoye"));
  S.Commentaire = Chaine(F, u"COMM");
  S.Envoi.Date = F.LireDateHeure(u"DATE");
  S.Envoi.Interlocuteur = Chaine(F, u"INTERL");
  S.Reponse.Date = F.LireDateHeure(u"DATER");
  S.Reponse.Interlocuteur = Chaine(F, u"INTERLR");
  AppelGarde(&GetServiceSuiviAbsenceRetard, [&](IServiceSuiviAbsenceRetard& I) {
    Cardinal Cree = 0;
    I.Creer(S, Cree);
  });
}

// Pairs a file name with the reader of its records. The order of the table below is a dependency:
// the two checks first, then letters and SMS, which the motives name, then the motives before the
// records that use them, and the follow-ups last, since they look for their element in the base.
struct TFichierLu {
  const char16_t* Nom;
  void (TImportAbsencesDBF::*Lecteur)(TFichierDBase&);
};

// In the order they are read.
const TFichierLu cFichiers[] = {
    {u"VLT_CONSTANTE.DBF", &TImportAbsencesDBF::Constantes},
    {u"VLT_JOURFERIE.DBF", &TImportAbsencesDBF::JoursFeries},
    {u"VLT_LETTRE.DBF", &TImportAbsencesDBF::Lettres},
    {u"VLT_SMS.DBF", &TImportAbsencesDBF::SMS},
    {u"VLT_MOTIFABS.DBF", &TImportAbsencesDBF::MotifsAbsence},
    {u"VLT_ABSENCE.DBF", &TImportAbsencesDBF::Absence},
    {u"VLT_ABSENCE_INTERNAT.DBF", &TImportAbsencesDBF::AbsenceInternat},
    {u"VLT_ABSENCE_REPAS.DBF", &TImportAbsencesDBF::AbsenceRepas},
    {u"VLT_MOTIFRET.DBF", &TImportAbsencesDBF::MotifsRetard},
    {u"VLT_RETARD.DBF", &TImportAbsencesDBF::Retard},
    {u"VLT_DISPENSE.DBF", &TImportAbsencesDBF::Dispense},
    {u"VLT_SUIVIS.DBF", &TImportAbsencesDBF::Suivi},
};

}  // namespace

// Called once per record, each carrying one holiday and the total count. The calendars agree when
// the counts are equal and each period of the file is found in the base: 11 in the file against 10
// in the base fails on the first record. FFeriesDifferents then spares the remaining ones.
void TImportAbsencesDBF::JoursFeries(TFichierDBase& F) {
  if (FFeriesDifferents) return;
  const TXiJourFerie& Feries = *Base().Table<TXiJourFerie>();
  const TDateTime Debut = std::floor(F.LireDate(u"DATEDEB")), Fin = std::floor(F.LireDate(u"DATEFIN"));
  bool Trouve = false;
  if (F.LireNombre(u"NBJFERIE") == static_cast<Double>(Feries.NombreArticles()))
    for (Cardinal N : Feries.ListeNumerosParIdent())
      if (std::floor(Feries.Lire(N).DateDebut) == Debut && std::floor(Feries.Lire(N).DateFin) == Fin) Trouve = true;
  if (!Trouve) {
    FFeriesDifferents = true;
    R.Erreurs.Ajouter(E_JoursFeries);
  }
}

// Takes the last place of AJour as the one before the first place of the next day: if that day
// starts at place 121, the absences end at 120.
void FermerAbsencesOuvertesAuJour(const std::vector<Cardinal>& AAbsences, TDateTime AJour) {
  TBaseXiDor& B = Base();
  const Integer Premiere = B.Requetes<TRequetesPlaces>()->PremierePlaceDeDate(std::floor(AJour) + 1);
  // Without this test, 0 minus 1 would become a huge unsigned place.
  if (Premiere <= 0) return;
  const Cardinal Derniere = static_cast<Cardinal>(Premiere - 1);
  TXiAbsenceEleve& Table = *B.Table<TXiAbsenceEleve>();
  for (Cardinal N : AAbsences) {
    if (!Table.ArticleExiste(N)) continue;
    const TypeAbsenceEleve& A = Table.Lire(N);
    // An absence starting after the day would end before its start, so it stays open; one that is
    // no longer open is left alone.
    if (A.PlaceFin != TXiAbsenceEleve::cPlaceFinOuverte || Derniere < A.PlaceDebut) continue;
    AppelGarde(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& S) { S.ModifierPlaceFin(N, Derniere); });
  }
}

bool ConvertirAbsencesJoursOuvresEtFeries(bool AAvecInternat) {
  bool Fait = AppelGarde(&GetServiceAbsenceEleve, [](IServiceAbsenceEleve& S) { S.ConvertirSuivantJoursOuvresEtFeries(false); });
  // The call comes before && Fait, so that the lateness is converted even when the absences
  // failed; the answer is true only if each conversion succeeded.
  Fait = AppelGarde(&GetServiceRetard, [](IServiceRetard& S) { S.ConvertirSuivantJoursOuvresEtFeries(); }) && Fait;
  if (!AAvecInternat) return Fait;
  return AppelGarde(&GetServiceAbsenceInternat, [](IServiceAbsenceInternat& S) { S.ConvertirSuivantJoursOuvresEtFeries(); }) &&
         Fait;
}

TCompteursAbsences CompterAbsencesBaseCourante() {
  TBaseXiDor& B = Base();
  TCompteursAbsences C;
  C.Absences = static_cast<Integer>(B.Table<TXiAbsenceEleve>()->NombreArticles());
  C.Retards = static_cast<Integer>(B.Table<TXiRetard>()->NombreArticles());
  C.Dispenses = static_cast<Integer>(B.Table<TXiDispense>()->NombreArticles());
  C.AbsencesInternat = static_cast<Integer>(B.Table<TXiAbsenceInternat>()->NombreArticles());
  C.AbsencesRepas = static_cast<Integer>(B.Table<TXiAbsenceRepas>()->NombreArticles());
  return C;
}

String MessageBilanImportAbsences(const TCompteursAbsences& AAvant, const TCompteursAbsences& AApres) {
  const String Saut = u"\r\n  ";
  String M = Texte(SBilanTermine);
  M += Saut + Ligne(AApres.Absences - AAvant.Absences, Texte(SAucuneAbsence), Texte(SUneAbsence), Texte(SAbsences), true);
  M += Saut + Ligne(AApres.Retards - AAvant.Retards, Texte(SAucunRetard), Texte(SUnRetard), Texte(SRetards), false);
  M += Saut +
       Ligne(AApres.Dispenses - AAvant.Dispenses, Texte(SAucuneDispense), Texte(SUneDispense), Texte(SDispenses), false);
  M += Saut + Ligne(AApres.AbsencesInternat - AAvant.AbsencesInternat, Texte(SAucuneInternat), Texte(SUneInternat),
                    Texte(SInternats), false);
  M += Saut +
       Ligne(AApres.AbsencesRepas - AAvant.AbsencesRepas, Texte(SAucuneRepas), Texte(SUneRepas), Texte(SRepas), false);
  return M;
}

TResultatImportAbsencesDBF ImporterAbsencesRetardsDBase(const String& ADossier,
                                                        const TOptionsImportAbsencesDBF& AOptions) {
  TResultatImportAbsencesDBF R;
  // The counts are taken before the transaction opens and serve as both figures when the run
  // fails. With no current base, Base raises here to the caller, outside the handlers below.
  R.Avant = CompterAbsencesBaseCourante();
  TImportAbsencesDBF Import(R);
  TRef<ITransactionBase> Niveau = Base().DebuterTransaction(cModeTransactionNormal);
  // Niveau is emptied first, so a second call does nothing, and a fault of the rollback does not
  // replace the result being returned.
  const auto Annuler = [&] {
    if (const TRef<ITransactionBase> N = std::exchange(Niveau, {})) {
      try {
        N->Annuler();
      } catch (...) {
      }
    }
  };
  try {
    const std::filesystem::path Dossier(StringVersUtf8(ADossier));
    bool ConstantesLues = false;
    for (const TFichierLu& Fichier : cFichiers) {
      const std::filesystem::path Chemin = Dossier / StringVersUtf8(Fichier.Nom);
      std::error_code Ec;
      if (!std::filesystem::is_regular_file(Chemin, Ec)) {
        // Only the constants are compulsory: without them nothing would show that the places of
        // the files fit this base's grid. Another missing file is skipped.
        if (Fichier.Lecteur == &TImportAbsencesDBF::Constantes)
          throw EDBError(u"Fichier absent : " + String(Fichier.Nom));
        continue;
      }
      std::unique_ptr<TFichierDBase> F = TFichierDBase::Ouvrir(Utf8VersString(Chemin.string()));
      if (!F) throw EDBError(u"Fichier illisible : " + String(Fichier.Nom));
      bool PremierConstantes = true;
      F->Parcourir([&](TFichierDBase& AF) {
        if (Fichier.Lecteur == &TImportAbsencesDBF::Constantes) {
          if (!PremierConstantes) return true;  // one record
          PremierConstantes = false;
          ConstantesLues = true;
        }
        (Import.*Fichier.Lecteur)(AF);
        return false;
      });
      // An empty file would add no difference and so pass for a compatible base.
      if (Fichier.Lecteur == &TImportAbsencesDBF::Constantes && !ConstantesLues)
        throw EDBError(u"Fichier vide : " + String(Fichier.Nom));
    }
  } catch (...) {
    // What had been added is undone and the counts are made equal, so the caller sees no gain.
    // Differences already found stay in R.Erreurs, but the message is the general one.
    Annuler();
    R.Apres = R.Avant;
    R.Messages.push_back(Texte(SImportAbsencesEchec));
    return R;
  }
  // Tested after the walk and not inside it: the readers have imported nothing since the first
  // difference, and the message can name those of both checks.
  if (!Import.Compatible()) {
    Annuler();
    R.Apres = R.Avant;
    R.Messages.push_back(TexteErreursImportAutreBase(R.Erreurs));
    return R;
  }
  try {
    if (AOptions.FermerAbsencesOuvertes && AOptions.DateFichiers > 0)
      FermerAbsencesOuvertesAuJour({Import.Ouvertes().begin(), Import.Ouvertes().end()}, AOptions.DateFichiers);
    // The records brought onto this base's open days and holidays.
    ConvertirAbsencesJoursOuvresEtFeries();
    std::exchange(Niveau, {})->Valider();
  } catch (...) {
    Annuler();
    R.Apres = R.Avant;
    R.Messages.push_back(Texte(SImportAbsencesEchec));
    return R;
  }
  R.AbsencesOuvertes.assign(Import.Ouvertes().begin(), Import.Ouvertes().end());
  R.Apres = CompterAbsencesBaseCourante();
  R.SuivisSansEleve = Import.FSuivisSansEleve;
  if (R.SuivisSansEleve > 0) {
    const String Message = Texte(SSuivisSansEleve, {R.SuivisSansEleve});
    // The import is already committed: a journal that cannot be written must not make it fail.
    try {
      TEventLogger().EcrireMessageInformation(Message, 0, 0);
    } catch (const std::exception&) {
    }
    R.Messages.push_back(Message);
  }
  R.Messages.push_back(MessageBilanImportAbsences(R.Avant, R.Apres));
  R.Reussi = true;
  return R;
}

}  // namespace qv
