/*
 * Computes the texts of the photos screen from its mode, population and the operator's settings,
 * and runs the attribution or the export with those same settings. Title and naming rule test the
 * same conditions, so what the screen announces is what the runs apply to a folder. An archive is
 * the exception: it supplies its own rule and delimiter. Both runs leave the settings untouched
 * and hand back a message to show.
 */
#include "imports/bases/administration/VltAffichageAttributionPhoto.h"

#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

// The static local is created on the first call and returned by reference, so a folder written
// through it is seen by later callers.
TypeParametresPhotos& ParametresPhotos() {
  static TypeParametresPhotos Parametres;
  return Parametres;
}

String TReglesFicheAttributionPhoto::Caption() const {
  if (FMode == TypeModeFichePhoto::Attribution)
    return Texte(PourEleves() ? SCaptionAttributionPhotosEleves : SCaptionAttributionPhotosProfesseurs);
  return Texte(PourEleves() ? SCaptionExportPhotosEleves : SCaptionExportPhotosProfesseurs);
}

String TReglesFicheAttributionPhoto::Paragraphe1() const {
  if (FMode == TypeModeFichePhoto::Attribution)
    return Texte(PourEleves() ? SAttributionPhotosParag1Eleves : SAttributionPhotosParag1Professeurs);
  return Texte(SExportPhotosParag1) + u"\r\n" +
         Texte(PourEleves() ? SExportPhotosParag1Eleves : SExportPhotosParag1Professeurs);
}

// Any index other than 1 gives the surname, which matches the default value 0.
String TReglesFicheAttributionPhoto::TexteItemNomenclature(Integer AItem) {
  return Texte(AItem == 1 ? SNomenclaturePrenoms : SNomenclatureNom);
}

// The opposite of the combo's choice: picking first names leaves the surname as second part.
String TReglesFicheAttributionPhoto::LibelleSecondePartie() const {
  return Texte(ItemNomenclature == 1 ? SNomenclatureNom : SNomenclaturePrenoms);
}

// With item 1 and delimiter "_", the title ends in "Prénoms_Nom"; with item 0 and ".", in
// "Nom.Prénoms".
String TReglesFicheAttributionPhoto::TitreGroupeSyntaxe() const {
  if (RegleNumeroNational && PourEleves()) return Texte(SSyntaxeNomsPhotos) + Texte(SSyntaxeNumeroNational);
  return Texte(SSyntaxeNomsPhotos) + TexteItemNomenclature(ItemNomenclature) + Delimiteur + LibelleSecondePartie();
}

TypeNomenclatureFichierPhoto TReglesFicheAttributionPhoto::Nomenclature() const {
  // The population is tested too, so a national number flag left set has no effect for teachers.
  if (RegleNumeroNational && PourEleves()) return Ph_NumeroNational;
  return ItemNomenclature == 1 ? Ph_PrenomsNom : Ph_NomPrenoms;
}

bool TReglesFicheAttributionPhoto::SaisirDelimiteur(const String& ADelimiteur, String& AMessage) {
  AMessage.clear();
  if (DelimiteurPhotoValide(ADelimiteur)) {
    Delimiteur = ADelimiteur;
    return true;
  }
  AMessage = MessageDelimiteurPhotoInterdit();
  // A refused entry also discards the previous delimiter: after "_" a forbidden character leaves
  // ".", not "_".
  Delimiteur = u".";
  return false;
}

String TReglesFicheAttributionPhoto::LancerAttribution(TBaseXiVlt& ABase, const String& ASource,
                                                       IProgressionEtapes* AProgression,
                                                       const std::function<bool()>& AInterrompu) const {
  // Taken once and used for both the matching object and the list of people, which must agree on
  // the form of the first names.
  const bool PremierPrenomPris = PremierPrenom && PourEleves();
  TGestionAttributionPhotos Gestion(ABase, PremierPrenomPris ? MNP_Prenom : MNP_Prenoms);
  TRef<IDossier> Dossier;
  // Declared outside the branch so that the archive provider lives until Attribuer has finished
  // reading the folder.
  std::unique_ptr<TFournisseurDossierZipPhotos> Archive;
  bool ReduirePhotos = Reduire;
  // Whatever is not an existing folder is opened as an archive, so the caller must have checked
  // ASource.
  if (TDirectory::Exists(ASource)) {
    Dossier = CreerDossierPhysique(ASource);
    Gestion.FNomenclature = Nomenclature();
    Gestion.FDelimiteurFichier = Delimiteur;
    Gestion.FTableauExtension = {u".jpg", u".jpeg", u".gif", u".bmp"};
  } else {
    // An archive carries its naming rule and photos already reduced.
    Archive = std::make_unique<TFournisseurDossierZipPhotos>(ASource, FGenre);
    // The archive's folder comes with the naming rule and delimiter, which take the place of the
    // operator's.
    Dossier = Archive->GetDossier(Gestion.FNomenclature, Gestion.FDelimiteurFichier);
    Gestion.FTableauExtension = {u".jpg"};
    ReduirePhotos = true;
  }
  const TCardinalDynArray Personnes = PersonnesAttributionPhotos(ABase, FGenre, PremierPrenomPris);
  if (AProgression) {
    AProgression->SetTitre(u" " + Texte(SAttributionEnCours));
    AProgression->SetMaximum(static_cast<Integer>(Personnes.size()));
  }
  Integer Attribuees = 0, TropGrandes = 0;
  Gestion.Attribuer(
      &ABase, FGenre, Personnes, *Dossier,
      [&](Integer AFaits) {
        // A negative count does not move the bar, but the cancel is still polled; returning false
        // asks the run to stop.
        if (AFaits >= 0 && AProgression) AProgression->Avancer(1);
        return !(AInterrompu && AInterrompu());
      },
      ReduirePhotos, true, Attribuees, TropGrandes);
  if (AProgression) AProgression->Terminer();
  return MessageAttributionPhotos(Attribuees, TropGrandes);
}

bool TReglesFicheAttributionPhoto::LancerExport(TBaseXiVlt& ABase, IProgressionEtapes* AProgression,
                                                String& AMessage) const {
  // Cleared first, so that a message left from an earlier run cannot pass for this one's result.
  AMessage.clear();
  if (RepertoireExport.empty()) {
    AMessage = Texte(SSelectionnerRepertoireExport);
    return false;
  }
  if (!TDirectory::Exists(RepertoireExport)) return true;
  if (AProgression) AProgression->SetTitre(u" " + Texte(SExportEnCours));
  const Integer Nombre = ExporterPhotosRessources(ABase, FGenre, RepertoireExport, Nomenclature(), Delimiteur);
  if (AProgression) AProgression->Terminer();
  AMessage = MessageExportPhotos(Nombre);
  return true;
}

}  // namespace qv
