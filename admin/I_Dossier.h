// Readers of a set of files by name: a disk folder (TDossierPhysique) or the tagged entries of an
// open archive (TDossierZip). Asking for a file gives a new memory stream at position 0 holding
// it, or nothing.
#pragma once

#include <memory>

#include "core/base/EnsembleString.h"
#include "core/base/Flux.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

class TQVAbUnZipper;

struct IDossier : virtual IInterface {
  static constexpr TGUID IID = GUID("{6E0B2B8C-3A57-4C1E-9D0F-2F64B7C1A9E3}");
  // The names (without folder) of the files matching the mask ("*.jpg"; case ignored).
  virtual TypeEnsembleString ListerFichiers(const String& AMasque = u"*.*") = 0;
  // The file's content; nullptr when there is none of that name or it cannot be read.
  virtual std::unique_ptr<TMemoryStream> OuvrirFichier(const String& ANom) = 0;
};

// The regular files directly in a disk folder. A name is one component: a name holding a
// delimiter, "." or "..", a link, a sub-folder or any other kind of file gives nothing, and a
// file above FMaxOctets bytes is not read.
class TDossierPhysique : public TObjetInterfacable, public virtual IDossier {
  QV_CLASSE(TDossierPhysique)
  QV_INTERFACES(TObjetInterfacable, IDossier)
 public:
  TDossierPhysique(bool ALiberationAutomatique, const String& ADossier, Int64 AMaxOctets);
  TypeEnsembleString ListerFichiers(const String& AMasque = u"*.*") override;
  std::unique_ptr<TMemoryStream> OuvrirFichier(const String& ANom) override;

 private:
  String FDossier;
  Int64 FMaxOctets;
};

// The tagged entries of an archive open in AUnZipper (not owned: it outlives the reader), read
// through its checked reader: an entry beyond its bounds raises EArchiveZipRefusee. With AParNom, OuvrirFichier takes the first
// tagged entry whose name without folder is the name asked (case ignored); without, the first
// tagged entry whatever the name.
class TDossierZip : public TObjetInterfacable, public virtual IDossier {
  QV_CLASSE(TDossierZip)
  QV_INTERFACES(TObjetInterfacable, IDossier)
 public:
  TDossierZip(bool ALiberationAutomatique, TQVAbUnZipper& AUnZipper, bool AParNom);
  TypeEnsembleString ListerFichiers(const String& AMasque = u"*.*") override;
  std::unique_ptr<TMemoryStream> OuvrirFichier(const String& ANom) override;

 private:
  TQVAbUnZipper& FUnZipper;
  bool FParNom;
};

// A reader over the disk folder ADossier, files read up to the archive reader's bound of an entry.
TRef<IDossier> CreerDossierPhysique(const String& ADossier);

}  // namespace qv
