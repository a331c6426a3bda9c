// A small report laid out for the preview on the screen target, for the gallery of the
// administration's screens: a list of a class's students, a frame per line, on one page.
// Free of the engine's headers, like ApercuRapport.h.
#pragma once

#include <memory>

#include "print/qt/ApercuRapport.h"

namespace qv {

class TRapportExemple {
 public:
  TRapportExemple();
  ~TRapportExemple();
  TRapport* Rapport() const;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> F;
};

}  // namespace qv
