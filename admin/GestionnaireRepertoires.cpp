/*
 * Keeps the registered folders in a map keyed by code and turns absolute paths into the form
 * "|CODE|\..." and back. The lookups take the first folder that fits in code order, so the map's
 * order decides between two candidates. AjouterRepertoire, unless told not to save, and
 * SupprimerRepertoire end in Enregistrer, which writes the list to the settings store; Charger
 * refills the map through AjouterRepertoire with saving off. FichiersBase and GetContenuXML both
 * scan the disk through ParcourirFichiers, which holds them to a shared count of files.
 */
#include "admin/GestionnaireRepertoires.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "admin/LecteurZip.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/config/FormateurXml.h"
#include "core/config/Xml.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {

namespace fs = std::filesystem;

QV_DEFINIR_CLASSE(TGestionnaireRepertoire, TObjetInterfacable)

namespace {

// "|CODE|", as an encoded path begins.
String CodeEncode(const String& ACode) { return Format(u"|%s|", {ACode}); }

// The path without its trailing delimiters (a root alone kept).
String SansDelimiteurFinal(String AChemin) {
  while (AChemin.size() > 1 && EstDelimiteur(AChemin.back())) AChemin.pop_back();
  return AChemin;
}

// Every occurrence of each of AMotifs in ATexte (ASCII letters in any case when ASansCasse)
// replaced by ARemplacement; true when something was replaced.
bool RemplacerTout(String& ATexte, const std::vector<String>& AMotifs, const String& ARemplacement, bool ASansCasse) {
  // Positions found in the folded copy are used on ATexte itself, so folding must keep the length:
  // only ASCII letters change, one for one.
  const auto Plier = [&](StringView T) { return ASansCasse ? MajusculesAscii(T) : String(T); };
  String Resultat;
  const String Texte = Plier(ATexte);
  std::vector<String> Motifs;
  for (const String& M : AMotifs) Motifs.push_back(Plier(M));
  bool Change = false;
  size_t I = 0;
  while (I < ATexte.size()) {
    size_t Longueur = 0;
    // The first pattern that matches wins, not the longest. An empty one is passed over because it
    // would match everywhere with length 0 and hide the patterns after it.
    for (const String& M : Motifs)
      if (!M.empty() && Texte.compare(I, M.size(), M) == 0) {
        Longueur = M.size();
        break;
      }
    if (Longueur == 0) {
      Resultat.push_back(ATexte[I++]);
      continue;
    }
    Resultat += ARemplacement;
    I += Longueur;
    Change = true;
  }
  if (Change) ATexte = std::move(Resultat);
  return Change;
}

// What one BASE element reports. The zeros are written as they stand for a container in which no
// base entry was found.
struct TFichierBase {
  String Chemin;
  TDateTime DateCreation = 0;
  TDateTime DateModification = 0;
  Int64 Taille = 0;
};

}  // namespace

TGestionnaireRepertoire::TGestionnaireRepertoire(const String& AExtensionBase, const TStringDynArray& AExtensionsConteneurs,
                                                 const TStringDynArray& AExtensionsBases)
    : TObjetInterfacable(true), FExtensionBase(MinusculesAscii(AExtensionBase)) {
  // ParcourirFichiers hands over extensions in lower case, so the sets must hold them that way for
  // count() to find them.
  for (const String& E : AExtensionsConteneurs) FExtensionsConteneurs.insert(MinusculesAscii(E));
  for (const String& E : AExtensionsBases) FExtensionsBases.insert(MinusculesAscii(E));
}

void TGestionnaireRepertoire::AjouterRepertoire(const String& ACode, const String& ACategorie,
                                                Boolean ASansEnregistrement, const String& AChemin) {
  // A code already present has its folder replaced. Trailing delimiters go because EncoderChemin
  // and DecoderChemin add their own: "/srv/bases/" is kept as "/srv/bases".
  FRepertoires[ACode] = TInfosRepertoire{ACode, ACategorie, SansDelimiteurFinal(AChemin)};
  if (!ASansEnregistrement) Enregistrer();
}

void TGestionnaireRepertoire::SupprimerRepertoire(const String& ACode) {
  // An unknown code erases nothing, but the list is still saved.
  FRepertoires.erase(ACode);
  Enregistrer();
}

String TGestionnaireRepertoire::GetChemin(const String& ACode) {
  const auto I = FRepertoires.find(ACode);
  return I == FRepertoires.end() ? String() : I->second.FPathAbsolu;
}

String TGestionnaireRepertoire::GetCodeCategorie(const String& ACategorie) {
  // The comparison is exact, case included, and the lowest code wins when several folders share
  // the category. The result has no delimiter after it.
  for (const auto& [Code, Infos] : FRepertoires)
    if (Infos.FCategorie == ACategorie) return CodeEncode(Code);
  return {};
}

String TGestionnaireRepertoire::DecoderChemin(const String& ATexte) {
  // Stops at the first code found in the text: all its occurrences are replaced, those of other
  // codes stay. With PHOTOS at "/srv/photos" and "/" as PathDelim, "|photos|\a.jpg" becomes
  // "/srv/photos/a.jpg". Delimiters further on in the text are left as they are.
  for (const auto& [Code, Infos] : FRepertoires) {
    String Texte = ATexte;
    const String Encode = CodeEncode(Code);
    if (RemplacerTout(Texte, {Encode + u"\\", Encode + u"/"}, Infos.FPathAbsolu + PathDelim, true)) return Texte;
  }
  return ATexte;
}

String TGestionnaireRepertoire::EncoderChemin(const String& ATexte) {
  for (const auto& [Code, Infos] : FRepertoires) {
    // An empty path would make the patterns a bare "/" and "\", and every delimiter in the text
    // would turn into this code.
    if (Infos.FPathAbsolu.empty()) continue;
    String Texte = ATexte;
    // Folder names are case-sensitive here: the path is matched as it is.
    if (RemplacerTout(Texte, {Infos.FPathAbsolu + u"/", Infos.FPathAbsolu + u"\\"}, CodeEncode(Code) + u"\\", false))
      return Texte;
  }
  return ATexte;
}

namespace {
// Every file of the folder and its sub-folders but those beginning with ".", with its extension
// in lower case, given to AFichier while ARestants is not 0; ARestants counts down each file
// AFichier takes (answers true for).
void ParcourirFichiers(const String& ADossier, size_t& ARestants,
                       const std::function<bool(const String& AChemin, const String& AExtension)>& AFichier) {
  std::error_code E;
  const fs::path Racine = detail::CheminSysteme(ADossier);
  // With an error code instead of exceptions, a folder that is missing or cannot be opened gives
  // no file, and an error on the way ends this folder's walk while the files already handed over
  // stay.
  fs::recursive_directory_iterator I(Racine, fs::directory_options::skip_permission_denied, E), Fin;
  for (; !E && I != Fin && ARestants > 0; I.increment(E)) {
    const String Nom = detail::DepuisCheminSysteme(I->path().filename());
    // Kept apart from E, so that an entry whose type cannot be read is skipped without ending the
    // walk.
    std::error_code EType;
    if (I->is_directory(EType)) {
      // Must come before the increment, which is what enters the sub-folder. A link to a folder
      // also lands in this branch and is not entered, as the iterator is not told to follow links.
      if (!Nom.empty() && Nom[0] == u'.') I.disable_recursion_pending();
      continue;
    }
    if (!I->is_regular_file(EType)) continue;
    if (AFichier(detail::DepuisCheminSysteme(I->path()), MinusculesAscii(ExtractFileExt(Nom)))) --ARestants;
  }
}
}  // namespace

std::vector<String> TGestionnaireRepertoire::FichiersBase(size_t AMax) const {
  std::vector<String> R;
  // One count for all the folders, so AMax bounds the total. The files kept are the first ones the
  // walk meets, and the sort comes afterwards.
  size_t Restants = AMax;
  for (const auto& [Code, Infos] : FRepertoires)
    ParcourirFichiers(Infos.FPathAbsolu, Restants, [&](const String& AChemin, const String& AExtension) {
      if (AExtension != FExtensionBase) return false;
      R.push_back(AChemin);
      return true;
    });
  // A registered folder lying inside another yields its files twice; sorting brings the equal
  // paths together, which unique needs.
  std::sort(R.begin(), R.end());
  R.erase(std::unique(R.begin(), R.end()), R.end());
  return R;
}

void TGestionnaireRepertoire::GetContenuXML(const TStringDynArray& ACategories, String& AXML) {
  TMemoryStream Flux;
  {
    TFormateurXml F(true, &Flux, false);
    F.DebutEcritureBloc(u"ROOT");
    // Shared by all the categories. Once it reaches 0, a later category that has a folder still
    // gets its element, but with no BASE in it.
    size_t Restants = CMaxFichiersContenuXML;
    for (const String& Categorie : ACategories) {
      if (!EstNomXml(Categorie)) continue;
      // These point into FRepertoires, which must not change until the category is written.
      std::vector<const TInfosRepertoire*> Dossiers;
      for (const auto& [Code, Infos] : FRepertoires)
        if (Infos.FCategorie == Categorie) Dossiers.push_back(&Infos);
      if (Dossiers.empty()) continue;
      F.DebutEcritureBloc(Categorie);
      for (const TInfosRepertoire* Dossier : Dossiers) {
        std::vector<TFichierBase> Fichiers;
        ParcourirFichiers(Dossier->FPathAbsolu, Restants, [&](const String& Chemin, const String& Extension) {
          TFichierBase B{Chemin};
          // The plain extensions are tested first, so an extension present in both sets is treated
          // as a plain file.
          if (FExtensionsBases.count(Extension)) {
            B.DateCreation = TFile::CreationTime(Chemin);
            B.DateModification = TFile::LastWriteTime(Chemin);
            B.Taille = TFile::GetSize(Chemin);
          } else if (FExtensionsConteneurs.count(Extension)) {
            TInfosEntreeZip Entree;
            // When this fails the file is still listed, with the zeros B started with.
            if (TLecteurZip::PremiereEntreeDExtension(Chemin, FExtensionBase, Entree)) {
              B.DateCreation = B.DateModification = Entree.Date;
              B.Taille = Entree.Taille;
            }
          } else {
            // Any other file is refused and so does not use up Restants.
            return false;
          }
          Fichiers.push_back(std::move(B));
          return true;
        });
        // The order in which a directory is walked is unspecified; sorting by full path makes the
        // output stable within each folder.
        std::sort(Fichiers.begin(), Fichiers.end(), [](const TFichierBase& A, const TFichierBase& B) { return A.Chemin < B.Chemin; });
        for (const TFichierBase& B : Fichiers) {
          F.DebutEcritureBloc(u"BASE");
          F.DebutEcritureBloc(u"CHEMIN");
          F.EcrireChaine(EncoderChemin(B.Chemin));
          F.FinEcritureBloc();
          F.DebutEcritureBloc(u"DATECREATION");
          F.EcrireDateTime(B.DateCreation);
          F.FinEcritureBloc();
          F.DebutEcritureBloc(u"DATEMODIFICATION");
          F.EcrireDateTime(B.DateModification);
          F.FinEcritureBloc();
          F.DebutEcritureBloc(u"TAILLE");
          F.EcrireInt64(B.Taille);
          F.FinEcritureBloc();
          F.FinEcritureBloc();
        }
      }
      F.FinEcritureBloc();
    }
    F.FinEcritureBloc();
  }
  const TBytes& Octets = Flux.Octets();
  // The string view borrows the bytes of Flux, which must stay alive during the parse. AXML is
  // assigned only at the end, so an exception before that leaves the caller's string as it was.
  const TDocumentXml Document =
      TDocumentXml::Analyser(std::string_view(reinterpret_cast<const char*>(Octets.data()), Octets.size()));
  AXML = Utf8VersString(Document.VersOctets());
}

void TGestionnaireRepertoire::Charger() {
  if (!FPersistance) return;
  TNoeudXml Section;
  Integer Version = 0;
  bool DepuisCollecteur = false;
  // Without a stored section the register stays as it is. Nothing is cleared either when there is
  // one: loaded folders are added to those present and replace those of the same code.
  if (!FPersistance->ChercherSection(CSectionRepertoires, Section, Version, DepuisCollecteur)) return;
  for (const TNoeudXml& R : Section.Enfants()) {
    if (!R.EstElement() || R.Nom() != u"REPERTOIRE") continue;
    // Declared inside the loop so that no value of the previous element can carry over to this
    // one.
    String Code, Categorie, Chemin;
    TexteEnfant(R, u"CODE", Code);
    TexteEnfant(R, u"CATEGORIE", Categorie);
    TexteEnfant(R, u"CHEMIN", Chemin);
    // The true keeps AjouterRepertoire from saving, which would otherwise write the list back for
    // each folder while it is still being read. Of two elements with the same code, the last one
    // stays.
    AjouterRepertoire(Code, Categorie, true, Chemin);
  }
}

void TGestionnaireRepertoire::Enregistrer() {
  if (!FPersistance) return;
  TNoeudXml Section;
  FPersistance->DeclarerSection(CSectionRepertoires, 0, Section, true);
  for (const auto& [Code, Infos] : FRepertoires) {
    TNoeudXml R = Section.AjouterElement(u"REPERTOIRE");
    AjouterEnfantTexte(R, u"CODE", Infos.FCode);
    AjouterEnfantTexte(R, u"CATEGORIE", Infos.FCategorie);
    AjouterEnfantTexte(R, u"CHEMIN", Infos.FPathAbsolu);
  }
  // Called once, after all the folders have been put into the section.
  FPersistance->Enregistrer();
}

}  // namespace qv
