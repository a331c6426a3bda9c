// An archive opened for reading with a tag on each entry: the locations of an archive tag the
// entries they own (TExtracteurArchive::MiseTags), then the caller reads the tagged ones, for
// example through the folder reader CreerDossier gives. The archive is read through the checked
// reader (TArchiveZipLue): names, links, counts and sizes refused when it is opened.
#pragma once

#include <vector>

#include "admin/I_Dossier.h"
#include "admin/LecteurZip.h"

namespace qv {

class TQVAbUnZipper {
 public:
  TQVAbUnZipper() = default;
  TQVAbUnZipper(const TQVAbUnZipper&) = delete;
  TQVAbUnZipper& operator=(const TQVAbUnZipper&) = delete;

  TLimitesArchiveZip FLimites;

  // Opens the archive (one already open is closed first); raises EArchiveZipRefusee.
  void Ouvrir(const String& AFichier);
  // The archive held in the stream, read from its start; an empty stream is refused.
  void OuvrirFlux(TStream* AFlux);
  void Fermer();
  bool Ouverte() const { return FArchive.Ouverte(); }
  TArchiveZipLue& Archive() { return FArchive; }

  void EffacerTags();
  // Tags the entries matching the mask (TArchiveZipLue::Correspondant); the number tagged.
  Integer TaggerItems(StringView AMasque);
  // The tagged entries, in archive order.
  std::vector<const TEntreeZipLue*> ItemsTagges() const;

  // A reader over the tagged entries (see TDossierZip); the unzipper must outlive it.
  TRef<IDossier> CreerDossier(bool AParNom);

 private:
  TArchiveZipLue FArchive;
  std::vector<bool> FTags;
};

}  // namespace qv
