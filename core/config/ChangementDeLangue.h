// Language change: the choice of the language module for a locale from the file Config.lng,
// the refresh of the module file from an HTTP folder, and the attachment of the module to the
// program once every registered party has accepted it. Also the URL routines of the refresh.
//
// Config.lng lies in the program's folder, in Windows-1252. Each useful line reads key "="
// value:
//   - a module line: the key is the locale's language and country ("fr-FR"), the language
//     alone ("fr") or "Defaut", compared exactly; the value is the module file's name in the
//     program's folder;
//   - "CheminMiseAJour=" and the URL of the folder from which module files are refreshed;
//   - "MenuChangementDeLangue=Visible", which allows a menu of languages.
// The two last keys count only on the second line or later. Lines end with CR LF (a lone LF or
// CR is read as CR LF). The file is read once, on the first need.
//
// The refresh (TModuleDeRessources::MettreAJour) fetches only from the configured folder, and
// never follows a redirection elsewhere. Beside each module file the folder publishes its
// SHA-256 digest, as 64 hexadecimal digits (what follows the first blank or line break, such as
// a file name, is ignored), under the module's name followed by ".sha256":
//   1. the published digest is fetched; without it, nothing can be checked and nothing is
//      fetched;
//   2. a local file with that digest is up to date;
//   3. otherwise the module is fetched, and installed only when its digest is the published one
//      and it is a well-formed resource module; it replaces the local file whole (written
//      aside, then renamed), so a failed refresh leaves the former file as it was.
// The user name and password of the URL are sent (Basic) over HTTPS only, and the traces give
// the URL without them.
#pragma once

#include <memory>
#include <vector>

#include "core/config/I_NotifiableChangementDeLangue.h"
#include "core/base/Interface.h"
#include "core/systeme/ModulesRessources.h"
#include "core/base/ResourceString.h"
#include "core/systeme/Trace.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(SFichierConfigLngIncorrect, u"Fichier Config.lng incorrect")
QV_RESOURCESTRING(SFichierConfigLngTropGrand, u"Le fichier Config.lng dépasse %d octets")
QV_RESOURCESTRING(SEcritureModuleImpossible, u"Écriture de %0:s impossible : %1:s")
QV_RESOURCESTRING(STraceChargementModule, u"Chargement de %s")
QV_RESOURCESTRING(STraceEchecChargementModule, u"Échec du chargement de %0:s : %1:s")
QV_RESOURCESTRING(STraceMiseAJourDepuis, u"Mise à jour de %0:s depuis %1:s")
QV_RESOURCESTRING(STraceEmpreinteOK, u"%s SHA-256 OK, pas de MAJ")
QV_RESOURCESTRING(STraceEmpreinteInvalide, u"%s SHA-256 invalide, mise à jour nécessaire")
QV_RESOURCESTRING(STraceEmpreinteIntrouvable, u"%s : empreinte SHA-256 publiée introuvable (statut %s)")
QV_RESOURCESTRING(STraceModuleIntrouvable, u"%s : module introuvable (statut %s)")
QV_RESOURCESTRING(STraceEmpreinteRecueIncorrecte,
                  u"%s : l'empreinte SHA-256 du module reçu n'est pas celle publiée, module refusé")
QV_RESOURCESTRING(STraceEstAJour, u"%s est à jour")
QV_RESOURCESTRING(STraceEchecMiseAJour, u"Échec de la mise à jour de %s")
QV_RESOURCESTRING(STraceEchecMiseAJourErreur, u"Échec de la mise à jour de %0:s : %1:s")

inline constexpr char16_t CNomFichierConfigLng[] = u"Config.lng";
inline constexpr char16_t CExtensionEmpreinteModule[] = u".sha256";
constexpr size_t CTailleMaximaleConfigLng = 1024u * 1024;
constexpr size_t CTailleMaximaleEmpreintePubliee = 1024;

// A decomposed URL.
struct TypeUrlDecomposee {
  Boolean Https = false;
  String NomServeur;  // an IPv6 address between brackets
  Word PortIp = 0;    // the scheme's default port when the URL names none
  String Identifiant;
  String MotDePasse;
  String ParamUrl;    // the path, without the query
  String ExtraInfo;   // the query and the fragment, with their "?" and "#"
};

// Splits the URL into every part: HTTP sets Https false, HTTPS true, another scheme leaves it;
// false when the URL cannot be split.
Boolean EssayerDecomposerUrl(StringView AUrl, TypeUrlDecomposee& AUrlDecomposee);
// The same, raising EExceptionWinhttp when it fails.
void DecomposerUrl(TypeUrlDecomposee& AUrlDecomposee, StringView AUrl);
// "Authorization: Basic " and the Base64 form of "user:password" in Windows-1252; empty when
// the user name is empty.
String EnteteAutorisationBasique(const TypeUrlDecomposee& AUrl);

// The parties told of a language change, in order; a party may stand in it more than once.
class TListeNotifiables {
 public:
  Boolean EstVide() const { return FListe.empty(); }
  void Enregistrer(const TRef<INotifiableChangementDeLangue>& ANotifiable);
  // Removes the first occurrence; true when it was there.
  Boolean Desenregistrer(const TRef<INotifiableChangementDeLangue>& ANotifiable);
  // Refreshes the file when a folder is given (its failures are traced, never raised), loads
  // it, asks each party in order (the first refusal ends the change, the module freed and
  // nobody told), attaches the module to every loaded module and tells each party. A party
  // registered during the change takes part from the next step on. False when the file cannot
  // be loaded or a party refused.
  Boolean ChargerModuleDeRessources(const String& AFichierRessources, const String& ACheminMiseAJour,
                                    TCustomTraceur* ATraceur);

 private:
  std::vector<TRef<INotifiableChangementDeLangue>> FListe;
};

// One resource module file.
class TModuleDeRessources {
 public:
  // ATraceur is not owned and may be null.
  TModuleDeRessources(const String& ANomFichier, TCustomTraceur* ATraceur);
  // Frees a handle still held.
  ~TModuleDeRessources();
  TModuleDeRessources(const TModuleDeRessources&) = delete;
  TModuleDeRessources& operator=(const TModuleDeRessources&) = delete;

  // The file loaded as data (when no handle is held); the handle is forgotten when the caller
  // takes it over, and the next call loads the file again. 0 when the file cannot be loaded
  // (the reason is traced).
  THandleModule Handle(Boolean AAppelantProprietaire);
  // Gives every loaded module a handle of its own, freeing the resource module it had.
  void AttacherATousLesModules();
  // Refreshes the file from the folder (see above); true when it is up to date. Network and
  // file failures raise.
  Boolean MettreAJour(const String& ACheminMiseAJour);

  const String& NomFichier() const { return FNomFichier; }

 private:
  // The text is built only when there is a tracer.
  void Tracer(const TResourceString& ATexte, std::initializer_list<TVarRec> AArguments);

  String FNomFichier;
  TCustomTraceur* FTraceur;
  THandleModule FDernierHandle = 0;
};

class TChangementDeLangue : public TClasseNonInstanciable {
 public:
  // Appends the party (always true).
  static Boolean EnregistrerNotifiable(const TRef<INotifiableChangementDeLangue>& ANotifiable);
  static Boolean DesenregistrerNotifiable(const TRef<INotifiableChangementDeLangue>& ANotifiable);
  static Boolean MenuChangementDeLangueAutorise();
  // The module file for the locale (a Windows locale number, 0: the default entry): the first
  // line, in file order, whose key is the locale's language-country, its language or "Defaut"
  // and, with the presence check, whose file exists or can be fetched. Empty when Config.lng
  // is empty or absent; raises "Fichier Config.lng incorrect" when no line fits.
  static String NomModulePourLaLocale(Cardinal ALocale, Boolean AAvecVerifPresenceDll);
  static Boolean ChargerModuleDeRessources(Cardinal ALocale, TCustomTraceur* ATraceur);
  static Boolean ChargerModuleDeRessources(const String& AFichierRessources, TCustomTraceur* ATraceur);
  // The CheminMiseAJour value of Config.lng; empty when none.
  static String CheminMiseAJour();

  // The folder of Config.lng and of the modules (the program's own when empty); Config.lng is
  // read again on the next need.
  static void DefinirRepertoireProgramme(const String& ARepertoire);
  static String RepertoireProgramme();
};

}  // namespace qv
