#include "app/PersistanceParametresApplicatif.h"

#include <filesystem>

#include "app/CmdLine.h"
#include "app/InformationApplication.h"
#include "core/base/Chaines.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVPath.h"
#include "core/config/Registre.h"
#include "core/base/Unicode.h"

namespace qv {

namespace fs = std::filesystem;

namespace {
constexpr char16_t CRacine[] = u"ROOT";
constexpr char16_t CVersion[] = u"VERSION";
}  // namespace

TNoeudXml EnfantNomme(const TNoeudXml& ANoeud, StringView ANom) {
  if (ANoeud.EstNul()) return {};
  for (const TNoeudXml& E : ANoeud.Enfants())
    if (E.EstElement() && E.Nom() == ANom) return E;
  return {};
}

bool TexteEnfant(const TNoeudXml& ANoeud, StringView ANom, String& ATexte) {
  const TNoeudXml E = EnfantNomme(ANoeud, ANom);
  if (E.EstNul()) return false;
  ATexte = E.Texte();
  return true;
}

void AjouterEnfantTexte(TNoeudXml& ANoeud, StringView ANom, StringView ATexte) {
  TNoeudXml E = ANoeud.AjouterElement(ANom);
  if (!ATexte.empty()) E.AjouterTexte(ATexte);
}

String TPersistanceParametresApplicatif::NomFichierParDefaut() {
  String Programme = ExtractFileName(TCmdLine::ParamStr(0));
  if (Programme.empty()) Programme = u"quorvale-serveur";
  return IncludeTrailingPathDelimiter(RepertoireConfigurationServeur()) + ChangeFileExt(Programme, u".xcfg");
}

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(bool ALiberationAutomatique,
                                                                   const String& ANomFichier)
    : TObjetInterfacable(ALiberationAutomatique), FNomFichier(ANomFichier.empty() ? NomFichierParDefaut() : ANomFichier) {
  Charger();
}

void TPersistanceParametresApplicatif::Charger() {
  FDocument.reset();
  std::error_code Erreur;
  const fs::path Chemin = detail::CheminSysteme(FNomFichier);
  if (fs::exists(Chemin, Erreur)) {
    try {
      TDocumentXml Document = TDocumentXml::ChargerFichier(FNomFichier);
      if (Document.Racine().Nom() == CRacine) FDocument.emplace(std::move(Document));
    } catch (const Exception&) {
    }
    // A damaged file is dropped: the settings fall back to their owners' defaults.
    if (!FDocument) fs::remove(Chemin, Erreur);
  }
  if (!FDocument) FDocument.emplace(CRacine);
}

bool TPersistanceParametresApplicatif::Enregistrer() {
  try {
    if (const TRef<IInformationApplication> Info = GetInformationApplication())
      FDocument->Racine().DefinirAttribut(CVersion, VersionEnChaine(Info->GetVersion(), u"."));
    std::error_code Erreur;
    fs::create_directories(detail::CheminSysteme(ExtractFilePath(FNomFichier)), Erreur);
    FDocument->EnregistrerFichier(FNomFichier);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

TNoeudXml TPersistanceParametresApplicatif::GetRacine() { return FDocument ? FDocument->Racine() : TNoeudXml(); }

bool TPersistanceParametresApplicatif::ChercherSection(const String& ATag, TNoeudXml& ANoeud, Integer& AVersion,
                                                       bool& ADepuisCollecteur) {
  ADepuisCollecteur = false;
  ANoeud = EnfantNomme(GetRacine(), ATag);
  if (ANoeud.EstNul()) return false;
  AVersion = 1;
  const std::string V = StringVersUtf8(ANoeud.Attribut(CVersion));
  if (!V.empty() && V.find_first_not_of("0123456789") == std::string::npos && V.size() < 10) AVersion = std::stoi(V);
  return true;
}

void TPersistanceParametresApplicatif::DeclarerSection(const String& ATag, Integer AVersion, TNoeudXml& ANoeud,
                                                       bool ARecreer) {
  TNoeudXml Racine = GetRacine();
  ANoeud = EnfantNomme(Racine, ATag);
  if (!ANoeud.EstNul() && ARecreer) ANoeud.Supprimer();
  if (ANoeud.EstNul()) ANoeud = Racine.AjouterElement(ATag);
  if (AVersion != 0) ANoeud.DefinirAttribut(CVersion, IntToStr(AVersion));
}

}  // namespace qv
