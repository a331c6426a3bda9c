// Tables of character entities: entity texts written with their ampersand and semicolon
// ("&amp;") and the character codes they stand for, with the conversions between named
// entities, numeric entities ("&#38;", decimal, 0 to 65535) and characters.
#pragma once

#include <unordered_map>

#include "core/base/Types.h"

namespace qv {

class TEntitesSgml {
 public:
  // The base set: "&quot;" (34), "&amp;" (38), "&lt;" (60) and "&gt;" (62).
  TEntitesSgml();
  virtual ~TEntitesSgml() = default;

  // A later addition of the same code or the same text replaces the earlier one.
  void AjouterEntite(Cardinal ACode, StringView AEntite);
  bool ChercherCodeEntite(StringView AEntite, Cardinal& ACode) const;
  // The entity text of the character when the table has one, else "&#<decimal code>;".
  String EntiteDuCaractere(WideChar ACaractere) const;

  // Every named entity becomes its numeric entity; numeric entities are checked and kept.
  // Raise EConvertError on an entity without ";", an invalid numeric entity or an unknown
  // name; nothing is partly returned.
  String RemplacerNomsEntitesParCodes(StringView AChaine) const;
  // Every numeric entity whose code the table knows becomes its named entity.
  String RemplacerCodesEntitesParNoms(StringView AChaine) const;

 private:
  std::unordered_map<Cardinal, String> FDict;
  std::unordered_map<String, Cardinal> FRevDict;
};

// The base set plus "&apos;" (39).
class TEntitesXml : public TEntitesSgml {
 public:
  TEntitesXml();
};

}  // namespace qv
