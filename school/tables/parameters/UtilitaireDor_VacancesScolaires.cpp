/*
 * Works out when a zone's school year starts and ends from the holidays listed in an XML file. The
 * constructor first settles the reference year, then loads the zone's holidays around that year;
 * the two date getters afterwards search that list for the holiday spanning a pivot date. The end
 * of the holiday around the first pivot starts the school year, and the beginning of the one
 * around the last pivot ends it. The folder is shared by the whole process and read during
 * construction, so it must be set beforehand. Without usable holidays both getters return 0.
 */
#include "school/tables/parameters/UtilitaireDor_VacancesScolaires.h"

#include <filesystem>
#include <iterator>
#include <optional>

#include "core/base/DateHeure.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"
#include "core/config/JournalEvenements.h"
#include "core/config/Xml.h"
#include "core/systeme/QVPath.h"

namespace qv {

QV_RESOURCESTRING(SVacancesScolairesIllisibles, u"Le fichier des vacances scolaires %s est illisible : aucune vacance n'est prise en compte")

namespace {

constexpr StringView cNomFichierVacances = u"vacances.xml";
// The real file is a few tens of kilobytes.
constexpr size_t cTailleMaxFichierVacances = 4 * 1024 * 1024;

// One string for the process, created on first use; while it is empty, Repertoire falls back to
// the executable's folder.
String& RepertoireDefini() {
  static String LRepertoire;
  return LRepertoire;
}

// A date written exactly YYYY-MM-DD, as year, month and day; none otherwise.
struct TypeDateVacances {
  Word Annee = 0;
  Word Mois = 0;
  Word Jour = 0;
  TDateTime Date = 0;
};

std::optional<TypeDateVacances> LireDateVacances(StringView ATexte) {
  if (ATexte.size() != 10 || ATexte[4] != u'-' || ATexte[7] != u'-') return std::nullopt;
  // Accepts the digits 0 to 9 alone, so a sign or a space rejects the date; four digits give at
  // most 9999, which fits a Word.
  const auto Nombre = [&](size_t ADebut, size_t ALongueur) -> std::optional<Word> {
    Word N = 0;
    for (size_t I = ADebut; I < ADebut + ALongueur; ++I) {
      if (ATexte[I] < u'0' || ATexte[I] > u'9') return std::nullopt;
      N = static_cast<Word>(N * 10 + (ATexte[I] - u'0'));
    }
    return N;
  };
  const auto Annee = Nombre(0, 4), Mois = Nombre(5, 2), Jour = Nombre(8, 2);
  TypeDateVacances D;
  // TryEncodeDate also refuses well-formed but impossible dates such as 2023-02-30.
  if (!Annee || !Mois || !Jour || !TryEncodeDate(*Annee, *Mois, *Jour, D.Date)) return std::nullopt;
  D.Annee = *Annee;
  D.Mois = *Mois;
  D.Jour = *Jour;
  return D;
}

// The "vacances" elements of the zone labelled ALibelle under a "calendrier" element, in
// document order (what "//calendrier/zone[@libelle=...]/vacances" selects), walked without
// recursion.
std::vector<TNoeudXml> NoeudsVacances(const TDocumentXml& ADocument, const String& ALibelle) {
  struct TEtape {
    TNoeudXml Noeud;
    bool ParentCalendrier;  // the node's parent is a "calendrier" element
    bool ParentZone;        // the node's parent is the zone, itself under a "calendrier"
  };
  std::vector<TNoeudXml> R;
  std::vector<TEtape> Pile{{ADocument.Racine(), false, false}};
  while (!Pile.empty()) {
    const TEtape E = Pile.back();
    Pile.pop_back();
    if (!E.Noeud.EstElement()) continue;
    const String Nom = E.Noeud.Nom();
    if (E.ParentZone && Nom == u"vacances") R.push_back(E.Noeud);
    const bool EstZone = E.ParentCalendrier && Nom == u"zone" && E.Noeud.AttributPresent(u"libelle") &&
                         E.Noeud.Attribut(u"libelle") == ALibelle;
    const bool EstCalendrier = Nom == u"calendrier";
    const std::vector<TNoeudXml> Enfants = E.Noeud.Enfants();
    // Pushed in reverse because the stack pops the last one first: the children then come out in
    // document order, which the early stop in ChargerVacances relies on.
    for (auto I = Enfants.rbegin(); I != Enfants.rend(); ++I) Pile.push_back({*I, EstCalendrier, EstZone});
  }
  return R;
}

}  // namespace

String LibelleZoneDeVacances(TypeZoneDeVacances AZone) {
  // Indexed by the zone's numeric value, so the order must follow TypeZoneDeVacances; each text
  // must equal the file's libelle attribute exactly.
  static const char16_t* const cLibelles[] = {u"",           u"A",          u"B",       u"C",
                                              u"Corse",      u"Guadeloupe", u"Vovezaique", u"Guyane",
                                              u"Réunion",    u"Mayotte",    u"Calédonie", u"Polynésie",
                                              u"StPierreMiquelon", u"WallisFutuna"};
  const size_t I = static_cast<size_t>(AZone);
  return I < std::size(cLibelles) ? String(cLibelles[I]) : String();
}

TRecuperateurDatesAnneeScolaireZone::TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone,
                                                                         TDateTime ADateDepartPourCalcul,
                                                                         TDateTime ADateLimitePourCalcul)
    : FZone(AZone) {
  Word Annee, Mois, Jour;
  DecodeDate(ADateDepartPourCalcul, Annee, Mois, Jour);
  FAnneePourCalcul = Annee;
  if (EstZoneAnneeCivile()) {
    const TDateTime Depart = DateOf(ADateDepartPourCalcul);
    const TDateTime DepuisPremierJanvier = Depart - EncodeDate(Annee, 1, 1);
    const TDateTime AvantPremierJanvierSuivant = EncodeDate(static_cast<Word>(Annee + 1), 1, 1) - Depart;
    // Takes the nearest 1 January: 1 October 2023 is 273 days after one and 92 before the next, so
    // the year becomes 2024. A tie keeps the current year.
    if (AvantPremierJanvierSuivant < DepuisPremierJanvier) ++FAnneePourCalcul;
  } else if (ADateLimitePourCalcul > 0 && ADateLimitePourCalcul <= EncodeDate(FAnneePourCalcul, 8, 1)) {
    // A limit up to 1 August belongs to the school year begun the summer before: from January 2024
    // with a limit of 5 July 2024, the year is 2023. A limit of 0 leaves the year alone.
    --FAnneePourCalcul;
  }
  ChargerVacances();
}

String TRecuperateurDatesAnneeScolaireZone::Repertoire() {
  const String& R = RepertoireDefini();
  return IncludeTrailingPathDelimiter(R.empty() ? ExtractFilePath(CheminExecutable()) : R);
}

void TRecuperateurDatesAnneeScolaireZone::DefinirRepertoire(const String& ARepertoire) {
  RepertoireDefini() = ARepertoire;
}

void TRecuperateurDatesAnneeScolaireZone::ChargerVacances() {
  FVacances.clear();
  if (FZone == ZoneNulle) return;
  const String Nom = Repertoire() + String(cNomFichierVacances);
  const auto Journaliser = [&](const String& ADetail) {
    AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAvertissement),
                             Texte(SVacancesScolairesIllisibles, {Nom}), ADetail, 1);
  };
  // With an error code, exists does not throw and returns false on failure: a failed lookup is
  // logged, while a file that is simply absent leaves no trace.
  std::error_code Erreur;
  const bool Existe = std::filesystem::exists(std::filesystem::path(StringVersUtf8(Nom)), Erreur);
  if (Erreur) Journaliser(Utf8VersString(Erreur.message()));
  if (!Existe) return;
  std::optional<TDocumentXml> Document;
  try {
    Document.emplace(TDocumentXml::ChargerFichier(Nom, cTailleMaxFichierVacances));
  } catch (const Exception& E) {
    Journaliser(E.Message());
    return;
  }

  const Integer Y = FAnneePourCalcul;
  std::optional<bool> Austral;  // decided by the first holiday whose end is readable
  for (const TNoeudXml& Noeud : NoeudsVacances(*Document, LibelleZoneDeVacances(FZone))) {
    const std::optional<TypeDateVacances> Fin = LireDateVacances(Noeud.Attribut(u"fin"));
    if (!Fin) continue;
    // An end before July marks a calendar whose long holiday spans the new year; the choice then
    // holds for every later element.
    if (!Austral) Austral = Fin->Mois < 7;
    const Integer AnneeFin = Fin->Annee;
    const bool FinTropTot = *Austral ? AnneeFin < Y - 1 || (AnneeFin == Y - 1 && Fin->Mois < 12)
                                     : AnneeFin < Y || (AnneeFin == Y && Fin->Mois < 8);
    if (FinTropTot) continue;
    const std::optional<TypeDateVacances> Debut = LireDateVacances(Noeud.Attribut(u"debut"));
    if (!Debut) continue;
    const Integer AnneeDebut = Debut->Annee;
    // Stops instead of skipping, which supposes holidays sorted by date: one placed after a
    // later-year holiday would not be read.
    if (AnneeDebut > Y + 1 || (AnneeDebut == Y + 1 && Debut->Mois > (*Austral ? 1 : 8))) break;
    TypeVacancesScolaires Vacances{Debut->Date, Fin->Date};
    if (*Austral) {
      // The kept window runs from 1 December Y-1 to 31 January Y+1, so both pivots, 1 January and
      // 31 December of Y, can lie strictly inside a trimmed holiday.
      if (AnneeDebut == Y - 1 && Debut->Mois < 12) Vacances.first = EncodeDate(Debut->Annee, 12, 1);
      if (AnneeFin == Y + 1 && Fin->Mois > 1) Vacances.second = EncodeDate(Fin->Annee, 1, 31);
    } else {
      // 31 July, not 1 August, because the lookup is strict and its pivot is 1 August. For Y =
      // 2023, a summer from 8 July to 4 September 2023 is kept as 31 July to 4 September.
      if (AnneeDebut == Y && Debut->Mois < 8) Vacances.first = EncodeDate(Debut->Annee, 7, 31);
      if (AnneeFin == Y + 1 && Fin->Mois > 8) Vacances.second = EncodeDate(Fin->Annee, 8, 31);
    }
    FVacances.push_back(Vacances);
  }
  // Two holidays or fewer are too few to describe a year, so the list is dropped and both getters
  // return 0.
  if (FVacances.size() <= 2) FVacances.clear();
}

TDateTime TRecuperateurDatesAnneeScolaireZone::BorneDeVacancesContenant(TDateTime ADate, bool ADebut) const {
  TDateTime R = 0;
  // Both bounds are excluded, and if several holidays contain the date the last one wins; 0 means
  // that none does.
  for (const TypeVacancesScolaires& V : FVacances)
    if (V.first < ADate && ADate < V.second) R = ADebut ? V.first : V.second;
  return R;
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateDebutAnneeScolaire() const {
  const TDateTime Repere = EstZoneAnneeCivile() ? EncodeDate(FAnneePourCalcul, 1, 1) : EncodeDate(FAnneePourCalcul, 8, 1);
  // With the summer of 2023 ending on 4 September, the pivot 1 August 2023 falls inside it and 4
  // September is returned.
  return BorneDeVacancesContenant(Repere, false);
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateFinAnneeScolaire() const {
  const TDateTime Repere = EstZoneAnneeCivile() ? EncodeDate(FAnneePourCalcul, 12, 31)
                                                : EncodeDate(static_cast<Word>(FAnneePourCalcul + 1), 7, 31);
  // For 2023, a summer from 6 July to 2 September 2024 is trimmed to 31 August; the pivot 31 July
  // 2024 is inside, so 6 July is returned.
  return BorneDeVacancesContenant(Repere, true);
}

}  // namespace qv
