// The console's upload of a base archive (POST "uploadfichier"): the part "fichier" of a
// multipart request, stored under the name "NomFichier" (else the part's own file name, without
// folder) in a new folder named by the date and time ("dd_mm_yyyy hh_nn") inside the folder of
// code "TELECHARGEMENT". The caller is checked as for the SOAP ports (addresses, supervisor's
// credentials); the name must be a single file name, without control characters nor any of
// <>:"|?*, ending with ".hvlt" (any case); the content is checked as a hosting archive before
// anything is stored, then written whole (0600, beside and renamed). The body answers "1|" and
// the stored file's relative path ("|TELECHARGEMENT|\<stamp>\<name>"), or "0|" and the failure,
// which the administration journal also records; its text is HTML-encoded, since the browser
// reads it as the body of a page in the console's own origin. Without a folder manager it is
// empty.
#pragma once

#include <functional>

#include "http/AdministrationHttpVeltrac.h"

namespace qv {

class TStream;

// How an upload is checked as a hosting archive without extracting it (raises when it is not
// one); the program gives the served base's check. Without one: the hosting extractor's own,
// as for a server with no base loaded.
using TVerificationArchiveHebergement = std::function<void(TStream* AArchive)>;
void DefinirVerificationArchiveHebergement(TVerificationArchiveHebergement AVerification);

class TTraitementRequeteUploadBase : public TTraitementRequeteHttp {
 public:
  explicit TTraitementRequeteUploadBase(TAdministrationHttpVeltrac& AConsole) : FConsole(AConsole) {}
  Boolean Verifier(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
  void ComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;

 private:
  TAdministrationHttpVeltrac& FConsole;
};

}  // namespace qv
