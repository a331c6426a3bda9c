// A MIME entity: its header lines, then either a content (already encoded for transfer) or a
// list of sections, and the text it is written as (RFC 2045 entities, RFC 2047 headers).
//
// Writing (EnChaine): a header is folded at every "; " whose ";" follows no blank (the rest on
// a line of its own, after a tab), each line header-encoded and ended by CR LF; a leaf follows
// with CR LF, its content trimmed and CR LF; a multipart with, for a container, CR LF, "This is
// a multi-part message in MIME format." and CR LF, then each section after CR LF, "--", the
// boundary and CR LF, and the closing "--" boundary "--" CR LF. An entity with one section that
// may be reduced is written as that section.
//
// Header encoding: the line is cut into runs of blanks (and tabs) and runs of other characters;
// a run holding a character above 127 is encoded, and then so is every run holding a double
// quote when one encoded run holds one; the runs between two encoded runs are encoded too when
// that makes them grow by less than 12 characters. Consecutive encoded runs form one encoded
// word "=?utf-8?Q?...?=" of their UTF-8 bytes ("=XX" for every byte but the letters, digits and
// "!*+-/").
#pragma once

#include <memory>
#include <vector>

#include "core/base/Types.h"

namespace qv {

class TStream;

// One header line, encoded as above (unchanged when it holds no character above 127).
String EncoderEnteteMime(StringView ALigne);

class TObjetMime {
 public:
  TObjetMime(const String& ATypeMedia, const String& ACodage);
  virtual ~TObjetMime();
  TObjetMime(const TObjetMime&) = delete;
  TObjetMime& operator=(const TObjetMime&) = delete;

  void AjouterEntete(const String& AEntete) { FEntetes.push_back(AEntete); }
  // A new section of that type and transfer encoding, appended; owned by this entity.
  TObjetMime* AjouterSection(const String& ATypeMedia, const String& ACodage);
  virtual String EnChaine(const std::vector<String>& AEntetesSuplementaires, Boolean AConteneur) const;
  // The Base64 text of the whole stream, from its start, in lines of 76 characters each ended by CR LF.
  static String EncoderEnBase64(TStream& AFlux);

  const std::vector<String>& Entetes() const { return FEntetes; }
  const String& Contenu() const { return FContenu; }
  void SetContenu(String AContenu) { FContenu = std::move(AContenu); }
  Integer NombreSections() const { return static_cast<Integer>(FSections.size()); }
  TObjetMime* Section(Integer AIndex) const { return FSections.at(static_cast<size_t>(AIndex)).get(); }
  const String& Separateur() const { return FSeparateur; }
  void SetSeparateur(String ASeparateur) { FSeparateur = std::move(ASeparateur); }
  void SetReduireSiUneSeuleSection(Boolean AReduire) { FReduireSiUneSeuleSection = AReduire; }

 private:
  std::vector<String> FEntetes;
  String FContenu;
  std::vector<std::unique_ptr<TObjetMime>> FSections;
  String FSeparateur;
  Boolean FReduireSiUneSeuleSection = false;
};

}  // namespace qv
