// A control whose contents follow a change of scale of its form: the widths and heights it keeps
// beside its own geometry (a list's columns and rows) are scaled with it.
#pragma once

namespace qv {

class IChangementEchelle {
 public:
  virtual ~IChangementEchelle() = default;
  // Every kept width and height times AMultiplicateur / ADiviseur, rounded.
  virtual void ChangerEchelle(int AMultiplicateur, int ADiviseur) = 0;
};

}  // namespace qv
