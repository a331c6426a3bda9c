// The file manager of a base read beside the served one for an import: its file is opened
// read-only, and the steps the application runs after a read (the missing-files question, the
// display) and at closing (the question whether to save) do nothing, so that the other base is
// never written to its file.
#pragma once

#include "app/GestionnaireFichier.h"

namespace qv {

class TGestionnaireFichierBaseAuxiliaire : public TGestionnaireFichier {
 public:
  using TGestionnaireFichier::TGestionnaireFichier;

  void TraiterApresLecture(bool, const String&) override {}
  // Closing never saves: the base is given up as it is.
  bool ConfirmerFermeture(bool) override { return true; }

 protected:
  TModeOuvertureFichierDynArray ModesLecture(bool) override { return {GOF_LectureSeule}; }
};

}  // namespace qv
