/*
 * Restores an archive in stages: the table of contents is read and checked by the subclass, then
 * each registered location plans its entries into one shared extraction, which stages the files
 * and puts them in place. The public Extraire overloads differ in how they open the archive and
 * meet in the private one; MiseTags makes the same check but tags entries instead. FDescriptif
 * keeps the last table of contents read, so what is derived from it means something after one of
 * these calls. Locations must be added beforehand and are handled in the order they were added.
 */
#include "admin/ExtracteurArchive.h"

#include <filesystem>

#include "core/base/AuFinal.h"
#include "core/base/Chaines.h"
#include "core/base/ResourceString.h"
#include "core/serial/Resultat.h"
#include "core/systeme/QVPath.h"
#include "admin/ConstructeurArchive.h"

namespace qv {

QV_RESOURCESTRING(SErreurExtracteurArchiveInconnu, u"Le contenu du fichier est corrompu")
QV_RESOURCESTRING(SErreurExtracteurArchiveIdent, u"Le contenu de l'archive ne correspond pas à la base courante")
QV_RESOURCESTRING(SErreurExtracteurArchiveNumeroHebergement,
                  u"Le numéro saisi lors de la génération des fichiers  n'est pas compatible avec votre n° d'hébergement.")
QV_RESOURCESTRING(SArchiveInvalide, u"Ce fichier n'est pas un fichier archive valide.")
QV_RESOURCESTRING(SPreparationInvalide, u"Ce fichier n'est pas un fichier de préparation de rentrée")
QV_RESOURCESTRING(SIdentificateurInvalide, u"'%s' n'est pas une valeur entière valide")
QV_RESOURCESTRING(SFichierProtege, u"L'archive remplacerait le fichier %s de la base en service")

QV_DEFINIR_CLASSE(TErreurExtracteurArchiveInconnu, TErreur)
QV_DEFINIR_CLASSE(TErreurExtracteurArchiveIdent, TErreur)
QV_DEFINIR_CLASSE(TErreurExtracteurArchiveNumeroHebergement, TErreur)

TErreurExtracteurArchiveInconnu::TErreurExtracteurArchiveInconnu(bool ALiberationAutomatique)
    : TErreur(ALiberationAutomatique, Texte(SErreurExtracteurArchiveInconnu)) {}
TErreurExtracteurArchiveIdent::TErreurExtracteurArchiveIdent(bool ALiberationAutomatique)
    : TErreur(ALiberationAutomatique, Texte(SErreurExtracteurArchiveIdent)) {}
TErreurExtracteurArchiveNumeroHebergement::TErreurExtracteurArchiveNumeroHebergement(bool ALiberationAutomatique)
    : TErreur(ALiberationAutomatique, Texte(SErreurExtracteurArchiveNumeroHebergement)) {}

// ---------------------------------------------------------------------------------------------

void TExtracteurArchive::AjouterEmplacement(std::unique_ptr<TEmplacementAArchiver> AEmplacement) {
  FListeEmplacements.push_back(std::move(AEmplacement));
}

// Must not return: DescriptifVerifie reads FDescriptif straight after calling it. It is virtual so
// that a subclass can give its own message for the same failure.
void TExtracteurArchive::DescriptifInvalide() {
  throw EResultat(Creer<TErreur>(true, Texte(SArchiveInvalide)));
}

TNoeudXml TExtracteurArchive::RacineDescriptif() const { return FDescriptif ? FDescriptif->Racine() : TNoeudXml(); }

bool TExtracteurArchive::LireDescriptif(TArchiveZipLue& AArchive) {
  // Emptied first, so that a failed read does not leave the previous archive's table of contents
  // visible through RacineDescriptif.
  FDescriptif.reset();
  const TEntreeZipLue* Entree = AArchive.Chercher(CNomDescriptifArchive);
  // The size is tested before the entry is read into memory; a missing entry, an empty one and one
  // that is too large all give the same answer.
  if (!Entree || Entree->Taille == 0 || Entree->Taille > static_cast<Int64>(CTailleMaxDocumentXml)) return false;
  // Only EExceptionXML becomes false; an exception of another type leaves the method and reaches
  // the caller of Extraire or MiseTags.
  try {
    TDocumentXml Document = TDocumentXml::Analyser(AArchive.Lire(*Entree));
    if (Document.Racine().EstNul() || Document.Racine().Nom() != u"InfosArchive") return false;
    FDescriptif.emplace(std::move(Document));
    return true;
  } catch (const EExceptionXML&) {
    return false;
  }
}

TNoeudXml TExtracteurArchive::DescriptifVerifie(TArchiveZipLue& AArchive) {
  if (!LireDescriptif(AArchive)) DescriptifInvalide();
  const TNoeudXml Racine = FDescriptif->Racine();
  // FDescriptif is already set here, so after a refusal by the subclass RacineDescriptif still
  // gives the refused table of contents.
  VerifierDescriptif(Racine);
  return Racine;
}

void TExtracteurArchive::Extraire(TArchiveZipLue& AArchive, bool AAnalyserCoherenceSeulement) {
  // Both results are reset before the check, so that a refused archive, or a call that only
  // checks, does not report the files of the previous extraction.
  FNombreExtraits = 0;
  FFichiersPlaces = {};
  const TNoeudXml Racine = DescriptifVerifie(AArchive);
  if (AAnalyserCoherenceSeulement) return;
  TExtractionArchive Extraction(AArchive);
  for (auto& Emplacement : FListeEmplacements) Emplacement->Extraire(Extraction, Racine);
  // Brings both paths to one form before comparing them. weakly_canonical resolves links in the
  // part of the path that exists and accepts a missing end, which suits targets that are not
  // created yet.
  const auto Canonique = [](const String& ANom) {
    std::error_code E;
    return std::filesystem::weakly_canonical(detail::CheminSysteme(ANom), E);
  };
  // Each planned target is compared with each protected file before Preparer, so that a refusal
  // comes while nothing is staged.
  for (const String& Cible : Extraction.Cibles())
    for (const String& Protege : FFichiersProteges)
      if (Canonique(Cible) == Canonique(Protege)) throw EArchiveZipRefusee(Texte(SFichierProtege, {Protege}));
  Extraction.Preparer();
  if (FAvantMiseEnPlace) FAvantMiseEnPlace();
  // Declared before MettreEnPlace because its function runs when the scope is left, also by an
  // exception: FFichiersPlaces is then filled even when the placing stops part way.
  TAuFinal Places([&] { FFichiersPlaces = Extraction.Places(); });
  Extraction.MettreEnPlace();
  // Reached only once the placing has succeeded, so after a failure the count stays 0 even if
  // FFichiersPlaces is not empty. The table of contents is recognised by its file name alone,
  // whatever its folder or case.
  for (const String& Cible : Extraction.Cibles())
    if (!detail::MemeNomSansCasse(ExtractFileName(Cible), CNomDescriptifArchive)) ++FNombreExtraits;
}

void TExtracteurArchive::Extraire(const String& ANomArchive, bool AAnalyserCoherenceSeulement) {
  TArchiveZipLue Archive;
  Archive.Ouvrir(ANomArchive, FLimites);
  Extraire(Archive, AAnalyserCoherenceSeulement);
}

void TExtracteurArchive::Extraire(TStream* AStreamArchive, bool AAnalyserCoherenceSeulement) {
  TQVAbUnZipper UnZipper;
  // Set before the stream is opened, so that both ways of opening work under the same FLimites.
  UnZipper.FLimites = FLimites;
  UnZipper.OuvrirFlux(AStreamArchive);
  Extraire(UnZipper.Archive(), AAnalyserCoherenceSeulement);
}

void TExtracteurArchive::MiseTags(TQVAbUnZipper& AUnZipper, bool AAnalyserCoherenceSeulement) {
  // Cleared before the check, so that when the table of contents is refused no tag from an earlier
  // call is left for the caller to read.
  AUnZipper.EffacerTags();
  const TNoeudXml Racine = DescriptifVerifie(AUnZipper.Archive());
  if (AAnalyserCoherenceSeulement) return;
  for (auto& Emplacement : FListeEmplacements) Emplacement->MiseTags(AUnZipper, Racine);
}

// ---------------------------------------------------------------------------------------------
// Hosting files

TExtracteurArchiveHebergement::TExtracteurArchiveHebergement(bool ABaseChargee, Cardinal AIdentificateurBaseChargee,
                                                             const String& ANumeroHebergement,
                                                             const TRacinesExtractionHebergement& ARacines)
    : FBaseChargee(ABaseChargee), FIdentificateurBaseChargee(AIdentificateurBaseChargee), FNumeroHebergement(ANumeroHebergement) {
  // The identifier of each folder comes from the archive's own Emplacement values.
  AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Dossier>(u"Archives", ARacines.Archives, String()));
  AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Base>(ARacines.Base));
  AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Dossier>(u"Courriers", ARacines.Courriers, String()));
  AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Dossier>(u"DocJoints", ARacines.DocJoints, String()));
  AjouterEmplacement(
      std::make_unique<TEmplacementAArchiver_Dossier>(u"DocJointEtablissement", ARacines.DocJointEtablissement, String()));
  AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Photos>(ARacines.Photos, std::vector<String>{}));
  AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Dossier>(u"InternetCategorie", ARacines.InternetCategorie, String()));
}

void TExtracteurArchiveHebergement::SetDestinationBase(const String& AValeur) {
  // Relies on the constructor having added a TEmplacementAArchiver_Base: the search by type gives
  // null without one.
  Emplacement<TEmplacementAArchiver_Base>()->SetDestinationExtraction(AValeur);
}

// Each mark that is compared must match, and at least one must have been compared. With no base
// loaded, IdentificateurBase is ignored and does not count, so the archive then passes only on its
// NumeroHebergement.
void TExtracteurArchiveHebergement::VerifierDescriptif(const TNoeudXml& ARacine) {
  bool Trouve = false;
  if (FBaseChargee && ARacine.AttributPresent(u"IdentificateurBase")) {
    Trouve = true;
    const String Valeur = ARacine.Attribut(u"IdentificateurBase");
    Int64 Identificateur = 0;
    if (!EssayerEntierDecimal(Valeur, Identificateur, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()))
      throw EConvertError(Texte(SIdentificateurInvalide, {Valeur}));
    // The text is read as a signed number and compared as an unsigned one: with 32-bit types, "-1"
    // becomes 4294967295 and matches a base of that identifier, while "4294967295" itself is out
    // of range and raises the conversion error above.
    if (static_cast<Cardinal>(static_cast<Integer>(Identificateur)) != FIdentificateurBaseChargee)
      throw EResultat(Creer<TErreurExtracteurArchiveIdent>(true));
  }
  if (ARacine.AttributPresent(u"NumeroHebergement")) {
    Trouve = true;
    if (ARacine.Attribut(u"NumeroHebergement") != FNumeroHebergement)
      throw EResultat(Creer<TErreurExtracteurArchiveNumeroHebergement>(true));
  }
  if (!Trouve) throw EResultat(Creer<TErreurExtracteurArchiveInconnu>(true));
}

String TExtracteurArchiveHebergement::NomBaseExtraite() const {
  const TNoeudXml Racine = RacineDescriptif();
  if (Racine.EstNul()) return {};
  // Uses the last table of contents read, so an extraction or a tagging must come first. An
  // Emplacement of "Lycee" gives "Lycee.vlt".
  for (const TNoeudXml& E : Racine.Enfants())
    if (E.EstElement() && E.Nom() == u"Base") return E.Attribut(u"Emplacement") + u".vlt";
  return {};
}

// ---------------------------------------------------------------------------------------------
// Next-year preparation

void TExtracteurBasePreparationAnneeSuivante::VerifierDescriptif(const TNoeudXml& ARacine) {
  // Only the presence of the attribute counts; its value is not looked at here.
  if (!ARacine.AttributPresent(u"PAS_AnneeScolaire")) DescriptifInvalide();
}

void TExtracteurBasePreparationAnneeSuivante::DescriptifInvalide() {
  throw EResultat(Creer<TErreur>(true, Texte(SPreparationInvalide)));
}

// Runs the ordinary extraction with a single location that keeps its bytes in memory, then takes
// the name and the bytes from that location.
std::string TExtracteurBasePreparationAnneeSuivante::ExtraitFlux(const String& ANomArchive, const String& ANoeud,
                                                                const String& AComplementEmplacement,
                                                                String& ANomFichierExtrait) {
  // Emptied at once, so that the caller does not keep an old name if the extraction raises.
  ANomFichierExtrait.clear();
  TExtracteurBasePreparationAnneeSuivante Extracteur;
  auto Flux = std::make_unique<TEmplacementAArchiver_FluxMemoire>(ANoeud, String(), std::string(), AComplementEmplacement);
  // Ownership passes to Extracteur on the next line; this plain pointer remains valid as long as
  // Extracteur lives, which is to the end of the method.
  TEmplacementAArchiver_FluxMemoire* Emplacement = Flux.get();
  Extracteur.AjouterEmplacement(std::move(Flux));
  Extracteur.Extraire(ANomArchive, false);
  ANomFichierExtrait = Emplacement->FNomFichierExtrait;
  // The explicit move is needed because a member, unlike a local variable, would be copied on
  // return. The location is destroyed just afterwards, so nothing else uses the emptied string.
  return std::move(Emplacement->FOctetsExtraits);
}

std::string TExtracteurBasePreparationAnneeSuivante::ExtraitFluxBase(const String& ANomArchive,
                                                                    const String& AComplementEmplacement,
                                                                    String& ANomFichierExtrait) {
  return ExtraitFlux(ANomArchive, u"Base", AComplementEmplacement, ANomFichierExtrait);
}

std::string TExtracteurBasePreparationAnneeSuivante::ExtraitFluxProfils(const String& ANomArchive) {
  // Receives the stored name that ExtraitFlux requires; this caller has no use for it.
  String Nom;
  return ExtraitFlux(ANomArchive, u"Profils", String(), Nom);
}

}  // namespace qv
