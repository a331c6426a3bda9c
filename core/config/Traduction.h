// The process-wide translation dictionary of the resource strings.
//
// The language module (a resource module, core/systeme/ModulesRessources.h) carries the raw-data
// resource "CHAINES": UTF-8 text in which each translation reads
//
//   <chaine cle="SNomDeLaChaine">the translated text</chaine>
//
// found by plain text search (the element that holds the entries and any prolog are free):
// the key runs from after `cle="` to the next `">`, the value from there to the next
// "</chaine>"; both are decoded with the XML entities, the value's line breaks first made
// CR LF. An entry that is begun and not ended, or an unknown entity, refuses the whole text.
// The key of a resource string is the name it is declared with (QV_RESOURCESTRING), and the
// key "ChangementDeLangue_RS_LocaleModuleDeRessources" holds the module's locale ("1036").
//
// A DRC text describes resource strings with numeric identifiers, as a resource compiler's
// listing:
//
//   #define Unite_SNom 65535
//   ...
//   STRINGTABLE
//   BEGIN
//   <TAB>Unite_SNom,<TAB>"texte, \"cité\", \\ et\r\nsaut de ligne"
//   END
//
// the identifier being the five characters after the name, the values in the same order as
// the "#define " lines. Merged into a table, it ties the translations of its names to their
// identifier and module, and adds its own texts for the names the table lacks. A DRC file may
// be named (DefinirNomFichierDRC), and any loaded module may carry a "DRC" resource.
//
// Every resource string of the program goes through the dictionary: the translator installed
// by InitialiserHooksTraduction (core/config/HooksTraduction.h) answers Texte() with the active
// table's text for the string's key, and the string's French text stands in for a key the
// table lacks.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "core/config/I_NotifiableChangementDeLangue.h"
#include "core/systeme/ModulesRessources.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/base/ResourceString.h"
#include "core/config/TableTraductions.h"

namespace qv {

QV_RESOURCESTRING(SInstallationIncorrecte,
                  u"Installation incorrecte : impossible de charger le module de ressources.")
QV_RESOURCESTRING(SChaineRessourceDupliquee, u"Chaîne de ressource dupliquée ")
QV_RESOURCESTRING(SValeurEntiereIncorrecte, u"'%s' n'est pas une valeur entière correcte")
QV_RESOURCESTRING(SEntreeChainesIncomplete,
                  u"Ressource CHAINES incorrecte : l'entrée commencée à la position %d n'est pas terminée")
QV_RESOURCESTRING(SFichierDRCTropGrand, u"Le fichier DRC \"%0:s\" dépasse %1:d octets")

inline constexpr char16_t CCleLocaleModuleDeRessources[] = u"ChangementDeLangue_RS_LocaleModuleDeRessources";
inline constexpr char CRessourceChaines[] = "CHAINES";
inline constexpr char CRessourceDRC[] = "DRC";
constexpr size_t CTailleMaximaleFichierDRC = 64u * 1024 * 1024;

struct IDictionnaireTraductions : virtual INotifiableChangementDeLangue {
  static constexpr TGUID IID = GUID("{78D992CA-0BA9-4117-9B85-4B7B3A511AAF}");
  // The active table's text for the key, ignoring case; empty when absent.
  virtual String TraductionParCle(StringView ACle) = 0;
  // The active table's text for the pair; empty when absent.
  virtual String TraductionParIdRessource(Integer AIdRessource, THandleModule AModule) = 0;
  virtual void PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation) = 0;
  // A language module is attached and carries its locale.
  virtual Boolean EstModuleDeRessourcesValide() = 0;
};

// Every operation holds the dictionary's critical section, so that threads may translate while
// the main thread changes the language. Its reference count is guarded as well: the dictionary
// is the one counted object that threads share.
class TDictionnaireTraductions : public TObjetInterfacable, public IDictionnaireTraductions {
  QV_INTERFACES(TObjetInterfacable, INotifiableChangementDeLangue, IDictionnaireTraductions)

 public:
  // The active module is the resource module attached to the program (the program itself
  // when none is); the active table is its CHAINES completed by the DRC texts.
  TDictionnaireTraductions(bool ALiberationAutomatique, const String& ANomFichierDRC);

  // Builds the module's table; a module without entries is refused. Accepted, the table
  // (completed by the DRC texts) waits for the validation.
  Boolean PreparerChangementDeLangue(THandleModule AModule) override;
  // The waiting table and module become the active ones. A dictionary created during the
  // change, which was not asked, takes the module's table then.
  void ValiderChangementDeLangue(THandleModule AModule) override;
  String TraductionParCle(StringView ACle) override;
  String TraductionParIdRessource(Integer AIdRessource, THandleModule AModule) override;
  void PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation) override;
  Boolean EstModuleDeRessourcesValide() override;

  Integer _AddRef() override;
  Integer _Release() override;

  THandleModule ModuleActif();
  Integer NombreTraductions();

 private:
  // The module's CHAINES completed by the DRC texts; none when the module has no entry.
  std::unique_ptr<TTableTraductions> TableDuModule(THandleModule AModule) const;

  std::recursive_mutex FSection;
  std::unique_ptr<TTableTraductions> FTable;
  THandleModule FModule = 0;
  std::unique_ptr<TTableTraductions> FTableEnAttente;
  THandleModule FModuleEnAttente = 0;
  const String FNomFichierDRC;
  std::mutex FVerrouCompte;
};

// Holds the process's one dictionary, created on the first request from the main thread.
class TSingletonDictionnaireTraductions : public TClasseFinalisable {
 public:
  // The held dictionary. None held: none while one is being created or on another thread than
  // the main one; otherwise a new one, kept (and registered for language changes) unless the
  // holder was finalised, after which every request builds a fresh one that is not kept.
  // Raises what the creation raises.
  static TRef<IDictionnaireTraductions> GetDictionnaire();
  // The DRC file given to the next dictionary created.
  static void DefinirNomFichierDRC(const String& ANomFichier);
  // Unregisters and drops the held dictionary; the holder keeps no other one afterwards.
  static void Finaliser();
  // Drops the held dictionary and forgets the finalisation, as at start-up (for tests).
  static void Reinitialiser();
};

// The thread on which the program started.
bool EstThreadPrincipal();

// The CHAINES text into the table.
void AnalyserChaines(TTableTraductions& ATable, StringView ATexte);
// The module's CHAINES resource into the table (nothing when it has none).
void LireChaines(TTableTraductions& ATable, THandleModule AModule);
// The DRC text into the table for the module.
void AnalyserDRC(TTableTraductions& ATable, StringView ATexte, THandleModule AModule);
// The value of the name's STRINGTABLE line, searched from APosition, which moves past it;
// empty, APosition unchanged, when the line does not occur after it.
String ValeurDansDRC(StringView ATexte, StringView ANom, size_t& APosition);
// The named DRC file (when named) for the program, then the "DRC" resource of every loaded
// module for that module; Windows-1252 unless a byte-order mark says otherwise.
void LireDRC(TTableTraductions& ATable, const String& ANomFichierDRC);

// Raises "Installation incorrecte : impossible de charger le module de ressources." when no
// dictionary can be had or no valid language module is attached. The application runs it
// among its initialisation steps.
void VerifierModuleDeRessources();

}  // namespace qv
