// The work session of a stored base, obtained from the base object: open while the base holds
// changes that are not saved yet.
#pragma once

#include "core/Interface.h"

namespace qv {

struct ISessionDeTravail : virtual IInterface {
  static constexpr TGUID IID = GUID("{0683AF0C-940E-4F19-AED6-0165318BFE93}");
  // Ends the session (after the base was saved).
  virtual void Fermer() = 0;
  // The base changed: it must be saved.
  virtual void Ouvrir() = 0;
  virtual bool EstOuverte() = 0;
};

}  // namespace qv
