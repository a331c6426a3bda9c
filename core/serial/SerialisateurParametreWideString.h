// The serialiser of wide strings. A wide string of the original build is a String here, so it
// is copied, written and read as a string (converted to a string and back, which changes
// nothing). Serialised form: nothing more than its class.
#pragma once

#include "core/serial/SerialisateurParametreString.h"

namespace qv {

// Its class descriptor's parent is TSerialisateurParametre, as for the string serialiser: only
// the String handling is shared.
class TSerialisateurParametreWideString : public TSerialisateurParametreValeurString {
  QV_CLASSE(TSerialisateurParametreWideString)
 public:
  explicit TSerialisateurParametreWideString(bool ALiberationAutomatique = true, const TInfoType* AInfoType = nullptr)
      : TSerialisateurParametreValeurString(ALiberationAutomatique, AInfoType) {}

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const String& ANom) override;
};

}  // namespace qv
