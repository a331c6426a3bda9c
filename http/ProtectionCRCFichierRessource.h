// The protected checksum of a published web file and the names of the embedded files.
//
// The checksum is the decimal text of the file's CRC-32 (TMethodesMathematique::Crc32) followed
// by a fixed key, in UTF-8, hashed with SHA-256 and written as 64 upper-case hexadecimal digits.
// The key is in the source (here and in the build tool that stamps the declarations): the
// checksum detects a file altered or replaced by mistake, it authenticates nothing.
#pragma once

#include "core/base/Types.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

class TProtectionCRCFichierRessource : public TClasseNonInstanciable {
 public:
  static String CalculerCRC32Protege(Cardinal ACRC32);
  // Raises EConvertError "Valeur héxadécimale incorrecte" when ACRC32HEXA is not exactly 64
  // upper-case hexadecimal digits.
  static bool ComparerCRC32Protege(StringView ACRC32HEXA, Cardinal ACRC32);
};

// The name of an embedded file from its name relative to wwwroot: every "wwwroot\" removed,
// "\", "/" and "." made "_", the instance and "_" in front, a-z upper-cased, then "+" spelt
// "_PLUS_" and "-" "_MOINS_" ("script\MoteurAjax.js" of "AdministrationServeur":
// "ADMINISTRATIONSERVEUR_SCRIPT_MOTEURAJAX_JS").
String NomRessource(StringView ANomInstance, StringView ANom);

}  // namespace qv
