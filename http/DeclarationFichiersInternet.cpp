/*
 * Loads the XML declarations of the files a web server publishes, then serves those files, their
 * checksums and the HTML that loads them. Content comes from resources embedded in the program or
 * from folders on disk, as EnRessource says at the time of each call. The nested reader TLecteur
 * fills the lists at construction and again after a change of mode; FListeFichiers owns the
 * entries, while FOrdreFichiers and the returned lists only point to them. Lookups go through
 * GetFichier, which hides entries that the grouping option excludes. TDeclarationFichiersHttp adds
 * groups, whose content is composed from their member files.
 */
#include "http/DeclarationFichiersInternet.h"

#include <filesystem>

#include "core/base/Chaines.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/config/OptionsLibrairies.h"
#include "core/config/Xml.h"
#include "core/objets/Mathematique.h"
#include "core/systeme/FluxTexte.h"
#include "core/systeme/QVPath.h"
#include "core/systeme/TraceSimple.h"
#include "http/OffuscateurJavascript.h"
#include "http/OutilsHttp.h"
#include "http/ProtectionCRCFichierRessource.h"
#include "http/TraitementRequeteFichier.h"

namespace qv {

QV_RESOURCESTRING(SVeuillezPatienter, u"Veuillez patienter...")
QV_RESOURCESTRING(SChargementSources, u"chargement...")
QV_RESOURCESTRING(SRecuperationParametres, u"récupération des paramètres d'affichage")

namespace {

String AvecBarresInverses(StringView ANom) { return detail::DelimiteursInverses(ANom); }
String AvecBarres(StringView ANom) { return detail::NormaliserDelimiteurs(ANom); }

// The key under which files are stored and sought: case and the direction of slashes do not count,
// so "Js/App.js" and "js\app.js" are the same file.
String Cle(StringView ANom) { return MinusculesAscii(AvecBarresInverses(ANom)); }

// The "nom" of a "fichier" element, "+" and "-" restored.
String NomDeclare(const TNoeudXml& AFichier) {
  const TNoeudXml Nom = AFichier.SelectionnerElement(u"nom");
  // A "fichier" without a "nom" gets an empty name rather than an error.
  if (Nom.EstNul()) return {};
  return RemplacerTexte(RemplacerTexte(Nom.Texte(), u"_PLUS_", u"+"), u"_MOINS_", u"-");
}

// Direct children only: a "fichier" nested in another is not returned with the outer ones, and
// DeclarerFichier handles it separately.
std::vector<TNoeudXml> ElementsEnfants(const TNoeudXml& ANoeud, StringView ANom) {
  std::vector<TNoeudXml> R;
  for (const TNoeudXml& E : ANoeud.Enfants())
    if (E.EstElement() && E.Nom() == ANom) R.push_back(E);
  return R;
}

String TexteDuFlux(TStream& AFlux) {
  TFluxMemoireTexte Memoire;
  // The source is rewound first, so its current position does not matter, but it is not restored
  // afterwards.
  AFlux.Seek(0, TSeekOrigin::soBeginning);
  Memoire.CopyFrom(AFlux, 0);
  String Texte;
  Memoire.LireContenu(Texte, &TEncoding::UTF8());
  return Texte;
}

// A stream over a copy of AOctets, at its start.
std::unique_ptr<TStream> FluxDesOctets(std::string_view AOctets) {
  auto Flux = std::make_unique<TMemoryStream>();
  if (!AOctets.empty()) Flux->WriteBuffer(AOctets.data(), static_cast<Int64>(AOctets.size()));
  Flux->Seek(0, TSeekOrigin::soBeginning);
  return Flux;
}

// ATexte in UTF-8 after its byte-order mark.
std::string Utf8AvecMarque(StringView ATexte) { return "\xEF\xBB\xBF" + StringVersUtf8(ATexte); }

}  // namespace

// The comparison is exact, and any other text, including an absent attribute or "DEBUG", gives
// CP_Ignorer.
TypeCommandePublication CommandePublicationDeTexte(StringView ATexte) {
  if (ATexte == u"numeroter") return TypeCommandePublication::CP_Numeroter;
  if (ATexte == u"nepasnumeroter") return TypeCommandePublication::CP_NePasNumeroter;
  if (ATexte == u"regrouper") return TypeCommandePublication::CP_Regrouper;
  return TypeCommandePublication::CP_Ignorer;
}

// FExtension and FUrl are computed from FNom, so FNom must be declared before them in the class.
// Without AUrl, the name "Js\App.JS" gives the extension ".js" and the URL "js/app.js".
TInfosPublicationFichierServeurHttp::TInfosPublicationFichierServeurHttp(StringView ANom, StringView ACRC32,
                                                                         StringView AUrl)
    : FNom(AvecBarresInverses(ANom)), FExtension(MinusculesAscii(ExtractFileExt(FNom))),
      FUrl(MinusculesAscii(AvecBarres(AUrl.empty() ? StringView(FNom) : AUrl))), FCRC32(ACRC32) {}

// ---------------------------------------------------------------------------------------------
// Search paths

String TListeChemins::GetEnChaine() const {
  String R;
  for (size_t I = 0; I < FChemins.size(); ++I) R += (I ? u";" : u"") + FChemins[I];
  return R;
}

// Quotes protect a ";" and are dropped: a;"b;c" gives the two folders a and b;c.
void TListeChemins::SetEnChaine(StringView AValeur) {
  FChemins.clear();
  String Courant;
  bool DansGuillemets = false;
  for (WideChar C : AValeur) {
    if (C == u'"') DansGuillemets = !DansGuillemets;
    else if (C == u';' && !DansGuillemets) FChemins.push_back(std::exchange(Courant, {}));
    else Courant += C;
  }
  // An empty text gives no folder at all, while a trailing ";" gives an empty last one: "a;"
  // yields "a" and "".
  if (!Courant.empty() || !AValeur.empty()) FChemins.push_back(Courant);
}

// Folders are tried in their order and the first match wins, so an earlier folder can override a
// file of a later one. ANomComplet is empty on failure.
bool TListeChemins::TrouverFichier(StringView ANomRelatif, String& ANomComplet) const {
  ANomComplet.clear();
  for (const String& Dossier : FChemins) {
    const String Nom = TPath::Make(Dossier, AvecBarres(ANomRelatif));
    std::error_code E;
    // With the error code overload, a folder that cannot be read counts as "not found" instead of
    // throwing.
    if (std::filesystem::is_regular_file(std::filesystem::path(StringVersUtf8(Nom)), E)) {
      ANomComplet = Nom;
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// The declaration

TDeclarationFichiersInternet::TDeclarationFichiersInternet(String ANomFichier, String ANomInstance, String AChemin)
    : FListeChemins(std::make_unique<TListeChemins>()), FChemin(std::move(AChemin)),
      FNomInstance(std::move(ANomInstance)), FNomFichier(std::move(ANomFichier)) {
  // The root folder must be settled before loading, because the main declaration and the relative
  // search paths are resolved from it.
  if (FChemin.empty()) FChemin = ExtractFilePath(CheminExecutable());
  // The mode is recorded so that RechargerSiNecessaire can notice when it changes.
  FDeclarationsEnRessource = EnRessource();
  ChargerDeclarations();
}

TDeclarationFichiersInternet::~TDeclarationFichiersInternet() = default;

// The option is read at each call, so the answer can change during the object's life.
bool TDeclarationFichiersInternet::EnRessource() const {
  return !FNomInstance.empty() && OptionsCommunProduitsFichiersInternetCourantes.ActiverLectureRessource;
}

// Reads the declarations of the current mode.
class TDeclarationFichiersInternet::TLecteur {
 public:
  explicit TLecteur(TDeclarationFichiersInternet& A) : D(A) {}

  // Here and in Altere the security flag only ever goes from false to true: a later harmless entry
  // cannot cancel an earlier error.
  void Manquant(const String& ANom, bool AErreurSecurite) {
    D.FListeFichiersManquants.push_back(ANom);
    D.FErreurSecurite = D.FErreurSecurite || AErreurSecurite;
  }
  void Altere(const String& ANom) {
    D.FListeFichiersAlteres.push_back(ANom);
    D.FErreurSecurite = true;
  }

  // A document from its embedded file (checked against ACRC when given) or from the root
  // folder; nothing when it is missing.
  std::optional<TDocumentXml> LireRacine(const String& ANom, const String& ACRC) {
    std::string_view Octets;
    if (D.EnRessource()) {
      if (!RessourceProgramme(NomRessource(D.FNomInstance, ANom), Octets)) {
        Manquant(ANom, true);
        return std::nullopt;
      }
      // A mismatch is recorded and the document is still parsed, so the lists are filled and the
      // error is known from FErreurSecurite. An empty ACRC, as for the main document, skips the
      // comparison.
      if (!ACRC.empty() &&
          !TProtectionCRCFichierRessource::ComparerCRC32Protege(
              ACRC, TMethodesMathematique::Crc32(Octets.data(), static_cast<Cardinal>(Octets.size()))))
        Altere(ANom);
      return TDocumentXml::Analyser(Octets);
    }
    const String Nom = TPath::Make(D.FChemin, AvecBarres(ANom));
    // On disk a missing document is not recorded here, unlike in the embedded mode above.
    if (!TPath::Exists(Nom)) return std::nullopt;
    return TDocumentXml::ChargerFichier(Nom);
  }

  // The order matters: search paths and spaces are read before the declarations, because
  // ChargerDeclaration looks for documents in the paths and DeclarerFichier translates space names
  // into numbers.
  void ChargerDeclarations() {
    const auto Principale = LireRacine(u"wwwroot\\" + D.FNomFichier, {});
    if (!Principale) return;
    const TNoeudXml Racine = Principale->Racine();
    for (const TNoeudXml& C : ElementsEnfants(Racine, u"chemin")) {
      // Paths are taken relative to the root folder. Trailing delimiters are then removed, but a
      // lone "/" is kept.
      String Chemin = ExpandFileName(TPath::Make(D.FChemin, AvecBarres(C.Texte())));
      while (Chemin.size() > 1 && EstDelimiteur(Chemin.back())) Chemin.pop_back();
      D.FListeChemins->Ajouter(Chemin);
    }
    for (const TNoeudXml& E : ElementsEnfants(Racine, u"espace")) {
      Int64 Valeur = 0;
      // A value that is not a number counts as 0, and a number keeps only its low byte: 300
      // becomes 44.
      if (!EssayerEntierDecimal(E.Attribut(u"valeur"), Valeur)) Valeur = 0;
      D.FListeEspaces[E.Texte()] = static_cast<Byte>(Valeur & 0xFF);
    }
    for (const TNoeudXml& Decl : ElementsEnfants(Racine, u"declaration"))
      ChargerDeclaration(Decl.Texte(), Decl.Attribut(u"CRC"), Decl.Attribut(u"offuscation") == u"ignorer");
  }

  void ChargerDeclaration(const String& ANom, const String& ACRC, bool AIgnorerOffuscation) {
    std::optional<TDocumentXml> Document;
    if (D.EnRessource()) {
      Document = LireRacine(ANom, ACRC);
    } else {
      String Complet;
      if (D.FListeChemins->TrouverFichier(ANom, Complet)) Document = TDocumentXml::ChargerFichier(Complet);
      else Manquant(ANom, false);
    }
    if (!Document) return;
    for (const TNoeudXml& F : ElementsEnfants(Document->Racine(), u"fichier")) {
      // Counted before any filtering, so a skipped debug file or a duplicate still uses up a
      // number and FNumero can have gaps. The first file gets 1.
      ++D.FNombreFichiers;
      DeclarerFichier(F, AIgnorerOffuscation);
    }
  }

  void DeclarerFichier(const TNoeudXml& AFichier, bool AIgnorerOffuscation) {
    TypeEnsembleEspaces Espaces;
    for (const TNoeudXml& E : ElementsEnfants(AFichier, u"espace")) {
      const auto Trouve = D.FListeEspaces.find(E.Texte());
      // A space name that the main document does not define is ignored.
      if (Trouve != D.FListeEspaces.end()) Espaces.set(Trouve->second);
    }
    const String Commande = AFichier.Attribut(u"commande");
    // Debug files are never declared in the embedded mode, whatever the option says.
    if (Commande == u"DEBUG" && (D.EnRessource() || !OptionsCommunProduitsFichiersInternetCourantes.InclureFichiersDebug)) return;
    auto Infos = std::make_unique<TInfosPublicationFichierEspaces>(NomDeclare(AFichier), AFichier.Attribut(u"CRC"));
    Infos->FIgnorerOffuscation = AIgnorerOffuscation || AFichier.Attribut(u"offuscation") == u"ignorer";
    Infos->FEspaces = Espaces;
    Infos->FProgression = AFichier.Attribut(u"progression");
    Infos->FMedia = AFichier.Attribut(u"media");
    Infos->FNumero = D.FNombreFichiers;
    Infos->FRegroupement = AFichier.Attribut(u"regroupement");
    Infos->FCommande = CommandePublicationDeTexte(Commande);
    AjouterFichier(std::move(Infos));
    if (Commande == u"DEBUG") return;
    // A nested "fichier" declares nothing: it names a file already declared, which gains the
    // spaces of the enclosing one on top of its own. A name not yet known is ignored, so the order
    // of the declarations matters.
    for (const TNoeudXml& Imbrique : ElementsEnfants(AFichier, u"fichier")) {
      const auto Trouve = D.FListeFichiers.find(Cle(NomDeclare(Imbrique)));
      if (Trouve != D.FListeFichiers.end()) Trouve->second->FEspaces |= Espaces;
    }
  }

  // The first declaration of a name wins and a later one is discarded. Content is checked here
  // only to fill the lists of missing and altered files; the entry stays declared either way.
  void AjouterFichier(std::unique_ptr<TInfosPublicationFichierEspaces> AInfos) {
    const String CleFichier = Cle(AInfos->FNom);
    if (D.FListeFichiers.count(CleFichier)) return;
    TInfosPublicationFichierEspaces& F = *AInfos;
    // The raw pointer is taken before the move. Moving the unique_ptr does not move the object, so
    // this pointer and the reference F stay valid.
    D.FOrdreFichiers.push_back(AInfos.get());
    D.FListeFichiers.emplace(CleFichier, std::move(AInfos));
    // A group has no file of its own to look for or check.
    if (F.FCommande == TypeCommandePublication::CP_Regrouper) return;
    if (D.EnRessource()) {
      std::string_view Octets;
      if (!RessourceProgramme(NomRessource(D.FNomInstance, F.FNom), Octets)) {
        Manquant(F.FNom, true);
      } else if (!TProtectionCRCFichierRessource::ComparerCRC32Protege(
                     F.FCRC32, TMethodesMathematique::Crc32(Octets.data(), static_cast<Cardinal>(Octets.size())))) {
        Altere(F.FNom);
      }
    } else {
      String Complet;
      if (!D.FListeChemins->TrouverFichier(F.FNom, Complet)) Manquant(F.FNom, true);
    }
  }

 private:
  TDeclarationFichiersInternet& D;
};

void TDeclarationFichiersInternet::ChargerDeclarations() { TLecteur(*this).ChargerDeclarations(); }

void TDeclarationFichiersInternet::Vider() {
  // The new generation makes groups composed from the earlier declarations count as outdated in
  // GetStreamFichierRegroupe.
  ++FGeneration;
  FOrdreFichiers.clear();
  // This destroys the entries: pointers obtained earlier from GetFichier or GetListeFichiers are
  // no longer valid.
  FListeFichiers.clear();
  FListeChemins = std::make_unique<TListeChemins>();
  FListeEspaces.clear();
  FListeFichiersManquants.clear();
  FListeFichiersAlteres.clear();
  FNombreFichiers = 0;
}

// Reloading happens only with the debug option on and only when the mode has changed since the
// last load. Call it before taking pointers to entries, since it destroys them.
void TDeclarationFichiersInternet::RechargerSiNecessaire() {
  if (!OptionsLibrairiesCourantes.debug || EnRessource() == FDeclarationsEnRessource) return;
  Vider();
  FDeclarationsEnRessource = EnRessource();
  ChargerDeclarations();
}

// With grouping on, groups are visible and CP_Ignorer files are hidden; with it off, it is the
// other way round. Numbered and unnumbered files are visible in both cases.
bool TDeclarationFichiersInternet::EstPublie(const TInfosPublicationFichierEspaces& AFichier) {
  if (OptionsCommunProduitsFichiersInternetCourantes.ActiverRegroupement) return AFichier.FCommande != TypeCommandePublication::CP_Ignorer;
  return AFichier.FCommande != TypeCommandePublication::CP_Regrouper;
}

// AInfos points into the list, which keeps ownership, and is null whenever the result is false. A
// file that is declared but hidden is reported like an unknown one.
bool TDeclarationFichiersInternet::GetFichier(StringView ANom, TInfosPublicationFichierEspaces*& AInfos) {
  RechargerSiNecessaire();
  AInfos = nullptr;
  const auto Trouve = FListeFichiers.find(Cle(ANom));
  if (Trouve == FListeFichiers.end() || !EstPublie(*Trouve->second)) return false;
  AInfos = Trouve->second.get();
  return true;
}

std::unique_ptr<TStream> TDeclarationFichiersInternet::GetStreamFichier(StringView ANomFichier, Byte AEspace) {
  TInfosPublicationFichierEspaces* Infos = nullptr;
  if (!GetFichier(ANomFichier, Infos)) return nullptr;
  // The space matters only here: an ordinary file has the same content in every space.
  if (Infos->FCommande == TypeCommandePublication::CP_Regrouper) return GetStreamFichierRegroupe(ANomFichier, AEspace);
  return OuvrirFichier(Infos->FNom, Infos);
}

std::unique_ptr<TStream> TDeclarationFichiersInternet::OuvrirFichier(StringView ANom,
                                                                    const TInfosPublicationFichierEspaces* AInfos) {
  if (EnRessource()) {
    std::string_view Octets;
    if (!RessourceProgramme(NomRessource(FNomInstance, ANom), Octets)) return nullptr;
    // The checksum is computed again at each opening, so content that does not match its
    // declaration gives no stream, whatever was found while loading.
    const Cardinal Crc = TMethodesMathematique::Crc32(Octets.data(), static_cast<Cardinal>(Octets.size()));
    if (TProtectionCRCFichierRessource::CalculerCRC32Protege(Crc) != (AInfos ? AInfos->FCRC32 : String(u"0")))
      return nullptr;
    return FluxDesOctets(Octets);
  }
  String Complet;
  if (!FListeChemins->TrouverFichier(ANom, Complet)) return nullptr;
  auto Fichier = std::make_unique<TFileStream>(Complet, fmOpenRead);
  if (!AInfos || AInfos->FIgnorerOffuscation) return Fichier;
  const auto& O = OptionsCommunProduitsFichiersInternetCourantes.Offuscateur;
  const bool Js = AInfos->FExtension == u".js" && O.ActiverOffuscateurJs;
  const bool Css = AInfos->FExtension == u".css" && O.ActiverOffuscateurCss;
  if (!Js && !Css) return Fichier;
  TypeOptionsOffuscation Options = 0;
  if (O.SupprimerCommentaires) Options |= TOO_SupprimerCommentaires;
  if (O.SupprimerCaracteresInutile) Options |= TOO_SupprimerCaracteresInutile;
  if (O.SupprimerAssert) Options |= TOO_SupprimerAssert;
  if (O.SupprimerZonesDebug) Options |= TOO_SupprimerZoneDEBUG;
  TOffuscateurJavascript Offuscateur(Js ? TypeLangageOffuscation::TLO_Javascript : TypeLangageOffuscation::TLO_Css,
                                     GetTraceOffuscation());
  return Offuscateur.OffuscerStream(String(ANom), *Fichier, Options, O.MaxCaracteresLigne);
}

// The trace follows the option: created and emptied at the first use, shared by the later files,
// destroyed at the first call after the option goes off. The pointer returned is not owned and is
// null when tracing is off.
TTraceSimple* TDeclarationFichiersInternet::GetTraceOffuscation() {
  if (OptionsCommunProduitsFichiersInternetCourantes.Offuscateur.ActiverTrace && !FTraceOffuscation) {
    FTraceOffuscation = std::make_unique<TTraceSimple>(
        u"Offuscation", TPath::Make(FChemin, u"Journaux/LogOffuscation.log"), true, 1, false);
    FTraceOffuscation->Activer(1);
    FTraceOffuscation->Effacer();
  } else if (!OptionsCommunProduitsFichiersInternetCourantes.Offuscateur.ActiverTrace) {
    FTraceOffuscation.reset();
  }
  return FTraceOffuscation.get();
}

bool TDeclarationFichiersInternet::RemplirStream(TStream* AStream, StringView ANomFichier) {
  if (!AStream) return false;
  std::unique_ptr<TStream> Source;
  if (EnRessource()) {
    TInfosPublicationFichierEspaces* Infos = nullptr;
    if (GetFichier(ANomFichier, Infos)) Source = OuvrirFichier(Infos->FNom, Infos);
  } else {
    RechargerSiNecessaire();
    Source = OuvrirFichier(AvecBarresInverses(ANomFichier), nullptr);
  }
  if (!Source) return false;
  // The target is emptied only once the source is open, so a failure leaves its content as it was.
  AStream->SetSize(0);
  AStream->Seek(0, TSeekOrigin::soBeginning);
  AStream->CopyFrom(*Source, 0);
  return true;
}

String TDeclarationFichiersInternet::GetStringFichierEntier(StringView ANomFichier) {
  TMemoryStream Flux;
  // An empty text therefore stands for a missing file as well as for an empty one.
  if (!RemplirStream(&Flux, ANomFichier)) return {};
  return TexteDuFlux(Flux);
}

String TDeclarationFichiersInternet::GetCRC32Fichier(const TInfosPublicationFichierEspaces* AFichier, Byte) {
  return AFichier ? AFichier->FCRC32 : String(u"0");
}

String TDeclarationFichiersInternet::GetMessageFichiersIncorrects() const {
  // The text starts with the instance name even when both lists are empty, so a non-empty text
  // does not mean there is a problem.
  String R = FNomInstance + u"\r\n";
  if (!FListeFichiersManquants.empty()) {
    R += u"Fichiers manquants :\r\n";
    for (const String& N : FListeFichiersManquants) R += N + u"\r\n";
    R += u"\r\n";
  }
  if (!FListeFichiersAlteres.empty()) {
    R += u"Fichiers altérés :\r\n";
    for (const String& N : FListeFichiersAlteres) R += N + u"\r\n";
    R += u"\r\n";
  }
  return R;
}

// Entries come in the order of their declaration, which sets the order of tags in the page and of
// members in a group. No reload is done here, so a caller that needs one does it first.
TListeFichiersServeurHttp TDeclarationFichiersInternet::GetListeFichiers(const TFiltreFichiersServeurHttp& AFiltre,
                                                                        bool AVerifierPublie) {
  TListeFichiersServeurHttp R;
  for (TInfosPublicationFichierEspaces* F : FOrdreFichiers)
    if (AFiltre.Passe(*F) && (!AVerifierPublie || EstPublie(*F))) R.push_back(F);
  return R;
}

// The published check is off because members are CP_Ignorer files, the very ones EstPublie hides
// when grouping is on. A member must share the group's "regroupement" text, and AEspace must be
// among the spaces of both.
TListeFichiersServeurHttp TDeclarationFichiersInternet::MembresGroupe(const TInfosPublicationFichierEspaces& AGroupe,
                                                                     Byte AEspace) {
  TListeFichiersServeurHttp R;
  for (TInfosPublicationFichierEspaces* F : GetListeFichiers(TFiltreFichiersServeurHttp(), false))
    if (F->FRegroupement == AGroupe.FRegroupement && F->FCommande == TypeCommandePublication::CP_Ignorer &&
        (F->FEspaces & AGroupe.FEspaces).test(AEspace))
      R.push_back(F);
  return R;
}

// ---------------------------------------------------------------------------------------------
// Groups and the head fragment

std::unique_ptr<TStream> TDeclarationFichiersHttp::GetStreamFichierRegroupe(StringView ANom, Byte AEspace) {
  TInfosPublicationFichierEspaces* Groupe = nullptr;
  // An unknown or hidden group gives a stream holding only the byte-order mark, not null.
  if (!GetFichier(ANom, Groupe)) return FluxDesOctets(Utf8AvecMarque({}));
  // Composed groups are kept only in the embedded mode; on disk they are composed again at each
  // call, so an edited member shows at once.
  const bool Garde = EnRessource();
  // The space is part of the key because one group can have different members in each space.
  const std::pair<String, Byte> Cle{Groupe->FNom, AEspace};
  if (Garde) {
    const auto Trouve = FRegroupesComposes.find(Cle);
    if (Trouve != FRegroupesComposes.end() && Trouve->second.Generation == Generation())
      return FluxDesOctets(Trouve->second.Octets);
  }
  String Texte;
  for (TInfosPublicationFichierEspaces* M : MembresGroupe(*Groupe, AEspace)) {
    if (auto Flux = OuvrirFichier(M->FNom, M)) Texte += TexteDuFlux(*Flux);
    // The line end keeps the last line of one member from running into the first line of the next.
    // It is added even when the member could not be opened.
    Texte += u"\r\n";
  }
  std::string Octets = Utf8AvecMarque(Texte);
  auto Flux = FluxDesOctets(Octets);
  // The stream already holds its own copy, so the bytes can be moved into the cache; an outdated
  // entry under the same key is replaced.
  if (Garde) FRegroupesComposes[Cle] = {Generation(), std::move(Octets)};
  return Flux;
}

String TDeclarationFichiersHttp::GetCRC32Fichier(const TInfosPublicationFichierEspaces* AFichier, Byte AEspace) {
  if (!AFichier || AFichier->FCommande != TypeCommandePublication::CP_Regrouper)
    return TDeclarationFichiersInternet::GetCRC32Fichier(AFichier, AEspace);
  String Crcs;
  // The group's checksum is that of its members' checksums joined in order, so a change to any of
  // them, or to their order, changes it. The members are not opened for this.
  for (const TInfosPublicationFichierEspaces* M : MembresGroupe(*AFichier, AEspace)) Crcs += M->FCRC32;
  return TProtectionCRCFichierRessource::CalculerCRC32Protege(TMethodesMathematique::Crc32(Crcs));
}

String TDeclarationFichiersHttp::ComposeCssEtScriptDEspace(Cardinal AGenreEspace, const String& AProfilConnexion) {
  RechargerSiNecessaire();
  // Only the low byte selects the files, while the folder name below keeps the whole number: 258
  // selects space 2 and gives "E_258_C_...".
  const auto Espace = static_cast<Byte>(AGenreEspace & 0xFF);
  String Corps;
  Integer NbProgressions = 0;
  for (TInfosPublicationFichierEspaces* F :
       GetListeFichiers(TFiltreFichiersServeurHttpPourCssEtScript(Espace, true), true)) {
    // Only the exact text "false" turns progress off; a file without the attribute reports it. The
    // call precedes the file's own tag, so the message appears before the browser loads that file.
    if (F->FProgression != u"false") {
      Corps += u"<script type=\"text/javascript\">GMessageInformatifChargement.Progresser (\"" + F->FUrl +
               u"\");</script>";
      ++NbProgressions;
    }
    // The checksum is part of the address, so a file whose declared checksum changes gets a new
    // address and the browser does not reuse its cached copy.
    const String Dossier = u"E_" + IntToStr(AGenreEspace) + u"_C_" + GetCRC32Fichier(F, Espace);
    if (F->FExtension == u".css") {
      Corps += u"<link rel=\"stylesheet\" type=\"text/css\" href=\"" + Dossier + u"/" + F->FUrl + u"\" " +
               (F->FMedia.empty() ? String() : u" media=\"" + F->FMedia + u"\"") + u"/>\r\n";
    } else if (F->FExtension == u".js") {
      Corps += u"<script type=\"text/javascript\" src=\"" + Dossier + u"/" + F->FUrl + u"\"></script>\r\n";
    }
  }
  // Composed last because it needs the number of progress calls, but placed first so that its
  // variables exist before the scripts below run.
  String Tete = u"<script type=\"text/javascript\">\n";
  Tete += u"var GModeOptimise = true;\n";
  // The profile is inserted as it stands, without quotes, so the caller must pass a valid
  // JavaScript expression.
  Tete += u"var GProfilConnexion = " + (AProfilConnexion.empty() ? String(u"undefined") : AProfilConnexion) + u";\n";
  // One more than the number of progress calls written above: three files that report progress
  // give 4.
  Tete += u"var GNbFichiersSources = " + IntToStr(NbProgressions + 1) + u";\n";
  Tete += u"var GTraductionsVeuillezPatienter =\"" + Texte(SVeuillezPatienter) + u"\";\n";
  Tete += u"var GTraductionsChargementSources =\"" + Texte(SChargementSources) + u"\";\n";
  Tete += u"var GTraductionsParametres        =\"" + Texte(SRecuperationParametres) + u"\";\n";
  Tete += u"</script> \n";
  return Tete + Corps;
}

}  // namespace qv
