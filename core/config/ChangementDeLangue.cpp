/*
 * Changes the language of the running program: a resource module chosen through Config.lng is
 * refreshed over HTTP if an update path is set, loaded as data, then attached to the loaded
 * modules. The folder, the cached Config.lng and the list of parties sit in one process-wide
 * object that the static methods of TChangementDeLangue share. A change runs in a fixed order:
 * refresh, load, ask each party, attach, tell each party. A refusal comes before anything is
 * attached, so the resources in use stay as they were. The URL routines, built on libcurl, serve
 * the refresh.
 */
#include "core/config/ChangementDeLangue.h"

#include <curl/curl.h>
#include <openssl/evp.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>

#include "core/systeme/ClientHttp.h"
#include "core/systeme/CryptographieMS.h"
#include "core/base/Exception.h"
#include "core/base/PagesDeCode.h"
#include "core/systeme/QVFile.h"
#include "core/base/RoutinesTexte.h"
#include "core/systeme/SessionWinHttp.h"
#include "core/base/Unicode.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

fs::path CheminFs(StringView AChemin) { return fs::path(StringVersUtf8(AChemin)); }

// ---------------------------------------------------------------------------------------------
// Process-wide state: the parties (the list exists only while it is not empty), the folder and
// the content of Config.lng. Used on the main thread only.

struct TImplChangementDeLangue {
  std::unique_ptr<TListeNotifiables> Liste;
  String Repertoire;                  // empty: the program's folder
  std::optional<String> ContenuConfig;  // read once; empty when absent or unreadable

  // Creates the list on demand; each caller here follows its use with LibererSiVide, except a
  // registration, which leaves the list with an entry.
  TListeNotifiables& ListeCreee() {
    if (!Liste) Liste = std::make_unique<TListeNotifiables>();
    return *Liste;
  }
  void LibererSiVide() {
    if (Liste && Liste->EstVide()) Liste.reset();
  }
};

// Allocated once and not destroyed, so a party that deregisters while static objects are being
// destroyed still finds the state.
TImplChangementDeLangue& Impl() {
  static auto* LImpl = new TImplChangementDeLangue();
  return *LImpl;
}

// An empty folder stays empty: a separator added to it would turn "no folder" into the root "/".
String AvecSeparateurFinal(String ARepertoire) {
  if (!ARepertoire.empty() && ARepertoire.back() != u'/') ARepertoire += u'/';
  return ARepertoire;
}

// Config.lng, read on the first need; its line breaks made CR LF.
const String& ContenuConfigLng() {
  // The reference returned points into the cache, which DefinirRepertoireProgramme empties: do not
  // keep it across that call. An absent file is remembered as an empty content, whereas an
  // exception raised below leaves the cache unset, so the next call reads again.
  TImplChangementDeLangue& I = Impl();
  if (!I.ContenuConfig) {
    String Contenu;
    const String Nom = TChangementDeLangue::RepertoireProgramme() + CNomFichierConfigLng;
    std::unique_ptr<TFileStream> Fichier;
    try {
      Fichier = std::make_unique<TFileStream>(Nom, fmOpenRead | fmShareDenyWrite);
    } catch (const EStreamError&) {
      // Absent or unreadable: read, with an empty content.
    }
    if (Fichier) {
      const Int64 Taille = Fichier->GetSize();
      // Checked before the buffer is allocated, so that the size of the file cannot dictate how
      // much memory is taken.
      if (Taille < 0 || static_cast<uint64_t>(Taille) > CTailleMaximaleConfigLng)
        throw EReadError(Texte(SFichierConfigLngTropGrand, {CTailleMaximaleConfigLng}));
      std::string Octets(static_cast<size_t>(Taille), '\0');
      if (Taille > 0) Fichier->ReadBuffer(Octets.data(), Taille);
      // The searches in this content look for CR LF alone, so a file saved with other line breaks
      // is matched only after this step.
      Contenu = NormaliserFinsDeLigne(AnsiVersString(Octets), SL_CRLF);
    }
    I.ContenuConfig = std::move(Contenu);
  }
  return *I.ContenuConfig;
}

// The value of a key searched after a line break: up to the next CR LF or the end.
bool ValeurApresSautDeLigne(StringView AContenu, StringView ACle, String& AValeur) {
  // The leading line break anchors the key to the start of a line, so it is not found inside
  // another key or a value; a key on the very first line is therefore not seen either. With
  // "[A]\r\nK=v\r\n" and the key "K=", the value is "v". AValeur is left untouched when the key is
  // missing.
  String Motif = u"\r\n";
  Motif.append(ACle);
  const size_t P = AContenu.find(Motif);
  if (P == StringView::npos) return false;
  const size_t Debut = P + Motif.size();
  const size_t Fin = AContenu.find(u"\r\n", Debut);
  AValeur = String(AContenu.substr(Debut, Fin == StringView::npos ? StringView::npos : Fin - Debut));
  return true;
}

// The ISO 639 language and ISO 3166 country of a Windows locale number; empty when unknown.
void NomsLocale(Cardinal ALocale, String& ALangue, String& APays) {
  // For example 1036 (0x040C) gives the locale "fr_FR", hence "fr" and "FR". A number that names a
  // language alone gives an empty country, and the caller then has no pair to search for.
  ALangue.clear();
  APays.clear();
  if (ALocale == 0) return;
  char Locale[ULOC_FULLNAME_CAPACITY] = {};
  UErrorCode Erreur = U_ZERO_ERROR;
  const int32_t N = uloc_getLocaleForLCID(ALocale, Locale, sizeof Locale, &Erreur);
  // ICU reports a result that fills the buffer without its final zero as a warning, which
  // U_FAILURE does not catch; it is tested apart because the name is next read as a C string.
  if (U_FAILURE(Erreur) || N <= 0 || Erreur == U_STRING_NOT_TERMINATED_WARNING) return;
  char Langue[ULOC_LANG_CAPACITY] = {};
  char Pays[ULOC_COUNTRY_CAPACITY] = {};
  uloc_getLanguage(Locale, Langue, sizeof Langue, &Erreur);
  uloc_getCountry(Locale, Pays, sizeof Pays, &Erreur);
  if (U_FAILURE(Erreur)) return;
  ALangue = S(Langue);
  APays = S(Pays);
}

// The URL as traces give it: without its user name and password.
String UrlSansIdentifiants(StringView AUrl) {
  const size_t Schema = AUrl.find(u"://");
  if (Schema == StringView::npos) return String(AUrl);
  const size_t Debut = Schema + 3;
  const size_t FinAutorite = AUrl.find_first_of(u"/?#", Debut);
  const StringView Autorite = AUrl.substr(Debut, FinAutorite == StringView::npos ? StringView::npos : FinAutorite - Debut);
  const size_t Arobase = Autorite.rfind(u'@');
  if (Arobase == StringView::npos) return String(AUrl);
  String R(AUrl.substr(0, Debut));
  R.append(AUrl.substr(Debut + Arobase + 1));
  return R;
}

// A part that the URL does not have makes curl_url_get return an error, given here as an empty
// text. The string belongs to libcurl and is released with curl_free once converted.
String PartieUrl(CURLU* AUrl, CURLUPart APartie, unsigned AOptions = 0) {
  char* Valeur = nullptr;
  if (curl_url_get(AUrl, APartie, &Valeur, AOptions) != CURLUE_OK || !Valeur) return {};
  String R = Utf8VersString(Valeur);
  curl_free(Valeur);
  return R;
}

// Nothing is written to AUrlDecomposee until the whole URL has been accepted, so a failure leaves
// it as it was. Schemes that libcurl does not support are accepted too; they leave Https at the
// value the caller had.
CURLUcode Decomposer(StringView AUrl, TypeUrlDecomposee& AUrlDecomposee) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> Url(curl_url(), &curl_url_cleanup);
  if (!Url) return CURLUE_OUT_OF_MEMORY;
  const CURLUcode Code = curl_url_set(Url.get(), CURLUPART_URL, StringVersUtf8(AUrl).c_str(), CURLU_NON_SUPPORT_SCHEME);
  if (Code != CURLUE_OK) return Code;
  const String Schema = MinusculesAscii(PartieUrl(Url.get(), CURLUPART_SCHEME));
  if (Schema == u"http") AUrlDecomposee.Https = false;
  if (Schema == u"https") AUrlDecomposee.Https = true;
  AUrlDecomposee.NomServeur = PartieUrl(Url.get(), CURLUPART_HOST);
  const std::string Port = StringVersUtf8(PartieUrl(Url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT));
  AUrlDecomposee.PortIp = Port.empty() ? 0 : static_cast<Word>(std::stoul(Port));  // checked by libcurl
  AUrlDecomposee.Identifiant = PartieUrl(Url.get(), CURLUPART_USER);
  AUrlDecomposee.MotDePasse = PartieUrl(Url.get(), CURLUPART_PASSWORD);
  AUrlDecomposee.ParamUrl = PartieUrl(Url.get(), CURLUPART_PATH);
  const String Requete = PartieUrl(Url.get(), CURLUPART_QUERY);
  const String Fragment = PartieUrl(Url.get(), CURLUPART_FRAGMENT);
  // Query and fragment come back without their marks, which are put back here: "?a=1" and "#b"
  // give "?a=1#b".
  AUrlDecomposee.ExtraInfo.clear();
  if (!Requete.empty()) AUrlDecomposee.ExtraInfo += u"?" + Requete;
  if (!Fragment.empty()) AUrlDecomposee.ExtraInfo += u"#" + Fragment;
  return CURLUE_OK;
}

// The published digest: the first word of the text, 64 hexadecimal digits in either case.
bool EmpreintePubliee(const TBytes& ACorps, TypeEmpreinteSHA256& AEmpreinte) {
  const String Texte = AnsiVersString(std::string_view(reinterpret_cast<const char*>(ACorps.data()), ACorps.size()));
  // A search that finds nothing returns npos, brought back to the size so that substr stays in
  // range: an empty or blank body gives an empty word, and a word that runs to the end needs no
  // final line break.
  const size_t Debut = std::min(Texte.find_first_not_of(u" \t\r\n"), Texte.size());
  const size_t Fin = std::min(Texte.find_first_of(u" \t\r\n", Debut), Texte.size());
  try {
    HexaVersEmpreinteSHA256(MajusculesAscii(StringView(Texte).substr(Debut, Fin - Debut)), AEmpreinte);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// URL routines

Boolean EssayerDecomposerUrl(StringView AUrl, TypeUrlDecomposee& AUrlDecomposee) {
  return Decomposer(AUrl, AUrlDecomposee) == CURLUE_OK;
}

// Same parsing as EssayerDecomposerUrl, but a failure is raised with libcurl's code and its text
// instead of returned as false.
void DecomposerUrl(TypeUrlDecomposee& AUrlDecomposee, StringView AUrl) {
  const CURLUcode Code = Decomposer(AUrl, AUrlDecomposee);
  if (Code != CURLUE_OK) throw EExceptionWinhttp(static_cast<Cardinal>(Code), S(curl_url_strerror(Code)));
}

// No user name means no header at all, even if the URL has a password.
String EnteteAutorisationBasique(const TypeUrlDecomposee& AUrl) {
  if (AUrl.Identifiant.empty()) return {};
  const std::string Clair = StringVersAnsi(AUrl.Identifiant + u":" + AUrl.MotDePasse);
  // Four characters for each group of three bytes begun, plus one for the zero that
  // EVP_EncodeBlock writes at the end. Five bytes need 4 * 2 + 1 = 9; the call returns 8, and the
  // resize drops the zero.
  std::string Base64(4 * ((Clair.size() + 2) / 3) + 1, '\0');
  const int N = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(Base64.data()),
                                reinterpret_cast<const unsigned char*>(Clair.data()), static_cast<int>(Clair.size()));
  Base64.resize(static_cast<size_t>(std::max(N, 0)));
  return u"Authorization: Basic " + S(Base64);
}

// ---------------------------------------------------------------------------------------------
// TListeNotifiables

void TListeNotifiables::Enregistrer(const TRef<INotifiableChangementDeLangue>& ANotifiable) {
  // Duplicates are not filtered: a party registered twice is called twice per change, and
  // Desenregistrer, which removes the first match only, must then be called twice.
  FListe.push_back(ANotifiable);
}

Boolean TListeNotifiables::Desenregistrer(const TRef<INotifiableChangementDeLangue>& ANotifiable) {
  const auto P = std::find(FListe.begin(), FListe.end(), ANotifiable);
  if (P == FListe.end()) return false;
  FListe.erase(P);
  return true;
}

Boolean TListeNotifiables::ChargerModuleDeRessources(const String& AFichierRessources,
                                                     const String& ACheminMiseAJour, TCustomTraceur* ATraceur) {
  // Local on purpose for every way out: its destructor releases the handle if it was not handed
  // over, as after a refusal.
  TModuleDeRessources Module(AFichierRessources, ATraceur);
  if (!ACheminMiseAJour.empty()) {
    // A failed refresh never stops the change: the file on disk is used as it is.
    try {
      // Done before the first call of Handle, which keeps the module it loads: a file replaced
      // after that would not be the one attached.
      Module.MettreAJour(ACheminMiseAJour);
    } catch (const std::exception& E) {
      if (ATraceur) {
        // Our own exceptions carry a UTF-16 message, taken as it is; for the others the text of
        // what() is converted from UTF-8.
        const auto* Q = dynamic_cast<const Exception*>(&E);
        ATraceur->TracerChaine(Texte(STraceEchecMiseAJourErreur, {AFichierRessources, Q ? Q->Message() : S(E.what())}));
      }
    }
  }
  // Asked without taking ownership, so the parties examine the very module that
  // AttacherATousLesModules then hands to the first loaded module.
  const THandleModule Handle = Module.Handle(false);
  if (Handle == 0) return false;
  // The list as it stands at each step: a party that registers during the change (the
  // dictionary, created by a text asked meanwhile) takes part from then on. Each party is held
  // while it is called.
  for (size_t I = 0; I < FListe.size(); ++I) {
    const TRef<INotifiableChangementDeLangue> Partie = FListe[I];
    // First pass: one refusal ends the change while no module has been attached.
    if (!Partie->PreparerChangementDeLangue(Handle)) return false;
  }
  Module.AttacherATousLesModules();
  for (size_t I = 0; I < FListe.size(); ++I) {
    const TRef<INotifiableChangementDeLangue> Partie = FListe[I];
    // Second pass, once the new resources are in place: a party can reload its texts from them,
    // and its answer can no longer stop the change.
    Partie->ValiderChangementDeLangue(Handle);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// TModuleDeRessources

TModuleDeRessources::TModuleDeRessources(const String& ANomFichier, TCustomTraceur* ATraceur)
    : FNomFichier(ANomFichier), FTraceur(ATraceur) {}

TModuleDeRessources::~TModuleDeRessources() {
  if (FDernierHandle != 0) LibererModule(FDernierHandle);
}

void TModuleDeRessources::Tracer(const TResourceString& ATexte, std::initializer_list<TVarRec> AArguments) {
  if (FTraceur) FTraceur->TracerChaine(Texte(ATexte, AArguments));
}

// With AAppelantProprietaire true the handle passes to the caller and is forgotten here, so the
// next call loads the file again; with false it stays ours and is returned again. A failed load is
// traced and gives 0, and as nothing is kept, the next call tries anew.
THandleModule TModuleDeRessources::Handle(Boolean AAppelantProprietaire) {
  if (FDernierHandle == 0) {
    try {
      FDernierHandle = ChargerModuleCommeDonnees(FNomFichier);
    } catch (const Exception& E) {
      Tracer(STraceEchecChargementModule, {FNomFichier, E.Message()});
      return 0;
    }
  }
  const THandleModule Handle = FDernierHandle;
  if (AAppelantProprietaire) FDernierHandle = 0;
  return Handle;
}

void TModuleDeRessources::AttacherATousLesModules() {
  Tracer(STraceChargementModule, {FNomFichier});
  for (const TModuleCharge& Module : ModulesCharges()) {
    // Releases the language module attached by an earlier change. A module whose resources are its
    // own has ResInstance equal to Instance, and releasing that would unload the module itself.
    if (Module.ResInstance != 0 && Module.ResInstance != Module.Instance) LibererModule(Module.ResInstance);
    // Each loaded module receives a handle of its own, since each releases its own at the next
    // change. The first takes the handle already loaded; the following ones make Handle load the
    // file again.
    DefinirInstanceRessources(Module.Instance, Handle(true));
  }
}

Boolean TModuleDeRessources::MettreAJour(const String& ACheminMiseAJour) {
  const String Url = ACheminMiseAJour + Utf8VersString(CheminFs(FNomFichier).filename().string());
  Tracer(STraceMiseAJourDepuis, {FNomFichier, UrlSansIdentifiants(Url)});
  TypeUrlDecomposee Decomposee;
  DecomposerUrl(Decomposee, Url);
  const TClientHttp Client(nullptr, Decomposee.NomServeur, Decomposee.PortIp);
  // The credentials never travel in clear.
  const String Entetes = Decomposee.Https ? EnteteAutorisationBasique(Decomposee) : String();
  auto Obtenir = [&](const String& AChemin, size_t ATailleMaximale) {
    auto Requete = std::make_unique<TRequeteHttp>(Client, u"GET", AChemin, Decomposee.Https);
    // Without redirections the answer comes from the server that the update path names, and a 3xx
    // status counts below as a failure, like any status other than 200.
    Requete->SetSuivreRedirections(false);
    Requete->SetTailleMaximaleReponse(ATailleMaximale);
    Requete->Executer({}, Entetes);
    return Requete;
  };

  Boolean AJour = false;
  TypeEmpreinteSHA256 Publiee{};
  // The digest is fetched first: it is small, and when it matches the local file the module is not
  // downloaded.
  const auto RequeteEmpreinte = Obtenir(Decomposee.ParamUrl + CExtensionEmpreinteModule, CTailleMaximaleEmpreintePubliee);
  const bool EmpreinteConnue =
      RequeteEmpreinte->StatutReponse() == u"200" && EmpreintePubliee(RequeteEmpreinte->Reponse(), Publiee);
  // Without a readable published digest there is nothing to check a download against, so the local
  // file is kept and the result is false.
  if (!EmpreinteConnue) {
    Tracer(STraceEmpreinteIntrouvable, {FNomFichier, RequeteEmpreinte->StatutReponse()});
  } else {
    std::error_code Erreur;
    // The error code form does not throw: a path that cannot be examined counts as absent and
    // leads to the download.
    if (fs::exists(CheminFs(FNomFichier), Erreur)) {
      // Closed at the end of this block, hence before the file is replaced further down.
      TFileStream Local(FNomFichier, fmOpenRead | fmShareDenyWrite);
      TypeEmpreinteSHA256 Empreinte{};
      CalculerSHA256Flux(Local, Empreinte);
      AJour = Empreinte == Publiee;
      Tracer(AJour ? STraceEmpreinteOK : STraceEmpreinteInvalide, {FNomFichier});
    }
    if (!AJour) {
      const auto RequeteModule = Obtenir(Decomposee.ParamUrl, CTailleMaximaleModuleDeRessources);
      const TBytes& Corps = RequeteModule->Reponse();
      TypeEmpreinteSHA256 Recue{};
      if (RequeteModule->StatutReponse() == u"200") CalculerSHA256(Corps.data(), Corps.size(), Recue);
      if (RequeteModule->StatutReponse() != u"200") {
        Tracer(STraceModuleIntrouvable, {FNomFichier, RequeteModule->StatutReponse()});
      } else if (Recue != Publiee) {
        Tracer(STraceEmpreinteRecueIncorrecte, {FNomFichier});
      } else {
        // A well-formed module only, and written whole or not at all.
        LireModuleDeRessources(Corps.data(), Corps.size(), FNomFichier);
        // Zero means written; any other value is a system error code, which strerror turns into
        // the message.
        if (const int Code = EcrireFichierAtomique(FNomFichier, Corps.data(), Corps.size(), 0644))
          throw EWriteError(Texte(SEcritureModuleImpossible, {FNomFichier, Utf8VersString(std::strerror(Code))}));
        AJour = true;
      }
    }
  }
  Tracer(AJour ? STraceEstAJour : STraceEchecMiseAJour, {FNomFichier});
  return AJour;
}

// ---------------------------------------------------------------------------------------------
// TChangementDeLangue

Boolean TChangementDeLangue::EnregistrerNotifiable(const TRef<INotifiableChangementDeLangue>& ANotifiable) {
  Impl().ListeCreee().Enregistrer(ANotifiable);
  return true;
}

Boolean TChangementDeLangue::DesenregistrerNotifiable(const TRef<INotifiableChangementDeLangue>& ANotifiable) {
  // ListeCreee may make a list just for this search; LibererSiVide drops it again, so an unknown
  // party gives false and leaves no empty list behind.
  TImplChangementDeLangue& I = Impl();
  const Boolean Present = I.ListeCreee().Desenregistrer(ANotifiable);
  I.LibererSiVide();
  return Present;
}

Boolean TChangementDeLangue::MenuChangementDeLangueAutorise() {
  // Exact case, and after a line break, like the keys that ValeurApresSautDeLigne finds.
  return ContenuConfigLng().find(u"\r\nMenuChangementDeLangue=Visible") != String::npos;
}

String TChangementDeLangue::CheminMiseAJour() {
  String Valeur;
  ValeurApresSautDeLigne(ContenuConfigLng(), u"CheminMiseAJour=", Valeur);
  return Valeur;
}

String TChangementDeLangue::NomModulePourLaLocale(Cardinal ALocale, Boolean AAvecVerifPresenceDll) {
  const String& Contenu = ContenuConfigLng();
  // No Config.lng, or an empty one, is not an error: the empty name tells the caller that there is
  // no language to load. A content in which no line fits raises an exception at the end.
  if (Contenu.empty()) return {};
  String Langue, Pays;
  NomsLocale(ALocale, Langue, Pays);
  const String Paire = Langue.empty() || Pays.empty() ? String() : Langue + u"-" + Pays;
  const bool MiseAJourPossible = !CheminMiseAJour().empty();
  const String Repertoire = RepertoireProgramme();
  for (size_t Debut = 0; Debut < Contenu.size();) {
    size_t Fin = Contenu.find(u"\r\n", Debut);
    if (Fin == String::npos) Fin = Contenu.size();
    const StringView Ligne = StringView(Contenu).substr(Debut, Fin - Debut);
    // Skips the CR LF. After a last line without one, Debut lies past the size and the loop ends.
    Debut = Fin + 2;
    const size_t Egal = Ligne.find(u'=');
    if (Egal == StringView::npos || Egal + 1 >= Ligne.size()) continue;
    const StringView Cle = Ligne.substr(0, Egal);
    // The first fitting line in the order of the file wins, not the most precise one: the file
    // must list "fr-CA=" before "fr=" and "Defaut=" last. For a fr-FR locale, "fr-CA=a.dll",
    // "fr=b.dll", "Defaut=c.dll" then give b.dll.
    if (!((!Paire.empty() && Cle == Paire) || Cle == Langue || Cle == u"Defaut")) continue;
    const String Candidat = Repertoire + String(Ligne.substr(Egal + 1));
    std::error_code Erreur;
    // A missing file is passed over for the next fitting line, unless an update path is set, since
    // the refresh may then download it.
    if (!AAvecVerifPresenceDll || MiseAJourPossible || fs::exists(CheminFs(Candidat), Erreur)) return Candidat;
  }
  throw Exception(Texte(SFichierConfigLngIncorrect));
}

Boolean TChangementDeLangue::ChargerModuleDeRessources(Cardinal ALocale, TCustomTraceur* ATraceur) {
  const String Fichier = NomModulePourLaLocale(ALocale, true);
  if (Fichier.empty()) return false;
  return ChargerModuleDeRessources(Fichier, ATraceur);
}

Boolean TChangementDeLangue::ChargerModuleDeRessources(const String& AFichierRessources, TCustomTraceur* ATraceur) {
  TImplChangementDeLangue& I = Impl();
  const String Chemin = CheminMiseAJour();
  // A destructor does the release so that it also happens when the change throws; the list made
  // below for a program without parties does not outlive the call.
  struct TLiberation {
    TImplChangementDeLangue& I;
    ~TLiberation() { I.LibererSiVide(); }
  } Liberation{I};
  return I.ListeCreee().ChargerModuleDeRessources(AFichierRessources, Chemin, ATraceur);
}

void TChangementDeLangue::DefinirRepertoireProgramme(const String& ARepertoire) {
  TImplChangementDeLangue& I = Impl();
  I.Repertoire = ARepertoire.empty() ? String() : AvecSeparateurFinal(ARepertoire);
  // The cached content came from the former folder; the next need reads Config.lng from the new
  // one.
  I.ContenuConfig.reset();
}

String TChangementDeLangue::RepertoireProgramme() {
  const TImplChangementDeLangue& I = Impl();
  if (!I.Repertoire.empty()) return I.Repertoire;
  // The folder of the main module's file, worked out at each call while no folder has been set.
  return AvecSeparateurFinal(Utf8VersString(CheminFs(NomFichierModule(HInstancePrincipal)).parent_path().string()));
}

}  // namespace qv
