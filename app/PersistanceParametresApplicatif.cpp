/*
 * Keeps the application settings as an XML document in memory, loaded from one file and written
 * back whole. Construction runs Charger, which ends with a usable document in each case: the
 * file's own, or an empty root when the file is missing or unreadable. In the second case a copy
 * obtained from the collector is held beside it as a read-only fallback. Owners look up their
 * section with ChercherSection, rebuild it with DeclarerSection and then call Enregistrer;
 * sections found in the fallback reach the file only when their owner declares them anew.
 */
#include "app/PersistanceParametresApplicatif.h"

#include <filesystem>

#include "app/CmdLine.h"
#include "app/InformationApplication.h"
#include "core/base/Chaines.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVPath.h"
#include "core/config/JournalEvenements.h"
#include "core/config/Registre.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

namespace fs = std::filesystem;

QV_RESOURCESTRING(SParametresTagInvalide, u"Section de paramètres \"%s\" : ce n'est pas un nom d'élément")
QV_RESOURCESTRING(STitreParametresIllisibles, u"Fichier de paramètres illisible")
QV_RESOURCESTRING(SParametresMisDeCote, u"%s : %s ; mis de côté sous %s, les paramètres repartent de zéro")
QV_RESOURCESTRING(SParametresNonMisDeCote, u"%s : %s ; impossible de le mettre de côté (%s), les paramètres repartent de zéro")

namespace {
constexpr char16_t CRacine[] = u"ROOT";
// The same attribute name serves two purposes: on the root it holds the application's version as
// text, on a section a whole number chosen by the section's owner.
constexpr char16_t CVersion[] = u"VERSION";
}  // namespace

// The name follows the running program, so two differently named programs keep separate settings:
// "/opt/qv/serveur" gives "serveur.xcfg" in the configuration folder. The fixed name is used when
// the command line carries no program name.
String TPersistanceParametresApplicatif::NomFichierParDefaut() {
  String Programme = ExtractFileName(TCmdLine::ParamStr(0));
  if (Programme.empty()) Programme = u"quorvale-serveur";
  return IncludeTrailingPathDelimiter(RepertoireConfigurationServeur()) + ChangeFileExt(Programme, u".xcfg");
}

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(bool ALiberationAutomatique,
                                                                   const String& ANomFichier,
                                                                   TRef<IRecuperateurConfiguration> ARecuperateur)
    : TObjetInterfacable(ALiberationAutomatique),
      FNomFichier(ANomFichier.empty() ? NomFichierParDefaut() : ANomFichier),
      FRecuperateur(std::move(ARecuperateur)) {
  // Must come last, since it reads both members set above. Being called from a constructor, it
  // runs this class's Charger, not an override in a derived class.
  Charger();
}

TRef<IPersistanceParametresApplicatif> CreerPersistanceParametresApplicatif() {
  return TRef<IPersistanceParametresApplicatif>(
      Creer<TPersistanceParametresApplicatif>(true, String(), CreerRecuperateurConfiguration()).get());
}

void TPersistanceParametresApplicatif::Charger() {
  // Both documents are dropped first, so a failed reload cannot leave old settings or an old
  // fallback in use.
  FDocument.reset();
  FDocumentCollecte.reset();
  std::error_code Erreur;
  // The link itself is examined, not its target, so a dangling link counts as present and goes
  // through the failure path. Only a file that is really absent is treated as a plain first start,
  // with nothing set aside or journalled.
  const fs::file_status Etat = fs::symlink_status(detail::CheminSysteme(FNomFichier), Erreur);
  if (Etat.type() != fs::file_type::not_found) {
    try {
      FDocument.emplace(ChargerDocumentParametres(FNomFichier, CTailleMaxDocumentXml));
    } catch (const Exception& E) {
      MettreDeCote(E.Message());
    }
  }
  if (!FDocument) RepartirAZero();
}

// A damaged file is kept for whoever wants to look at it or mend it; the settings fall back
// to their owners' defaults or to the previous version's copy.
void TPersistanceParametresApplicatif::MettreDeCote(const String& ARaison) {
  // "serveur.xcfg" becomes "serveur.xcfg.bad"; the rename replaces a file already set aside under
  // that name. If it fails, the file stays where it is and the event gives the system's reason
  // instead of the new name.
  const String Ecart = FNomFichier + u".bad";
  std::error_code Erreur;
  fs::rename(detail::CheminSysteme(FNomFichier), detail::CheminSysteme(Ecart), Erreur);
  const String Detail = Erreur ? Texte(SParametresNonMisDeCote, {FNomFichier, ARaison, Utf8VersString(Erreur.message())})
                               : Texte(SParametresMisDeCote, {FNomFichier, ARaison, Ecart});
  AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), Texte(STitreParametresIllisibles), Detail, 1);
}

void TPersistanceParametresApplicatif::RepartirAZero() {
  // The empty root is set up before the collector is asked, so the store works even without a
  // collector or when it raises.
  FDocument.emplace(CRacine);
  FDocumentCollecte.reset();
  if (!FRecuperateur) return;
  try {
    FRecuperateur->Recuperer(FDocumentCollecte);
  } catch (const std::exception&) {
    // Whatever was filled in before the failure is dropped, so that ChercherSection never reads
    // from a half-recovered copy.
    FDocumentCollecte.reset();
    JournaliserExceptionIgnoree(u"TPersistanceParametresApplicatif.Charger (collecteur)");
  }
}

// The result speaks for the settings file alone: a failure of the collector's copy is journalled
// and still gives true. The copy is attempted only once the file is written, so it never gets
// ahead of it.
bool TPersistanceParametresApplicatif::Enregistrer() {
  if (!FDocument) return false;
  try {
    if (const TRef<IInformationApplication> Info = GetInformationApplication())
      FDocument->Racine().DefinirAttribut(CVersion, VersionEnChaine(Info->GetVersion(), u"."));
    std::error_code Erreur;
    // A failure here is not examined; the write that follows decides the result.
    fs::create_directories(detail::CheminSysteme(ExtractFilePath(FNomFichier)), Erreur);
    FDocument->EnregistrerFichier(FNomFichier);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TPersistanceParametresApplicatif.Enregistrer");
    return false;
  }
  if (FRecuperateur) {
    try {
      FRecuperateur->Sauvegarder(*FDocument);
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"TPersistanceParametresApplicatif.Enregistrer (collecteur)");
    }
  }
  return true;
}

TNoeudXml TPersistanceParametresApplicatif::GetRacine() { return FDocument ? FDocument->Racine() : TNoeudXml(); }

namespace {
// The VERSION of a section: 1 when missing or not a number.
Integer VersionSection(const TNoeudXml& ANoeud) {
  Integer R = 1;
  return LireEntierParametres(ANoeud.Attribut(CVersion), R) ? R : 1;
}
}  // namespace

bool TPersistanceParametresApplicatif::ChercherSection(const String& ATag, TNoeudXml& ANoeud, Integer& AVersion,
                                                       bool& ADepuisCollecteur) {
  // The store's own section wins and the fallback is consulted only for one that is missing. When
  // ADepuisCollecteur is true, the node belongs to the other document, so changes made to it are
  // not saved by Enregistrer. When nothing is found, AVersion keeps the caller's value.
  ADepuisCollecteur = false;
  ANoeud = GetRacine().SelectionnerElement(ATag);
  if (ANoeud.EstNul() && FDocumentCollecte) {
    ANoeud = FDocumentCollecte->Racine().SelectionnerElement(ATag);
    ADepuisCollecteur = !ANoeud.EstNul();
  }
  if (ANoeud.EstNul()) return false;
  AVersion = VersionSection(ANoeud);
  return true;
}

void TPersistanceParametresApplicatif::DeclarerSection(const String& ATag, Integer AVersion, TNoeudXml& ANoeud,
                                                       bool ARecreer) {
  // Works on the current document alone; a section known only to the fallback is created here as a
  // new, empty one.
  TNoeudXml Racine = GetRacine();
  ANoeud = Racine.SelectionnerElement(ATag);
  // Refused before anything is removed: a path selects a section but does not name a new one.
  if ((ANoeud.EstNul() || ARecreer) && !EstNomXml(ATag)) throw EExceptionXML(Texte(SParametresTagInvalide, {ATag}));
  if (!ANoeud.EstNul() && ARecreer) ANoeud.Supprimer();
  if (ANoeud.EstNul()) ANoeud = Racine.AjouterElement(ATag);
  // A zero version leaves the attribute alone. A new section declared with 0 therefore has no
  // VERSION and ChercherSection reports it as 1.
  if (AVersion != 0) ANoeud.DefinirAttribut(CVersion, IntToStr(AVersion));
}

}  // namespace qv
