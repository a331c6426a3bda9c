/*
 * Makes and checks the hashed checksum of a file and spells the names of embedded files. Both
 * checksum operations go through Empreinte; the comparison turns the given text back into bytes
 * and compares those with a digest made afresh.
 */
#include "http/ProtectionCRCFichierRessource.h"

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/systeme/ChiffrementChaine.h"
#include "core/systeme/CryptographieMS.h"

namespace qv {

namespace {

// Integrity only (see the header): shared with the build tool through this unit.
constexpr char KCleCRC[] = "9c4e2b71-5d0a-4f8e-b3c6-1a7f0e94d25b";
// sizeof counts the closing zero, hence the 1 taken off.
static_assert(sizeof KCleCRC - 1 == 36);

TypeEmpreinteSHA256 Empreinte(Cardinal ACRC32) {
  const std::string Texte = std::to_string(ACRC32) + KCleCRC;
  TypeEmpreinteSHA256 E{};
  CalculerSHA256(Texte.data(), Texte.size(), E);
  return E;
}

}  // namespace

String TProtectionCRCFichierRessource::CalculerCRC32Protege(Cardinal ACRC32) {
  const TypeEmpreinteSHA256 E = Empreinte(ACRC32);
  return BinVersHexa(E.data(), static_cast<Integer>(E.size()));
}

bool TProtectionCRCFichierRessource::ComparerCRC32Protege(StringView ACRC32HEXA, Cardinal ACRC32) {
  TypeEmpreinteSHA256 Attendue{};
  HexaVersBinVerifie(ACRC32HEXA, Attendue.data(), static_cast<Integer>(Attendue.size()));
  return Attendue == Empreinte(ACRC32);
}

String NomRessource(StringView ANomInstance, StringView ANom) {
  String Nom(ANom);
  for (WideChar& C : Nom)
    if (C == u'/') C = u'\\';
  // Runs after "/" became "\", so both spellings match, and before "\" becomes "_". The 8 is the
  // length of "wwwroot\".
  for (size_t P; (P = Nom.find(u"wwwroot\\")) != String::npos;) Nom.erase(P, 8);
  for (WideChar& C : Nom)
    if (C == u'\\' || C == u'.') C = u'_';
  // Added after the replacements, so a "." in the instance name stays.
  Nom = String(ANomInstance) + u"_" + Nom;
  for (WideChar& C : Nom)
    if (C >= u'a' && C <= u'z') C = static_cast<WideChar>(C - 32);
  String R;
  for (WideChar C : Nom) {
    if (C == u'+') R += u"_PLUS_";
    else if (C == u'-') R += u"_MOINS_";
    else R += C;
  }
  return R;
}

}  // namespace qv
