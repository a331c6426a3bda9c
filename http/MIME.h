// The table of media types by file extension that the file handler answers with.
#pragma once

#include <memory>
#include <vector>

#include "core/base/Types.h"

namespace qv {

// A table that starts empty and is filled through AjouterTypeMIME. It owns its main types, which
// own their subtypes, and the searches lend out plain pointers that the caller must not free.
class TTypesMIME {
 public:
  // One subtype with the extensions that lead to it. It does not know its main type, so composing
  // "image/jpeg" takes both objects.
  class TSousTypeMIME {
   public:
    // Without extensions the subtype can be found by name, but by no extension until
    // AjouterExtension is called.
    explicit TSousTypeMIME(String ANom, std::vector<String> AExtensions = {})
        : FNom(std::move(ANom)), FExtensions(std::move(AExtensions)) {}
    // Stored as given, so the caller leaves out the dot. A duplicate changes no result, since the
    // search stops at the first match.
    void AjouterExtension(const String& AExtension) { FExtensions.push_back(AExtension); }
    // Compared without regard to case.
    bool ContientLExtension(StringView AExtension) const;
    const String& Nom() const { return FNom; }

   private:
    // The part after the slash, as it will appear in the composed text.
    String FNom;
    std::vector<String> FExtensions;  // without dot
  };

  // One main type, such as "image", with its subtypes in the order they were added.
  class TTypeMIMEPrincipal {
   public:
    explicit TTypeMIMEPrincipal(String ANom) : FNom(std::move(ANom)) {}
    // Takes ownership. The pointer must not be nil, because the searches dereference it untested.
    // A subtype added later answers only for extensions that no earlier one holds.
    void AjouterSousType(std::unique_ptr<TSousTypeMIME> ASousType) { FSousTypes.push_back(std::move(ASousType)); }
    // The first subtype in order that holds the extension.
    bool SousTypeDeLExtension(StringView AExtension, const TSousTypeMIME*& ASousType) const;
    // Compared without regard to case.
    bool SousTypeDeNom(StringView ANom, const TSousTypeMIME*& ASousType) const;
    const String& Nom() const { return FNom; }

   private:
    // Its case matters: GetTypeMIMEDeNom compares it exactly, so "Image" would not be found as
    // "image".
    String FNom;
    // Held by pointer so that a subtype keeps its address when the vector grows; pointers already
    // lent stay valid.
    std::vector<std::unique_ptr<TSousTypeMIME>> FSousTypes;
  };

  TTypesMIME() = default;
  // Virtual so that a derived table can be destroyed through a pointer to this class.
  virtual ~TTypesMIME() = default;
  // The table is the sole owner of its types. Declaring the copy deleted also leaves the class
  // without a move, so it is passed by reference.
  TTypesMIME(const TTypesMIME&) = delete;
  TTypesMIME& operator=(const TTypesMIME&) = delete;

  // Takes ownership of a pointer that must not be nil. Two main types of the same name are not
  // merged: GetTypeMIMEDeNom returns the first, while a search by extension goes through both.
  void AjouterTypeMIME(std::unique_ptr<TTypeMIMEPrincipal> ATypeMIME) { FTypesMIME.push_back(std::move(ATypeMIME)); }
  // The first main type in order whose subtypes hold the extension (both nil when none).
  bool GetTypeEtSousTypeMIMEPourLExtension(StringView AExtension, const TTypeMIMEPrincipal*& AType,
                                           const TSousTypeMIME*& ASousType) const;
  // Compared exactly.
  bool GetTypeMIMEDeNom(StringView ANom, const TTypeMIMEPrincipal*& AType) const;
  // "type/subtype", or "application/binary" for an extension found nowhere.
  String StrMIMEPourLExtension(StringView AExtension) const;

  // These texts are written separately from the rows in TTypesMIMECourants, so a change to one
  // must be carried over to the other by hand. Each call builds a new String.
  static String C_ApplicationMsWord() { return u"application/msword"; }
  static String C_ApplicationOctetStream() { return u"application/octet-stream"; }
  static String C_ApplicationPdf() { return u"application/pdf"; }
  static String C_ApplicationMsExcel() { return u"application/vnd.ms-excel"; }
  static String C_ApplicationMsPowerPoint() { return u"application/vnd.ms-powerpoint"; }
  static String C_ApplicationCmpress() { return u"application/x-compress"; }
  static String C_ApplicationCompressed() { return u"application/x-compressed"; }
  static String C_ApplicationGTar() { return u"application/x-gtar"; }
  static String C_ApplicationGZip() { return u"application/x-gzip"; }
  static String C_ApplicationJavascript() { return u"application/x-javascript"; }
  static String C_ApplicationShockwaveFlash() { return u"application/x-shockwave-flash"; }
  static String C_ApplicationTar() { return u"application/x-tar"; }
  static String C_ApplicationGadget() { return u"application/x-windows-gadget"; }
  static String C_ApplicationZip() { return u"application/zip"; }
  static String C_ApplicationVndWapWmlc() { return u"application/vnd.wap.wmlc"; }
  static String C_ApplicationVndWapWmlscriptc() { return u"application/vnd.wap.wmlscriptc"; }
  // The answer for an unknown extension. It is in no row of the table and differs from
  // "application/octet-stream", which "bin", "class" and "exe" receive.
  static String C_ApplicationBinary() { return u"application/binary"; }
  static String C_AudioBasic() { return u"audio/basic"; }
  static String C_AudioMid() { return u"audio/mid"; }
  static String C_AudioMpeg() { return u"audio/mpeg"; }
  static String C_AudioXAiff() { return u"audio/x-aiff"; }
  static String C_AudioXMpegUrl() { return u"audio/x-mpegurl"; }
  static String C_AudioXPnRealAudio() { return u"audio/x-pn-realaudio"; }
  static String C_AudioXWav() { return u"audio/x-wav"; }
  static String C_ImageBmp() { return u"image/bmp"; }
  static String C_ImageGif() { return u"image/gif"; }
  static String C_ImageJpeg() { return u"image/jpeg"; }
  static String C_ImagePipeg() { return u"image/pipeg"; }
  static String C_ImageTiff() { return u"image/tiff"; }
  static String C_ImagePng() { return u"image/png"; }
  // Same text as the table composes for the extension "ico".
  static String C_ImageXIcon() { return u"image/ico"; }
  static String C_TexteCss() { return u"text/css"; }
  static String C_TexteHtml() { return u"text/html"; }
  static String C_TextePlain() { return u"text/plain"; }
  static String C_TexteVndWapWml() { return u"text/vnd.wap.wml"; }
  static String C_TexteVndWapWmlscript() { return u"text/vnd.wap.wmlscript"; }
  static String C_VideoMpeg() { return u"video/mpeg"; }
  static String C_VideoQuickTime() { return u"video/quicktime"; }
  static String C_VideoXMsVideo() { return u"video/x-msvideo"; }
  static String C_VideoXSgiMovie() { return u"video/x-sgi-movie"; }

 private:
  std::vector<std::unique_ptr<TTypeMIMEPrincipal>> FTypesMIME;
};

// The system's table, built on first use (main thread) and kept until the end of the program.
class TTypesMIMECourants : public TTypesMIME {
 public:
  // Fills this instance only; types added to a separate instance do not reach the shared table
  // that the static method reads.
  TTypesMIMECourants();
  // Hides the inherited method of the same name: called on an object of this type, it still
  // answers from the shared table.
  static String StrMIMEPourLExtension(StringView AExtension);
};

}  // namespace qv
