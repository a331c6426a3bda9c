// The event journals (core/config/I_JournalEvenements.h): the HTML journal file, the system's journal
// and the facade that feeds both.
//
// The journal file ("Journal.log" in the folder "JournalEvenements" of the application's data
// folder) is a UTF-8 HTML page that a web browser shows as a table of events:
//   - the header, written once when the file is created: U+FEFF (the bytes EF BB BF), then an
//     HTML page whose script defines AjouterEvenement (see EnteteJournalHTML), then CR LF;
//   - one line per event, appended at the end:
//       <SCRIPT>AjouterEvenement ("pid", "catégorie", "priorité", "titre", "détail",
//       "jj/mm/aaaa", "hh:mm:ss:z");</SCRIPT> CR LF
//     (on one line; each of the seven values a JavaScript string literal, escaped by
//     EchapperTexteScript; the date is day/month/year, the time hours:minutes:seconds:
//     milliseconds without leading zeros).
// When the file is larger than 1,000,000 bytes, the next event first copies it to
// "Backup_jj_mm_aa__hh_mm_ss_zzz.log" in the same folder, empties it, writes the header and a
// line of the category "Interne" naming that backup; of the files whose names begin with
// "Backup", the oldest (by creation time) is deleted while more than 10 remain, one per
// rotation.
//
// Beside the page, the text journal "Journal.txt" gets the same events, one a line, for a
// person who reads it with less or tail:
//     jj/mm/aaaa hh:mm:ss:z [pid] catégorie priorité titre : détail
// (a line break inside a value written as \n, other control characters as blanks). Larger than
// the page's limit, it becomes "Journal.1.txt" (replacing the previous one) before the next line.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "core/systeme/EventLogger.h"
#include "core/serial/FormateurTexte.h"
#include "core/config/I_JournalEvenements.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/base/ResourceString.h"

namespace qv {

// Priorities of the events (compared exactly by the system's journal).
QV_RESOURCESTRING(SPrioriteInformations, u"Informations")
QV_RESOURCESTRING(SPrioriteAvertissement, u"Avertissement")
QV_RESOURCESTRING(SPrioriteAnomalie, u"Anomalie")
QV_RESOURCESTRING(SPrioriteSuccesSecurite, u"SuccesSecurite")
QV_RESOURCESTRING(SPrioriteEchecSecurite, u"EchecSecurite")

// Idents of the application's categories (PublierJournauxEvenements declares them).
inline constexpr StringView CATEGORIE_SAUVEGARDE = u"Sauvegarde";
inline constexpr StringView CATEGORIE_ARCHIVAGE = u"Archivage";
inline constexpr StringView CATEGORIE_BASE = u"Base";
inline constexpr StringView CATEGORIE_ANALYSE = u"Analyse";
inline constexpr StringView CATEGORIE_ANTIVIRUS = u"AntiVirus";
inline constexpr StringView CATEGORIE_SECURITE = u"Sécurité";
// The file journal's own category.
inline constexpr StringView CATEGORIE_INTERNE = u"Interne";

class TCategorie {
 public:
  TCategorie(const String& AIdent, const String& ANom, const String& ADescription, Boolean AObligatoire,
             Cardinal ANiveauActivationMax, Cardinal ANiveauActivation)
      : FIdent(AIdent),
        FNom(ANom),
        FDescription(ADescription),
        FObligatoire(AObligatoire),
        FNiveauActivation(ANiveauActivation),
        FNiveauActivationMax(ANiveauActivationMax) {}

  String FIdent;
  String FNom;  // written into the event lines
  String FDescription;
  Boolean FObligatoire;
  Cardinal FNiveauActivation;  // events of a higher level are not recorded
  Cardinal FNiveauActivationMax;
};

class TJournalEvenementsHTML : public TObjetInterfacable, public virtual IJournalEvenementsFichier {
  QV_INTERFACES(TObjetInterfacable, IJournalEvenements, IJournalEvenementsFichier)
 public:
  // Empty arguments take the defaults: the application's data folder, "Journal",
  // "JournalEvenements".
  explicit TJournalEvenementsHTML(bool ALiberationAutomatique, const String& ARepertoireBase = {},
                                  const String& ANomFichier = {}, const String& ASousRepertoire = {});
  ~TJournalEvenementsHTML() override;

  // Records the event when its category is declared with a level of at least ANiveau. A
  // failure is not raised: the event is lost, which is said on the standard error stream.
  void AjouterEvenement(const String& ACategorie, const String& APriorite, const String& AInfos,
                        const String& ADetail, Cardinal ANiveau) override;
  // Replaces a category of the same ident.
  void DeclarerCategorie(const String& AIdent, const String& ANom, const String& ADescription, Boolean AObligatoire,
                         Cardinal ANiveauActivationMax, Cardinal ANiveauActivation) override;
  // Copies the file to the temporary folder as "<name>.html" and opens that copy in the user's
  // web browser (DefinirOuvreurDocuments). Raises what fails.
  void Afficher() override;
  void SetNiveauActivation(const String& AIdent, Cardinal ANiveau) override;

  String GetNomFichier() override;
  TStream* GetFlux() override;
  Cardinal GetNbSauvegardes() override { return FNbSauvegardes; }
  void SetNbSauvegardes(Cardinal ANombre) override { FNbSauvegardes = ANombre; }

  // The folder, with its final delimiter.
  const String& GetRepertoire() const { return FRepertoire; }
  Cardinal GetTailleLimite() const { return FTailleLimite; }
  const TCategorie* GetCategorie(const String& AIdent) const;

 private:
  void EcrireEvenement(const TCategorie& ACategorie, const String& APriorite, const String& AInfos,
                       const String& ADetail);
  // Steps shared by recording and showing: the folder, the header of a missing file, the open
  // file.
  void PreparerFichier();
  void EcrireLigne(const String& ALigne);
  // False when the backup could not be made (the file is then kept whole).
  bool Archiver(const String& AProcessus, const String& ADate, const String& AHeure, TDateTime AMoment);
  void PurgerSauvegardes();

  String FRepertoire;
  String FNomFichier;
  String FExtension;
  String FPrefixeSauvegarde;
  String FRepertoireTemporaire;
  Cardinal FTailleLimite;
  Cardinal FNbSauvegardes;
  std::map<String, std::unique_ptr<TCategorie>> FCategories;
  std::unique_ptr<TFormateurTexte> FEcrivain;  // over the open file; none until the first write
};

// The journal that the Windows edition kept in the Windows event log: here, the system's
// journal of core/systeme/EventLogger.h (syslog).
class TJournalEvenementsWindows : public TObjetInterfacable, public virtual IJournalEvenements {
  QV_INTERFACES(TObjetInterfacable, IJournalEvenements)
 public:
  explicit TJournalEvenementsWindows(bool ALiberationAutomatique);
  ~TJournalEvenementsWindows() override;

  // Every event, whatever its category and level; a failure is not raised (said on the
  // standard error stream).
  void AjouterEvenement(const String& ACategorie, const String& APriorite, const String& AInfos,
                        const String& ADetail, Cardinal ANiveau) override;
  // Gives ANom the next event number, unless ANom is empty or AIdent already has one.
  void DeclarerCategorie(const String& AIdent, const String& ANom, const String& ADescription, Boolean AObligatoire,
                         Cardinal ANiveauActivationMax, Cardinal ANiveauActivation) override;
  void Afficher() override;
  // The system's journal does not filter.
  void SetNiveauActivation(const String&, Cardinal) override {}

  // The event number of a category text (0 when it has none).
  Cardinal NumeroCategorie(const String& ACategorie) const;
  const TEventLogger& GetLogger() const { return *FLogger; }

 private:
  std::map<String, Cardinal> FNumeros;
  Cardinal FDernierNumero = 0;
  std::unique_ptr<TEventLogger> FLogger;
};

class TJournaux : public TObjetInterfacable, public virtual IJournauxEvenements {
  QV_INTERFACES(TObjetInterfacable, IJournauxEvenements)
 public:
  explicit TJournaux(bool ALiberationAutomatique) : TObjetInterfacable(ALiberationAutomatique) {}

  // Creates the file journal with its defaults and the system's journal.
  void Initialiser() override;
  // To each journal that exists and is active, the file journal first; a journal that fails
  // never keeps the event from the other.
  void AjouterEvenement(const String& ACategorie, const String& APriorite, const String& AInfos,
                        const String& ADetail, Cardinal ANiveau) override;
  // To each journal that exists, active or not.
  void DeclarerCategorie(const String& AIdent, const String& ANom, const String& ADescription, Boolean AObligatoire,
                         Cardinal ANiveauActivationMax, Cardinal ANiveauActivation) override;
  void SetNiveauActivation(const String& AIdent, Cardinal ANiveau) override;
  // An index other than 0 and 1 is ignored (nothing, empty text or nullptr).
  void SetActif(Integer AIndex, Boolean AActif) override;
  TRef<IJournalEvenements> GetJournal(Integer AIndex) override;
  String GetNomFichier(Integer AIndex) override;
  TStream* GetFlux(Integer AIndex) override;
  void Afficher(Integer AIndex) override;

 private:
  static bool IndexValide(Integer AIndex) { return AIndex == JOURNAL_FICHIER || AIndex == JOURNAL_SYSTEME; }

  std::array<TRef<IJournalEvenements>, 2> FJournaux;
  std::array<Boolean, 2> FActifs{true, true};
};

// The facade published in the extension dictionary; nil when none is.
TRef<IJournauxEvenements> GetJournauxEvenements();
// One event in the published journal; nothing when none is published.
void AjouterEvenementSiPublie(const String& ACategorie, const String& APriorite, const String& AInfos,
                              const String& ADetail, Cardinal ANiveau);
// In a catch block of a place that lets the exception go on purpose: one "Anomalie" line of the
// "Base" category, "<place> : exception ignorée" with the exception's message, in the published
// journal (on the standard error stream when none is published, or when journalling fails).
void JournaliserExceptionIgnoree(const String& ALieu) noexcept;
// At start-up: creates the facade, publishes it under IJournauxEvenements, initialises it and
// declares the application's six categories (mandatory, maximum level 1, level 1). Raises
// EDuplicateKey when one is already published.
TRef<IJournauxEvenements> PublierJournauxEvenements();
// At shutdown.
void RetirerJournauxEvenements();

// The text of a JavaScript string literal (without its quotes) that reads back as ATexte and
// that cannot end the script element it stands in: backslash, double and single quotes are
// preceded by a backslash; CR LF and LF become \n, a lone CR \r; "<" becomes \x3C (so neither
// "</SCRIPT>" nor "<!--" can appear); other control characters, U+2028, U+2029 and lone
// surrogates become \xHH or \uHHHH escapes.
String EchapperTexteScript(StringView ATexte);

// The text journal beside a journal page: the same name with ".txt".
String NomFichierJournalTexte(const String& ANomFichierHTML);

// The journal file's header, U+FEFF first, without the CR LF that follows it in the file.
const String& EnteteJournalHTML();

// How a document is opened for the user (the file journal opens its HTML copy so): by default
// xdg-open, which raises when no program can be started. Answers the opener it replaces; an
// empty one restores the default.
using TOuvreurDocument = std::function<void(const String& ADocument)>;
TOuvreurDocument DefinirOuvreurDocuments(TOuvreurDocument AOuvreur);

}  // namespace qv
