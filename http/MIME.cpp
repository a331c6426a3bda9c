/*
 * Finds the media type of a file extension in a two-level list, where main types hold subtypes and
 * subtypes hold extensions, and fills that list with the system's entries. A lookup walks the main
 * types in the order they were added, lets each search its own subtypes, and joins the two names
 * it finds with "/". The static StrMIMEPourLExtension runs this lookup on one shared constant
 * table, built by the constructor from an array of rows. Pointers given back by the lookups belong
 * to the table and last no longer than it does.
 */
#include "http/MIME.h"

#include "http/OutilsHttp.h"

namespace qv {

// Nothing is stripped from AExtension: "JPG" finds "jpg", but ".jpg" does not, since the entries
// carry no dot.
bool TTypesMIME::TSousTypeMIME::ContientLExtension(StringView AExtension) const {
  for (const String& E : FExtensions)
    if (EgauxSansCasseAscii(E, AExtension)) return true;
  return false;
}

bool TTypesMIME::TTypeMIMEPrincipal::SousTypeDeLExtension(StringView AExtension, const TSousTypeMIME*& ASousType) const {
  for (const auto& S : FSousTypes)
    if (S->ContientLExtension(AExtension)) {
      ASousType = S.get();
      return true;
    }
  // The output is written on a miss too, so a pointer left from an earlier search cannot survive.
  ASousType = nullptr;
  return false;
}

// ANom is the part after the slash, "jpeg" and not "image/jpeg".
bool TTypesMIME::TTypeMIMEPrincipal::SousTypeDeNom(StringView ANom, const TSousTypeMIME*& ASousType) const {
  for (const auto& S : FSousTypes)
    if (EgauxSansCasseAscii(S->Nom(), ANom)) {
      ASousType = S.get();
      return true;
    }
  ASousType = nullptr;
  return false;
}

bool TTypesMIME::GetTypeEtSousTypeMIMEPourLExtension(StringView AExtension, const TTypeMIMEPrincipal*& AType,
                                                     const TSousTypeMIME*& ASousType) const {
  for (const auto& T : FTypesMIME)
    if (T->SousTypeDeLExtension(AExtension, ASousType)) {
      AType = T.get();
      return true;
    }
  AType = nullptr;
  // After a miss the inner search has already left nil here; this line counts when the table has
  // no main type and the loop never runs.
  ASousType = nullptr;
  return false;
}

bool TTypesMIME::GetTypeMIMEDeNom(StringView ANom, const TTypeMIMEPrincipal*& AType) const {
  for (const auto& T : FTypesMIME)
    if (T->Nom() == ANom) {
      AType = T.get();
      return true;
    }
  AType = nullptr;
  return false;
}

String TTypesMIME::StrMIMEPourLExtension(StringView AExtension) const {
  const TTypeMIMEPrincipal* Type = nullptr;
  const TSousTypeMIME* SousType = nullptr;
  // Both pointers are set whenever the lookup returns true, so the next line needs no test. "PNG"
  // gives "image/png".
  if (!GetTypeEtSousTypeMIMEPourLExtension(AExtension, Type, SousType)) return C_ApplicationBinary();
  return Type->Nom() + u"/" + SousType->Nom();
}

namespace {
struct TLigneMIME {
  const char16_t* Type;
  const char16_t* SousType;
  // Refers to its strings without owning them, so a row is meant to stay inside the static array
  // that is initialised with it.
  std::initializer_list<const char16_t*> Extensions;
};
}  // namespace

TTypesMIMECourants::TTypesMIMECourants() {
  // Rows of one main type must stay together, because the loop below opens a new main type at each
  // change of name. If an extension stood in two rows, the earlier one would win.
  static const TLigneMIME Lignes[] = {
      {u"application", u"msword", {u"doc", u"dot", u"docx", u"docm", u"dotx", u"dotm"}},
      {u"application", u"octet-stream", {u"bin", u"class", u"exe"}},
      {u"application", u"pdf", {u"pdf"}},
      {u"application", u"vnd.ms-excel",
       {u"xla", u"xlc", u"xlm", u"xls", u"xlt", u"xlw", u"xlsx", u"xlsm", u"xlsb", u"xltx", u"xltm", u"xlam"}},
      {u"application", u"vnd.ms-powerpoint", {u"pot", u"pps", u"ppt"}},
      {u"application", u"x-compress", {u"z"}},
      {u"application", u"x-compressed", {u"tgz"}},
      {u"application", u"x-gtar", {u"gtar"}},
      {u"application", u"x-windows-gadget", {u"gadget"}},
      {u"application", u"x-gzip", {u"gz"}},
      {u"application", u"x-javascript", {u"js"}},
      {u"application", u"x-shockwave-flash", {u"swf"}},
      {u"application", u"x-tar", {u"tar"}},
      {u"application", u"zip", {u"zip"}},
      {u"application", u"vnd.wap.wmlc", {u"wmlc"}},
      {u"application", u"vnd.wap.wmlscriptc", {u"wmlscriptc"}},
      {u"audio", u"basic", {u"au", u"snd"}},
      {u"audio", u"mid", {u"mid", u"rmi"}},
      {u"audio", u"mpeg", {u"mp3"}},
      {u"audio", u"x-aiff", {u"aif", u"aifc", u"aiff"}},
      {u"audio", u"x-mpegurl", {u"m3u"}},
      {u"audio", u"x-pn-realaudio", {u"ra", u"ram"}},
      {u"audio", u"x-wav", {u"wav"}},
      {u"image", u"bmp", {u"bmp"}},
      {u"image", u"gif", {u"gif"}},
      {u"image", u"jpeg", {u"jpe", u"jpeg", u"jpg"}},
      {u"image", u"pipeg", {u"jfif"}},
      {u"image", u"tiff", {u"tif", u"tiff"}},
      {u"image", u"png", {u"png"}},
      {u"image", u"ico", {u"ico"}},
      {u"text", u"css", {u"css"}},
      {u"text", u"html", {u"htm", u"html"}},
      {u"text", u"plain", {u"txt"}},
      {u"text", u"vnd.wap.wml", {u"wml"}},
      {u"text", u"vnd.wap.wmlscript", {u"wmlscript"}},
      {u"video", u"mpeg", {u"mpeg"}},
      {u"video", u"quicktime", {u"quicktime"}},
      {u"video", u"x-msvideo", {u"x-msvideo"}},
      {u"video", u"x-sgi-movie", {u"x-sgi-movie"}},
  };
  TTypeMIMEPrincipal* Courant = nullptr;
  for (const TLigneMIME& L : Lignes) {
    // Compares texts, not addresses. The first "application" row creates the type, the following
    // ones reuse it, and the first "audio" row creates the next.
    if (!Courant || Courant->Nom() != L.Type) {
      auto Nouveau = std::make_unique<TTypeMIMEPrincipal>(L.Type);
      // Taken before the move empties Nouveau; the object itself stays where it is on the heap.
      Courant = Nouveau.get();
      AjouterTypeMIME(std::move(Nouveau));
    }
    std::vector<String> Extensions;
    for (const char16_t* E : L.Extensions) Extensions.emplace_back(E);
    Courant->AjouterSousType(std::make_unique<TSousTypeMIME>(L.SousType, std::move(Extensions)));
  }
}

String TTypesMIMECourants::StrMIMEPourLExtension(StringView AExtension) {
  static const TTypesMIMECourants Table;
  // The qualified name is needed: the static method hides the inherited one, and an unqualified
  // call would come back here without end.
  return Table.TTypesMIME::StrMIMEPourLExtension(AExtension);
}

}  // namespace qv
