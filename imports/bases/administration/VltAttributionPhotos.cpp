/*
 * Matches picture files to people by name, stores them as their photos, and writes stored photos
 * back out as files. Attribuer drives the import: for each record number it asks NomBase for a
 * name, has Candidats expand it into the names to try, and opens these one by one in the folder it
 * is given. That folder may come from GetDossier, which also returns the naming rule and delimiter
 * to set on the assigning object before the run. PersonnesAttributionPhotos supplies the record
 * numbers, and the message functions turn the counts into text.
 */
#include "imports/bases/administration/VltAttributionPhotos.h"

#include "admin/ExtracteurArchive.h"
#include "admin/QVAbUnZipper.h"
#include "core/base/Collation.h"
#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

namespace {

// What a Windows machine showed of an accented file name in its console's code page: each
// letter's byte in the Western code page read in code page 850.
String VarianteCodePage850(const String& ANom) {
  // The letter é is byte E9 in the Western code page, and E9 in code page 850 is Ú, hence the
  // first pair. A character without a pair is kept.
  static constexpr std::pair<char16_t, char16_t> CTable[] = {
      {u'é', u'Ú'}, {u'è', u'Þ'}, {u'à', u'Ó'}, {u'ç', u'þ'}, {u'ù', u'¨'}, {u'ë', u'Ù'},
      {u'ê', u'Û'}, {u'î', u'¯'}, {u'ï', u'´'}, {u'â', u'Ô'}, {u'ô', u'¶'}, {u'ö', u'÷'}};
  // The table holds lower-case letters only, so the name is lowered before the lookup; a capital É
  // would otherwise match nothing.
  String R = MinusculesFr(ANom);
  for (char16_t& C : R)
    for (const auto& [De, Vers] : CTable)
      if (C == De) {
        C = Vers;
        break;
      }
  return R;
}

// An archive's table of contents is taken as it is: only its photos are read, by their tags.
class TExtracteurPhotos : public TExtracteurArchive {
 protected:
  void VerifierDescriptif(const TNoeudXml&) override {}
};

}  // namespace

TGestionAttributionPhotos::TGestionAttributionPhotos(TBaseXiVlt& ABaseXiVLT, TypeModeNomEtPrenom AModeNomPrenom)
    : FBaseXiVLT(ABaseXiVLT), FModeRecherchePrenom(AModeNomPrenom) {}

String TGestionAttributionPhotos::NomBase(TypeGenreRessourcePhoto AGenre, Cardinal ANumero) const {
  switch (AGenre) {
    case PHOTO_Eleve:
      return TGestionnairePhotos::NomFichierPhotoEleve(ANumero, FNomenclature, FDelimiteurFichier, FModeRecherchePrenom);
    case PHOTO_Professeur:
      return TGestionnairePhotos::NomFichierPhotoProfesseur(ANumero, FNomenclature, FDelimiteurFichier);
    // Any kind other than student or teacher takes the staff naming. The first-name mode is passed
    // for students only.
    default:
      return TGestionnairePhotos::NomFichierPhotoPersonnel(ANumero, FNomenclature, FDelimiteurFichier);
  }
}

// With the extensions .jpg and .gif and accent correction on, "Noël.Zoé.jpg" gives "Noël.Zoé.jpg",
// "Noël.Zoé.gif", then "noÙl.zoÚ.jpg". The base name must already carry an extension:
// ChangeFileExt replaces what follows the last dot, so a bare "Noël.Zoé" would lose its first
// name.
std::vector<String> TGestionAttributionPhotos::Candidats(const String& ANomBase, bool ACorrigerAccents) const {
  std::vector<String> R;
  // Without this test a person with no name would be looked for under a bare ".jpg".
  if (ANomBase.empty()) return R;
  for (const String& Extension : FTableauExtension) R.push_back(ChangeFileExt(ANomBase, Extension));
  if (ACorrigerAccents) {
    // The folder part is set aside so that only the file name is lowered and converted.
    const String Dossier = ExtractFilePath(ANomBase);
    R.push_back(ChangeFileExt(Dossier + VarianteCodePage850(ExtractFileName(ANomBase)), u".jpg"));
  }
  return R;
}

void TGestionAttributionPhotos::Attribuer(TBaseXiDor* ABaseXiDor, TypeGenreRessourcePhoto AGenre,
                                          const TCardinalDynArray& ARessources, IDossier& ADossier,
                                          const std::function<bool(Integer)>& AContinuer, bool AReduirePhotos,
                                          bool ACorrigerAccents, Integer& ACompteNombrePhotos,
                                          Integer& AComptePhotoTropGrande) const {
  // Counts the persons gone through, with or without a photo found. The two counters passed by
  // reference are only added to, so the caller sets their starting values.
  Integer Faits = 0;
  for (Cardinal Numero : ARessources) {
    // -1 marks the question asked before a person, as against the count reported after one.
    if (AContinuer && !AContinuer(-1)) return;
    for (const String& Candidat : Candidats(NomBase(AGenre, Numero), ACorrigerAccents)) {
      const std::unique_ptr<TMemoryStream> Fichier = ADossier.OuvrirFichier(Candidat);
      if (!Fichier) continue;
      Int64 Taille = 0;
      const std::unique_ptr<TImageJpeg> Photo =
          ChargerImageDepuisFlux(*Fichier, MinusculesAscii(ExtractFileExt(Candidat)), Taille, CQualitePhotoAttribuee);
      // A file that opens but does not load as a picture does not end the search; the next name is
      // tried.
      if (!Photo) continue;
      // The limit is inclusive: 40960 bytes is stored without asking for reduction, while 40961
      // needs AReduirePhotos.
      if (Taille <= CTaillePhotoSansReduction || AReduirePhotos) {
        if (TGestionnairePhotos::SetPhotoRessourceNumero(ABaseXiDor, AGenre, Numero, *Photo)) ++ACompteNombrePhotos;
      } else {
        ++AComptePhotoTropGrande;
      }
      // The first picture that loads settles the person, even when it is too large or the store
      // declines it, so nobody is counted twice.
      break;
    }
    ++Faits;
    if (AContinuer && !AContinuer(Faits)) return;
  }
}

// If opening raises, the destructor does not run, but the reader is still freed by its unique_ptr
// member.
TFournisseurDossierZipPhotos::TFournisseurDossierZipPhotos(TStream* AFluxZip, TypeGenreRessourcePhoto AGenreRessourcePhoto)
    : FUnZipper(std::make_unique<TQVAbUnZipper>()), FGenreRessourcePhoto(AGenreRessourcePhoto) {
  FUnZipper->OuvrirFlux(AFluxZip);
}

TFournisseurDossierZipPhotos::TFournisseurDossierZipPhotos(const String& AFichierZip,
                                                           TypeGenreRessourcePhoto AGenreRessourcePhoto)
    : FUnZipper(std::make_unique<TQVAbUnZipper>()), FGenreRessourcePhoto(AGenreRessourcePhoto) {
  FUnZipper->Ouvrir(AFichierZip);
}

// Defined here rather than in the header, where TQVAbUnZipper is only declared and could not be
// destroyed by the unique_ptr.
TFournisseurDossierZipPhotos::~TFournisseurDossierZipPhotos() { FUnZipper->Fermer(); }

TRef<IDossier> TFournisseurDossierZipPhotos::GetDossier(TypeNomenclatureFichierPhoto& ANomenclature,
                                                        String& ADelimiteurFichier) {
  TExtracteurPhotos Extracteur;
  auto Photos = std::make_unique<TEmplacementAArchiver_Photos>(static_cast<Byte>(FGenreRessourcePhoto));
  // The extractor takes ownership on the next line; this plain pointer keeps the results reachable
  // and is valid only while Extracteur lives.
  const TEmplacementAArchiver_Photos* Emplacement = Photos.get();
  Extracteur.AjouterEmplacement(std::move(Photos));
  Extracteur.MiseTags(*FUnZipper, false);
  const TypeResultatsMiseTags& R = Emplacement->ResultatsMiseTags();
  // The rule is a number read from the archive. One beyond Ph_PrenomsNom falls back to
  // Ph_NomPrenoms, so that the cast yields a known rule.
  ANomenclature = R.Nomenclature <= Ph_PrenomsNom ? static_cast<TypeNomenclatureFichierPhoto>(R.Nomenclature)
                                                   : Ph_NomPrenoms;
  ADelimiteurFichier = R.DelimiteurFichier;
  // The folder is built over this object's own reader, which the destructor closes: use it only
  // while the provider lives.
  return TRef<IDossier>(static_cast<IDossier*>(Creer<TDossierZip>(true, *FUnZipper, true).get()));
}

TCardinalDynArray PersonnesAttributionPhotos(const TBaseXiVlt& ABase, TypeGenreRessourcePhoto AGenre, bool APremierPrenom) {
  if (AGenre == PHOTO_Eleve) {
    const TXiEleve* Eleves = ABase.Table<TXiEleve>();
    if (!Eleves) return {};
    return APremierPrenom ? Eleves->NumerosElevesIdentifiablesParNomPrenom(2, false) : Eleves->ListeNumeros();
  }
  // Every kind other than student reads the teachers' table, and APremierPrenom has no effect
  // there. A missing table gives an empty list.
  const TXiProfesseur* Professeurs = ABase.Table<TXiProfesseur>();
  return Professeurs ? Professeurs->ListeNumeros() : TCardinalDynArray{};
}

Integer ExporterPhotosRessources(const TBaseXiVlt& ABase, TypeGenreRessourcePhoto AGenre, const String& ADossier,
                                 TypeNomenclatureFichierPhoto ANomenclature, const String& ADelimiteur) {
  Integer Nombre = 0;
  for (Cardinal Numero : PersonnesAttributionPhotos(ABase, AGenre, false)) {
    // The photo service is not handed ABase, so ABase has to be the current base for numbers and
    // photos to agree.
    const std::unique_ptr<TImageJpeg> Photo = TGestionnairePhotos::GetPhotoRessourceNumero(AGenre, Numero);
    if (!Photo) continue;
    // Created only once a photo is found, so a base without photos leaves no empty folder behind.
    if (!TDirectory::Exists(ADossier)) TDirectory::CreateDirectory(ADossier);
    const String Nom = AGenre == PHOTO_Eleve ? TGestionnairePhotos::NomFichierPhotoEleve(Numero, ANomenclature, ADelimiteur)
                                             : TGestionnairePhotos::NomFichierPhotoProfesseur(Numero, ANomenclature, ADelimiteur);
    if (Nom.empty()) continue;
    // One component within the folder, whatever the names hold.
    const String Chemin = CheminContenuDansRacine(ADossier, TGestionnairePhotos::NomFichierSur(Nom));
    if (!Chemin.empty()) EcrireFichierAtomique(Chemin, Photo->Donnees().data(), Photo->Donnees().size(), 0644);
    ++Nombre;
  }
  return Nombre;
}

// For 3 and 2 the text is "3 photos ont été attribuées.", a line break, then "2 photos n'ont pas
// été attribuées car de taille supérieure à 40 Ko". With none too large it ends at the line break.
String MessageAttributionPhotos(Integer ANombre, Integer ATropGrandes) {
  String R = ANombre == 0   ? Texte(SAucunePhotoAttribuee)
             : ANombre == 1 ? Texte(SUnePhotoAttribuee)
                            : IntToStr(ANombre) + u" " + Texte(SPhotosAttribuees);
  R += u"\r\n";
  // The 40 is written out here, apart from CTaillePhotoSansReduction (40 × 1024 = 40960); a change
  // to one calls for the other.
  if (ATropGrandes == 1)
    R += Texte(SUnePhotoTropGrande) + u" 40 " + Texte(SKo);
  else if (ATropGrandes > 1)
    R += IntToStr(ATropGrandes) + u" " + Texte(SPhotosTropGrandes) + u" 40 " + Texte(SKo);
  return R;
}

String MessageExportPhotos(Integer ANombre) {
  return ANombre == 0 ? Texte(SAucunePhotoExportee)
         : ANombre == 1 ? Texte(SUnePhotoExportee)
                        : IntToStr(ANombre) + u" " + Texte(SPhotosExportees);
}

bool DelimiteurPhotoValide(const String& ADelimiteur) {
  // Exactly one character: "." or "_" passes, while an empty text, "--" or "/" does not.
  return ADelimiteur.size() == 1 && String(u"\\/:*?\"<>|").find(ADelimiteur[0]) == String::npos;
}

// The characters listed are those DelimiteurPhotoValide refuses; keep the two lists alike.
String MessageDelimiteurPhotoInterdit() { return Texte(SDelimiteurPhotoInterdit) + u"\r\n\\ / : * ? \" < > |"; }

}  // namespace qv
