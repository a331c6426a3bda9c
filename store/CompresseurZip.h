// The abstract zip writer through which base files are put into archives; the program's zip
// writer over the platform's zip library derives from it.
#pragma once

#include "core/base/Flux.h"

namespace qv {

class TCompresseurZip {
 public:
  // Keeps the archive's name; a derived writer opens it (OuvrirArchive) in its constructor
  // when the name is not empty.
  explicit TCompresseurZip(const String& ANomFichierZip) : FNomFichierZip(ANomFichierZip) {}
  virtual ~TCompresseurZip() = default;
  TCompresseurZip(const TCompresseurZip&) = delete;
  TCompresseurZip& operator=(const TCompresseurZip&) = delete;

  virtual void OuvrirArchive(const String& ANomFichierZip) = 0;
  virtual bool AjouterFichier(const String& ANomFichier, bool AAvecBaseDirectory, const String& ANomFichierDisque) = 0;
  // False here.
  virtual bool AjouterFichierDepuisStream(const String& ANomFichier, TStream* AStream, bool AAvecBaseDirectory) {
    (void)ANomFichier;
    (void)AStream;
    (void)AAvecBaseDirectory;
    return false;
  }

  const String& NomFichierZip() const { return FNomFichierZip; }

 private:
  String FNomFichierZip;
};

}  // namespace qv
