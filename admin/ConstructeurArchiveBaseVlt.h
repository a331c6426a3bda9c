// The product's own archives of a base over the generic builder (admin/ConstructeurArchive.h):
// the complete archive whose contents follow six choices, and the five hosting archives, one per
// kind of content, produced together in "Hébergement de <base>". The builders know the base's
// file, its identifier (given by the caller, who reads it from the base; 0 when unknown), the
// folders of its external files (TDossiersArchivageBase) and the extensions never archived
// (TUtilitaireZipAb::ExtensionsIgnorees).
#pragma once

#include "admin/ConstructeurArchive.h"
#include "admin/VltZipAbrevia.h"

namespace qv {

QV_RESOURCESTRING(SDossierHebergement, u"Hébergement de %s")

// The zip's name as written: kept when its extension in capitals is ".ZIP" or when the
// extension holds ".H" (the hosting archives, case as written), else ".zip" added.
String NomFichierZipVlt(const String& ANom);

// The event journal's file, stored under its name in the element "JournalEvenement" with the
// attribute Emplacement; nothing when the file does not exist.
class TEmplacementAArchiver_JournalEvenement : public TEmplacementAArchiver_FluxMemoire {
 public:
  explicit TEmplacementAArchiver_JournalEvenement(const String& AFichierJournal);
  void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
  TNoeudXml AjouterAuDescriptif(TNoeudXml& AParent) override;
  bool ElementsDansArchive() const { return FElementsDansArchive; }

 private:
  bool FPresent;
  bool FElementsDansArchive = false;
};

class TConstructeurArchiveBaseVlt : public TConstructeurArchive {
 public:
  // ABaseServie, when given, adds its own files when it is the very file ANomBase.
  TConstructeurArchiveBaseVlt(const String& ANomBase, Cardinal AIdentificateurBase, TDossiersArchivageBase ADossiers,
                              TNetBase* ABaseServie = nullptr);
  // NomFichierZipVlt.
  String NomFichierZip(const String& ANom) const override { return NomFichierZipVlt(ANom); }
  const String& NomBase() const { return FNomBase; }
  Cardinal IdentificateurBase() const { return FIdentificateurBase; }

 protected:
  // The base's folder with the ignored extensions.
  void AjouterBase(bool AAvecFichiersUtilisateurs);
  // IdentificateurBase on the root, in decimal.
  void MarquerIdentificateur();

  String FNomBase;
  Cardinal FIdentificateurBase;
  TDossiersArchivageBase FDossiers;
  TNetBase* FBaseServie;
};

// Its contents beside the base: the six choices of TOptionsArchivageBase.
class TConstructeurArchiveBaseComplete : public TConstructeurArchiveBaseVlt {
 public:
  TConstructeurArchiveBaseComplete(const String& ANomBase, Cardinal AIdentificateurBase, TDossiersArchivageBase ADossiers,
                                   const TOptionsArchivageBase& AChoix, TNetBase* ABaseServie = nullptr);
};

// The kinds of hosting archive, each with its file extension.
enum class TypeArchiveHebergement { HVlt, HPhotos, HCourriers, HDocJoints, HDocJointEtablissement };
String ExtensionArchiveHebergement(TypeArchiveHebergement AGenre);

// HVlt: the base with the users' files, letter templates and web categories, NumeroHebergement on
// the root; the others: their one kind of content, IdentificateurBase on the root.
class TConstructeurArchiveHebergement : public TConstructeurArchiveBaseVlt {
 public:
  TConstructeurArchiveHebergement(TypeArchiveHebergement AGenre, const String& ANomBase, Cardinal AIdentificateurBase,
                                  TDossiersArchivageBase ADossiers, Cardinal ANumeroHebergement = 0,
                                  TNetBase* ABaseServie = nullptr);
};

// The five hosting archives of the base in "<ADossierParent>/Hébergement de <name>/", each
// "<name><extension>"; an archive of no file is deleted. The files written, in the kinds' order.
std::vector<String> GenererFichiersHebergement(const String& ADossierParent, const String& ANomBase,
                                               Cardinal AIdentificateurBase, Cardinal ANumeroHebergement,
                                               const TDossiersArchivageBase& ADossiers, TNetBase* ABaseServie = nullptr);

}  // namespace qv
