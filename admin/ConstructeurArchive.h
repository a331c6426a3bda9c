// The builder of an archive described by its table of contents: given its locations in order,
// it writes each one's files and, last, the entry "ContenuArchive.xml" naming the locations
// present (root InfosArchive, one child per location with content). The zip is written beside
// its target and renamed over it only once whole (TEcrivainZip): a failed build leaves an older
// archive of that name as it was.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "admin/EmplacementAArchiver.h"

namespace qv {

inline constexpr char16_t CNomDescriptifArchive[] = u"ContenuArchive.xml";

class TConstructeurArchive {
 public:
  TConstructeurArchive();
  virtual ~TConstructeurArchive();
  TConstructeurArchive(const TConstructeurArchive&) = delete;
  TConstructeurArchive& operator=(const TConstructeurArchive&) = delete;

  void AjouterEmplacement(std::unique_ptr<TEmplacementAArchiver> AEmplacement);
  // The root element, for the attributes of each kind of archive (IdentificateurBase,
  // NumeroHebergement, PAS_AnneeScolaire).
  TNoeudXml Racine() const;
  // Writes the archive to ANomFichierZIP as NomFichierZip names it; the name written.
  String LancerConstruction(const String& ANomFichierZIP);
  // ".zip" added unless the name ends in ".ZIP", any case.
  virtual String NomFichierZip(const String& ANom) const;
  // Writes the archive into AStreamArchive (from its current position).
  void LancerConstruction(TStream* AStreamArchive);

  Integer FNombreFichiersArchives = 0;

 private:
  void Construire(TEcrivainZip& AZipper, const String& ANomFichier);
  TDocumentXml FDescriptifArchive;
  std::vector<std::unique_ptr<TEmplacementAArchiver>> FListeAArchiver;
};

}  // namespace qv
