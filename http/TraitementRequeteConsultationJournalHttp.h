// "log.html": the console's journals for the browser of the server machine only (127.0.0.1):
// the list of the journals with their state and switches, the files of one journal, one file
// shown, one file deleted. Parameters: "n" a journal's name, "a" an action ("activer",
// "desactiver", "effacer"), "d" a file given by its base name.
//
// A file is shown or deleted only when "d" is the base name of one of the files that journal
// lists; any other "d" (a path, a name it does not list) gives 404 and touches nothing, as does
// an "n" that names no listed journal.
#pragma once

#include "http/JournauxHttp.h"
#include "http/TraitementRequeteFichier.h"

namespace qv {

class TTraitementRequeteConsultationJournalHttp : public TTraitementRequeteHttpFichier {
 public:
  // The list is not owned.
  explicit TTraitementRequeteConsultationJournalHttp(TListeJournauxHttp* AListeJournauxHttp);

  void ComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
  // The current journal's file of the parameter "d".
  void NomFichierDemande(TQvConnexionHttp& AConnexion, String& ANom) override;
  // The current journal's type, whatever the extension.
  String TypeMimeDeLExtension(const String& AExtension) override;

 private:
  // The base names of the journal's files that are safe file names, oldest first.
  static TStringDynArray NomsDeBase(IAdministrationJournal& AJournal);

  TListeJournauxHttp* FListeJournauxHttp;
  String FNomCourant;
};

}  // namespace qv
