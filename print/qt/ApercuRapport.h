// What the print preview asks of a generated report, free of the engine's headers (the window
// controls' own alignment names would meet the engine's): its pages as pictures, their size, the
// target's margins and settings, and the output.
#pragma once

#include <memory>
#include <string>

#include "core/base/Types.h"

namespace qv {

class TRapport;

// The kinds of target, as the engine numbers them.
constexpr Byte CApercuCibleAucune = 0, CApercuCibleImprimante = 1, CApercuCibleMail = 2, CApercuCiblePDF = 3,
               CApercuCibleICAL = 4, CApercuCiblePublication = 5;

class IApercuRapport {
 public:
  virtual ~IApercuRapport() = default;
  virtual Integer NombrePages() const = 0;
  // Page APage (from 1): its size in millimetres, and the target's left and top non-printable
  // margins in screen pixels; false when there is no such page.
  virtual bool MesuresPage(Integer APage, double& ALargeurMm, double& AHauteurMm, Integer& AMargeX,
                           Integer& AMargeY) const = 0;
  // The page stretched to the size, as a PNG image.
  virtual bool ImagePNG(Integer APage, Integer ALargeur, Integer AHauteur, std::string& APng) const = 0;
  // The report's orientation.
  virtual bool Paysage() const = 0;
  virtual bool InterdireSortie() const = 0;
  virtual bool DebugTrace() const = 0;
  virtual bool UnDocumentParRessource() const = 0;
  // The printer's number of copies; false for another target.
  virtual bool NbCopies(Integer& ANbCopies) const = 0;
  virtual void SetNbCopies(Integer ANbCopies) = 0;
  virtual void ConfigurerCible() = 0;
  virtual void SetRangePage(Integer APremierePage, Integer ADernierePage) = 0;
  virtual void LibererApercu() = 0;
  // 1 when the output was made, 0 when the target made none, -1 after a failure, already told to
  // the user.
  virtual Integer Lancer() = 0;
};

std::unique_ptr<IApercuRapport> CreerApercuRapport(TRapport& ARapport);

}  // namespace qv
