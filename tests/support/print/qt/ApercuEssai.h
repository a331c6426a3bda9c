// A report of the test printable laid out for the preview on the PDF target, without a printer,
// behind a header free of the engine's (the preview's tests meet the window controls' headers).
// Its lines are 100 pixels high at the screen's resolution: 9 a page of A4 in portrait.
#pragma once

#include <memory>
#include <string>

#include "print/qt/ApercuRapport.h"

namespace qv::essai {

class TRapportApercuEssai {
 public:
  // The PDF files go into ADossier, named "Liste".
  TRapportApercuEssai(Integer ANbLignes, Byte ATypeCible, const std::string& ADossier, bool AInterdireSortie = false);
  ~TRapportApercuEssai();
  TRapport* Rapport() const;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> F;
};

}  // namespace qv::essai
