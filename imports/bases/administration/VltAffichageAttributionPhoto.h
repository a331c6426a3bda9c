// The photos screen's display-free half: its texts in each mode (giving the photos to every
// student or teacher, or writing them out to a folder), the rules by which its controls are
// enabled, the naming rule and delimiter the operator sets, and its two runs.
#pragma once

#include "core/base/Progression.h"
#include "imports/bases/administration/VltAttributionPhotos.h"

namespace qv {

QV_RESOURCESTRING(SCaptionAttributionPhotosEleves, u"Attribution automatique des photos des élèves")
QV_RESOURCESTRING(SCaptionAttributionPhotosProfesseurs, u"Attribution automatique des photos des professeurs")
QV_RESOURCESTRING(SCaptionExportPhotosEleves, u"Exporter les photos des élèves")
QV_RESOURCESTRING(SCaptionExportPhotosProfesseurs, u"Exporter les photos des professeurs")
QV_RESOURCESTRING(SAttributionPhotosParag1Eleves,
                  u"Pour attribuer automatiquement une photo à chaque élève, vous devez indiquer le répertoire où sont "
                  u"stockées les photos. Le nom de la photo peut contenir le numéro national de l'élève, ou le nom et "
                  u"prénom de l'élève selon une syntaxe à préciser ci-dessous.")
QV_RESOURCESTRING(SAttributionPhotosParag1Professeurs,
                  u"Pour attribuer automatiquement une photo à chaque professeur, vous devez indiquer le répertoire où "
                  u"sont stockées les photos. Le nom de la photo peut contenir le nom et prénom du professeur selon une "
                  u"syntaxe à préciser ci-dessous.")
QV_RESOURCESTRING(SAttributionPhotosParag2,
                  u"VELTRAC permet l'import de photos au format *.JPEG (ou *.JPG), *.GIF et *.BMP. Pour une utilisation "
                  u"optimale  dans VELTRAC, il est préférable que les dimensions respectent la proportion de 7/9ème "
                  u"(format photo d'identité : 35mm / 45mm).")
QV_RESOURCESTRING(SExportPhotosParag1, u"Vous devez indiquer le répertoire où seront exportées les photos.")
QV_RESOURCESTRING(SExportPhotosParag1Eleves,
                  u"Le nom de la photo exportée peut contenir le numéro national de l'élève, ou le nom et prénom de "
                  u"l'élève selon une syntaxe à préciser ci-dessous.")
QV_RESOURCESTRING(SExportPhotosParag1Professeurs,
                  u"Le nom de la photo exportée peut contenir le nom et prénom du professeur selon une syntaxe à préciser "
                  u"ci-dessous.")
QV_RESOURCESTRING(SLancerAttribution, u"Lancer l'attribution")
QV_RESOURCESTRING(SLancerExport, u"Lancer l'export")
QV_RESOURCESTRING(SDonneesAExporter, u"Données à exporter :")
QV_RESOURCESTRING(SRepertoirePhotos, u"Répertoire où sont stockées les photos :")
QV_RESOURCESTRING(SSyntaxeFichiersPhotos, u"Syntaxe utilisée pour les noms des fichiers photos : ")
QV_RESOURCESTRING(SSyntaxeNomsPhotos, u"Syntaxe utilisée pour les noms des photos : ")
QV_RESOURCESTRING(SSyntaxeNumeroNational, u" Numéro national")
QV_RESOURCESTRING(SNomenclatureNom, u"Nom")
QV_RESOURCESTRING(SNomenclaturePrenoms, u"Prénoms")
QV_RESOURCESTRING(STraitementEnCoursPhotos, u"Traitement en cours ...")
QV_RESOURCESTRING(SAttributionEnCours, u"Attribution en cours")
QV_RESOURCESTRING(SExportEnCours, u"Export en cours ...")
QV_RESOURCESTRING(SSelectionnerRepertoireExport, u"Veuillez sélectionner un répertoire pour l'export ! ")

// The photos folder last chosen, for the whole process: the screen shows it, the export starts
// from it.
struct TypeParametresPhotos {
  String Repertoire;
};
TypeParametresPhotos& ParametresPhotos();

enum class TypeModeFichePhoto { Attribution, Export };

class TReglesFicheAttributionPhoto {
 public:
  TReglesFicheAttributionPhoto(TypeModeFichePhoto AMode, TypeGenreRessourcePhoto AGenre)
      : FMode(AMode), FGenre(AGenre) {}

  TypeModeFichePhoto Mode() const { return FMode; }
  TypeGenreRessourcePhoto Genre() const { return FGenre; }
  bool PourEleves() const { return FGenre == PHOTO_Eleve; }

  String Caption() const;
  String Paragraphe1() const;
  String Paragraphe2() const { return Texte(SAttributionPhotosParag2); }
  String TexteLancer() const { return Texte(FMode == TypeModeFichePhoto::Attribution ? SLancerAttribution : SLancerExport); }

  // What the operator set.
  bool RegleNumeroNational = false;
  Integer ItemNomenclature = 0;  // 0 surname then first names, 1 first names then surname
  String Delimiteur = u".";
  bool PremierPrenom = false;
  bool Reduire = true;
  // Attribution: the source frame holds a valid choice, and it is a folder.
  bool SourceValide = false;
  bool SourceDossier = true;
  // Export: the folder chosen.
  String RepertoireExport;

  // The label of the name's second part, the combo's texts, the syntax group's title.
  String LibelleSecondePartie() const;
  static String TexteItemNomenclature(Integer AItem);
  String TitreGroupeSyntaxe() const;
  TypeNomenclatureFichierPhoto Nomenclature() const;

  // Which controls are enabled or shown.
  bool SyntaxeActive() const { return FMode == TypeModeFichePhoto::Export || SourceDossier; }
  bool ReductionActive() const { return FMode == TypeModeFichePhoto::Attribution && SourceDossier; }
  bool NumeroNationalActif() const { return PourEleves() && SyntaxeActive(); }
  bool ChampsNomActifs() const { return !RegleNumeroNational && SyntaxeActive(); }
  bool PremierPrenomVisible() const { return FMode == TypeModeFichePhoto::Attribution && PourEleves(); }
  bool LancerActif() const { return FMode == TypeModeFichePhoto::Export || SourceValide; }

  // A typed delimiter: kept when a file name can hold it; otherwise "." is put back and AMessage
  // says why.
  bool SaisirDelimiteur(const String& ADelimiteur, String& AMessage);

  // The attribution from the folder or the archive ASource, its message (two lines); AProgression
  // shows the run and its cancel stops it.
  String LancerAttribution(TBaseXiVlt& ABase, const String& ASource, IProgressionEtapes* AProgression,
                           const std::function<bool()>& AInterrompu) const;
  // The export: false with AMessage an error when no folder is chosen; true with an empty message
  // when the chosen folder does not exist (nothing written); else true with the count's message.
  bool LancerExport(TBaseXiVlt& ABase, IProgressionEtapes* AProgression, String& AMessage) const;

 private:
  TypeModeFichePhoto FMode;
  TypeGenreRessourcePhoto FGenre;
};

}  // namespace qv
