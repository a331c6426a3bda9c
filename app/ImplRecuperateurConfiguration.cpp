/*
 * Keeps an application's XML settings in one file per major and minor version, so that a later
 * version can take over those of an earlier one. CreerRecuperateurConfiguration works out the
 * folder from the application's information and makes the object only when that folder can be
 * used. Sauvegarder then writes the current version's file, while Recuperer loads the one of the
 * highest older version. NomFichierVersion and VersionDuNomFichier write and read the same name
 * format, so they must change together.
 */
#include "app/ImplRecuperateurConfiguration.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/InformationApplication.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVPath.h"

namespace qv {

namespace fs = std::filesystem;

QV_RESOURCESTRING(SCollecteIgnoree, u"Configuration de la version précédente ignorée")
QV_RESOURCESTRING(SParametresRacineInvalide, u"élément racine \"%s\" au lieu de \"ROOT\"")

namespace {
constexpr char16_t CExtensionCollecte[] = u".mxcfg";
constexpr char16_t CRacineParametres[] = u"ROOT";
constexpr char16_t CEditeurCollecte[] = u"Quorvale";

// One folder name of the collector's path: not empty, not "." nor "..", without delimiter.
bool NomDossierCollecteValide(const String& ANom) {
  return !ANom.empty() && ANom != u"." && ANom != u".." && ANom.find(u'/') == String::npos &&
         ANom.find(u'\0') == String::npos;
}
}  // namespace

// Another root element raises EExceptionXML, the type Recuperer catches, so a foreign XML file is
// journalled instead of being returned.
TDocumentXml ChargerDocumentParametres(const String& AFichier, size_t ATailleMax) {
  TDocumentXml Document = TDocumentXml::ChargerFichier(AFichier, ATailleMax);
  const String Racine = Document.Racine().Nom();
  if (Racine != CRacineParametres) throw EExceptionXML(Texte(SParametresRacineInvalide, {Racine}));
  return Document;
}

// At most nine digits, so that it fits an Integer.
bool LireEntierParametres(StringView ATexte, Integer& AValeur) {
  if (ATexte.empty() || ATexte.size() > 9) return false;
  Integer R = 0;
  for (char16_t C : ATexte) {
    if (C < u'0' || C > u'9') return false;
    R = R * 10 + (C - u'0');
  }
  // Set only once every character has passed, so a refused text leaves the caller's value
  // untouched.
  AValeur = R;
  return true;
}

TRecuperateurConfiguration::TRecuperateurConfiguration(bool ALiberationAutomatique, const String& ARepertoire,
                                                       const TypeVersion& AVersion)
    : TObjetInterfacable(ALiberationAutomatique), FRepertoire(ARepertoire) {
  if (!AVersion.Numeros.empty()) FMajeure = AVersion.Numeros[0];
  if (AVersion.Numeros.size() > 1) FMineure = AVersion.Numeros[1];
}

String TRecuperateurConfiguration::NomFichierVersion(Integer AMajeure, Integer AMineure) {
  // The minor number is padded with a space to two characters: 7 and 3 give "7- 3.mxcfg", 7 and 12
  // give "7-12.mxcfg".
  return Format(u"%d-%2d", {AMajeure, AMineure}) + CExtensionCollecte;
}

bool TRecuperateurConfiguration::VersionDuNomFichier(StringView ANom, Integer& AMajeure, Integer& AMineure) {
  const StringView Extension(CExtensionCollecte);
  if (ANom.size() <= Extension.size() || ANom.substr(ANom.size() - Extension.size()) != Extension) return false;
  const StringView Racine = ANom.substr(0, ANom.size() - Extension.size());
  const size_t Tiret = Racine.find(u'-');
  if (Tiret == StringView::npos) return false;
  StringView Second = Racine.substr(Tiret + 1);
  // "%2d" writes a number of one digit after a space.
  if (Second.size() == 2 && Second[0] == u' ') Second.remove_prefix(1);
  // The outputs count only when the result is true: "7-x.mxcfg" is refused after AMajeure has
  // already become 7.
  return LireEntierParametres(Racine.substr(0, Tiret), AMajeure) && LireEntierParametres(Second, AMineure);
}

void TRecuperateurConfiguration::Sauvegarder(const TDocumentXml& ADocument) {
  std::error_code Erreur;
  fs::create_directories(detail::CheminSysteme(FRepertoire), Erreur);
  ADocument.EnregistrerFichier(TPath::Make(FRepertoire, NomFichierVersion(FMajeure, FMineure)));
}

void TRecuperateurConfiguration::Recuperer(std::optional<TDocumentXml>& ADocument) {
  ADocument.reset();
  String Retenu;
  Integer RetenuMajeure = 0, RetenuMineure = 0;
  for (const String& Nom : TDirectory::GetFiles(FRepertoire, String(u"*") + CExtensionCollecte, true)) {
    Integer A = 0, B = 0;
    if (!VersionDuNomFichier(Nom, A, B)) continue;
    const auto Version = std::pair(A, B);
    // Pairs compare the major number first, then the minor. For a current version 8.2 and files of
    // 7.12, 8.1, 8.2 and 9.0, the file of 8.1 is kept.
    if (Version > std::pair<Integer, Integer>(0, 0) && Version < std::pair(FMajeure, FMineure) &&
        (Retenu.empty() || Version > std::pair(RetenuMajeure, RetenuMineure))) {
      Retenu = Nom;
      RetenuMajeure = A;
      RetenuMineure = B;
    }
  }
  if (Retenu.empty()) return;
  const String Fichier = TPath::Make(FRepertoire, Retenu);
  try {
    // Loading comes before emplace, so a refused file leaves ADocument empty; no older file is
    // tried in its place.
    ADocument.emplace(ChargerDocumentParametres(Fichier, CTailleMaxConfigurationCollectee));
  } catch (const EExceptionXML& E) {
    AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAvertissement), Texte(SCollecteIgnoree),
                             Fichier + u" : " + E.Message(), 1);
  }
}

// ---------------------------------------------------------------------------------------------

String RepertoirePartageMachine() {
  // A variable set to an empty text still replaces the default;
  // RepertoireRecuperateurConfiguration then refuses the empty path and no collector is made.
  if (const char* Dossier = std::getenv("QV_DOSSIER_PARTAGE")) return Utf8VersString(Dossier);
  return u"/var/lib";
}

// Repertoire grows to the full path while Existant stops at the deepest folder present, the one
// whose write access matters. If only the first of the three folders exists, that folder is tested
// and the full path is still returned. An empty result means that no collector can work there.
String RepertoireRecuperateurConfiguration(const String& APartage, IInformationApplication& AInformation) {
  if (APartage.empty() || APartage.front() != u'/') return {};
  const String Noms[] = {CEditeurCollecte, AInformation.GetNomRepertoireProduit(),
                         AInformation.GetNomRepertoireApplication()};
  std::error_code Erreur;
  fs::path Existant = detail::CheminSysteme(APartage);
  if (!fs::is_directory(Existant, Erreur)) return {};
  String Repertoire = APartage;
  bool Present = true;
  for (const String& Nom : Noms) {
    // Names below a missing folder are checked too, since they still become part of the path.
    if (!NomDossierCollecteValide(Nom)) return {};
    Repertoire = TPath::Make(Repertoire, Nom);
    if (!Present) continue;
    const fs::path Suivant = Existant / detail::CheminSysteme(Nom);
    const fs::file_status Etat = fs::status(Suivant, Erreur);
    if (Etat.type() == fs::file_type::not_found) {
      Present = false;
    } else if (Etat.type() != fs::file_type::directory) {
      return {};
    } else {
      Existant = Suivant;
    }
  }
  // The collector creates what is missing below the deepest folder present.
  if (::access(Existant.c_str(), W_OK | X_OK) != 0) return {};
  return Repertoire;
}

TRef<IRecuperateurConfiguration> CreerRecuperateurConfiguration() {
  const TRef<IInformationApplication> Information = GetInformationApplication();
  if (!Information) return {};
  const String Repertoire = RepertoireRecuperateurConfiguration(RepertoirePartageMachine(), *Information);
  if (Repertoire.empty()) return {};
  return TRef<IRecuperateurConfiguration>(
      Creer<TRecuperateurConfiguration>(true, Repertoire, Information->GetVersion()).get());
}

}  // namespace qv
