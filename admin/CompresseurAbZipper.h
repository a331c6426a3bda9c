// The compressor through which the locations of an archive add files to a zip being built
// (TEcrivainZip, admin/LecteurZip.h). A file's stored name is its path less the base folder
// FBaseDirectory when it lies below it, else its name alone, so that no stored name climbs or
// names a drive.
#pragma once

#include <vector>

#include "admin/LecteurZip.h"
#include "store/CompresseurZip.h"

namespace qv {

class TCompresseurAbZipper : public TCompresseurZip {
 public:
  // AZipper is not owned and outlives the compressor.
  TCompresseurAbZipper(const String& ANomFichierZip, TEcrivainZip* AZipper);

  // The zip name as written: kept when its extension is ".ZIP" in any case, else ".zip" added.
  static String NomFichierZip(const String& ANom);

  void OuvrirArchive(const String&) override {}
  // The disk file is ANomFichierDisque when given, else ANomFichier; false when it does not
  // exist.
  bool AjouterFichier(const String& ANomFichier, bool AAvecBaseDirectory, const String& ANomFichierDisque = {}) override;
  // The stream's bytes from its start under the stored name.
  bool AjouterFichierDepuisStream(const String& ANomFichier, TStream* AStream, bool AAvecBaseDirectory) override;
  // The folder's files matching the mask, sub-folders followed (except those named in AIgnores
  // and those whose name begins with "."), in name order; links are not followed. The number of
  // files added.
  Integer AjouterFichiersAvecFiltre(const String& ADossier, const String& AMasque, bool AAvecBaseDirectory,
                                    const std::vector<String>& AIgnores = {});
  // The stored name of a path.
  String NomStocke(const String& ANomFichier, bool AAvecBaseDirectory) const;
  // ANom less the folder ABase when it lies below it, else its name alone; "/" between folders.
  static String NomRelatif(const String& ABase, const String& ANom);

  String FBaseDirectory;
  Integer FNombreFichiersArchives = 0;

 private:
  TEcrivainZip* FZipper;
};

}  // namespace qv
